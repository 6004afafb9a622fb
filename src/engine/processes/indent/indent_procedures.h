#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TIndentProcedures : public TBufferedTokenProcessor {
 public:
  TIndentProcedures() {
    FormatFlags.Include(eIndent);
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TIndentProcedures"; }
};

}  // namespace plexor
