#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TNoSpaceAfter : public TBufferedTokenProcessor {
 public:
  TNoSpaceAfter() {
    FormatFlags.Include(eRemoveSpace);
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TNoSpaceAfter"; }
};

}  // namespace plexor
