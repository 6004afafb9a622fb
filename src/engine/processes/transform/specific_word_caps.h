#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TSpecificWordCaps : public TBufferedTokenProcessor {
 public:
  TSpecificWordCaps() {
    FormatFlags.Include(eCapsSpecificWord);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TSpecificWordCaps"; }
};

}  // namespace plexor
