#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TRemoveBlankLinesInVars : public TBufferedTokenProcessor {
 public:
  TRemoveBlankLinesInVars() {
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TRemoveBlankLinesInVars"; }
};

}  // namespace plexor
