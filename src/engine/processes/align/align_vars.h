#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TAlignVars : public TBufferedTokenProcessor {
 public:
  TAlignVars() {
    FormatFlags.Include(eAlignVars);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TAlignVars"; }
};

}  // namespace plexor
