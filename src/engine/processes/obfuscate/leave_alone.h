#pragma once
#include "engine/framework/token_processor.h"

namespace plexor {

// A token that a processor would pass unchanged as its current token (switched off by a
// control comment, or inside an asm block) is also left alone when the processor edits
// or removes tokens of its look-ahead.
inline bool IsLeftAlone(const TTokenProcessor& processor, const TToken& token) {
  return token.FormatFlags.Intersects(processor.FormatFlags) ||
         (token.InAsm && !processor.ProcessInAsm);
}

}  // namespace plexor
