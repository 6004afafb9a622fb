#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TLineRebreaker : public TBufferedTokenProcessor {
 public:
  TLineRebreaker() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TLineRebreaker"; }
};

}  // namespace plexor
