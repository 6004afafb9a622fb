#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TReplace : public TBufferedTokenProcessor {
 public:
  TReplace() {
    FormatFlags.Include(eFindReplace);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TReplace"; }
};

}  // namespace plexor
