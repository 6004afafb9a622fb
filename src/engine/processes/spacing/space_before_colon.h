#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TSpaceBeforeColon : public TBufferedTokenProcessor {
 public:
  TSpaceBeforeColon() {
    FormatFlags.Include(eAddSpace);
    FormatFlags.Include(eRemoveSpace);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TSpaceBeforeColon"; }
};

}  // namespace plexor
