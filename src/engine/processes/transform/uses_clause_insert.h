#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TUsesClauseInsert : public TBufferedTokenProcessor {
 public:
  TUsesClauseInsert() {
    FormatFlags.Include(eFindReplaceUses);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TUsesClauseInsert"; }
};

}  // namespace plexor
