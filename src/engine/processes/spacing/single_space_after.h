#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TSingleSpaceAfter : public TBufferedTokenProcessor {
 public:
  TSingleSpaceAfter() {
    FormatFlags.Include(eAddSpace);
    FormatFlags.Include(eRemoveSpace);
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TSingleSpaceAfter"; }
};

}  // namespace plexor
