#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TCapitalisation : public TBufferedTokenProcessor {
 public:
  TCapitalisation() {
    FormatFlags.Include(eCapsReservedWord);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TCapitalisation"; }
};

}  // namespace plexor
