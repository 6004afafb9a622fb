#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TRemoveIndent : public TBufferedTokenProcessor {
 public:
  TRemoveIndent() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TRemoveIndent"; }
};

}  // namespace plexor
