#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TTabToSpace : public TBufferedTokenProcessor {
 public:
  TTabToSpace() {
    FormatFlags.Include(eAddSpace);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TTabToSpace"; }
};

}  // namespace plexor
