#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TWarnRealType : public TBufferedTokenProcessor {
 public:
  TWarnRealType() {
    FormatFlags.Include(eWarning);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TWarnRealType"; }
};

}  // namespace plexor
