#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TWarnCaseNoElse : public TBufferedTokenProcessor {
 public:
  TWarnCaseNoElse() {
    FormatFlags.Include(eWarning);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TWarnCaseNoElse"; }
};

}  // namespace plexor
