#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TAlignConst : public TBufferedTokenProcessor {
 public:
  TAlignConst() {
    FormatFlags.Include(eAlignConst);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TAlignConst"; }
};

}  // namespace plexor
