#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TAlignTypeDef : public TBufferedTokenProcessor {
 public:
  TAlignTypeDef() {
    FormatFlags.Include(eAlignTypeDef);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TAlignTypeDef"; }
};

}  // namespace plexor
