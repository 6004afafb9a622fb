#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TRemoveBlankLinesAfterProcHeader : public TBufferedTokenProcessor {
 public:
  TRemoveBlankLinesAfterProcHeader() {
    FormatFlags.Include(eRemoveReturn);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TRemoveBlankLinesAfterProcHeader"; }
};

}  // namespace plexor
