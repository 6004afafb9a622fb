#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TUsesClauseFindReplace : public TBufferedTokenProcessor {
 public:
  TUsesClauseFindReplace() {
    FormatFlags.Include(eFindReplaceUses);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TUsesClauseFindReplace"; }
};

}  // namespace plexor
