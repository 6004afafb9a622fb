#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TNoSpaceBefore : public TBufferedTokenProcessor {
 public:
  TNoSpaceBefore() {
    FormatFlags.Include(eRemoveSpace);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TNoSpaceBefore"; }
};

}  // namespace plexor
