#pragma once
#include <functional>
#include <string>

namespace plexor {

using TStringProc = std::function<std::string()>;
using TTokenMessageProc = std::function<void(const std::string&)>;
using TStatusMessageProc = std::function<void(const std::string&)>;

}  // namespace plexor
