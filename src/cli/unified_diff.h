#pragma once
#include <string>

namespace plexor::cli {

// The unified diff (three lines of context) that turns before into after, headed by the two
// names (a name with a blank ends with a tab, for patch); empty when the texts are equal. Lines are compared as they are, carriage returns
// included; a last line without a line break is marked as diff marks it.
std::string UnifiedDiff(const std::string& before, const std::string& after, const std::string& beforeName,
                        const std::string& afterName);

}  // namespace plexor::cli
