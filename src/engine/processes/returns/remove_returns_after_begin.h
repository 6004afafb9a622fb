#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TRemoveReturnsAfterBegin : public TBufferedTokenProcessor {
 public:
  TRemoveReturnsAfterBegin() {
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TRemoveReturnsAfterBegin"; }
};

}  // namespace plexor
