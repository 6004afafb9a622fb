#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TRemoveReturnsBeforeEnd : public TBufferedTokenProcessor {
 public:
  TRemoveReturnsBeforeEnd() {
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TRemoveReturnsBeforeEnd"; }
};

}  // namespace plexor
