#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TBlockStyles : public TBufferedTokenProcessor {
 public:
  TBlockStyles() {
    FormatFlags.Include(eAddReturn);
    FormatFlags.Include(eRemoveReturn);
    FormatFlags.Include(eBlockStyle);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TBlockStyles"; }
};

}  // namespace plexor
