#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TAlignAssign : public TBufferedTokenProcessor {
 public:
  TAlignAssign() {
    FormatFlags.Include(eAlignAssign);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TAlignAssign"; }
};

}  // namespace plexor
