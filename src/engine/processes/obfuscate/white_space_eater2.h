#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TWhiteSpaceEater2 : public TBufferedTokenProcessor {
 public:
  TWhiteSpaceEater2() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TWhiteSpaceEater2"; }
};

}  // namespace plexor
