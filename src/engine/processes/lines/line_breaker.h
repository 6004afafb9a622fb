#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TLineBreaker : public TBufferedTokenProcessor {
 public:
  TLineBreaker() {
    FormatFlags.Include(eLineBreaking);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TLineBreaker"; }
};

}  // namespace plexor
