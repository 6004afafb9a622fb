#pragma once
#include <string_view>

#include "engine/tokens/token_types.h"

namespace plexor {

// True when the text of two tokens, written with nothing between them, would be read back
// as different tokens (two words run together, a number swallowing a dot, "(" and "*"
// opening a comment, two signs forming one symbol). Processes that take away the blank or
// line break between two tokens ask this first and keep one space when it says so.
bool WouldJoin(TTokenType leftType, std::string_view leftText, TTokenType rightType,
               std::string_view rightText);

}  // namespace plexor
