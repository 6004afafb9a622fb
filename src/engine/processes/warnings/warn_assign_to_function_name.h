#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TWarnAssignToFunctionName : public TBufferedTokenProcessor {
 public:
  TWarnAssignToFunctionName() {
    FormatFlags.Include(eWarning);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TWarnAssignToFunctionName"; }
};

}  // namespace plexor
