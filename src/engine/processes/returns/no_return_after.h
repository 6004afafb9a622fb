#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TNoReturnAfter : public TBufferedTokenProcessor {
 public:
  TNoReturnAfter() {
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TNoReturnAfter"; }
};

}  // namespace plexor
