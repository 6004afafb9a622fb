#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TReturnAfter : public TBufferedTokenProcessor {
 public:
  TReturnAfter() {
    FormatFlags.Include(eAddReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TReturnAfter"; }
};

}  // namespace plexor
