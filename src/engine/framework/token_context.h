#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TTokenContext : public TBufferedTokenProcessor {
 public:
  TTokenContext() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TTokenContext"; }
};

}  // namespace plexor
