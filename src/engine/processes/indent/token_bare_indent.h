#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TTokenBareIndent : public TBufferedTokenProcessor {
 public:
  TTokenBareIndent() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TTokenBareIndent"; }
};

}  // namespace plexor
