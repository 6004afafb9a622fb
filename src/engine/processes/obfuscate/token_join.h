#pragma once
#include <string_view>

#include "engine/tokens/token.h"
#include "engine/tokens/token_types.h"

namespace plexor {

// True when the two texts, written with nothing between them, would read back as other
// tokens than these two (two words running together, a number swallowing a dot, two
// string pieces merging, punctuation running on, a comment opening). Processes that
// remove white space or comments keep one space where this holds.
bool TokensWouldJoin(TTokenType beforeType, std::string_view before, TTokenType afterType,
                     std::string_view after);

}  // namespace plexor
