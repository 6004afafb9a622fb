#pragma once
#include "engine/processes/indent/indenter.h"

namespace plexor {

// Indents declarations outside procedures and structured types.
class TIndentGlobals : public TIndenter {
 public:
  // Only the white space or line break before a line's first token is ever changed.
  TIndentGlobals() { ContextTypes = {ttReturn, ttWhiteSpace}; }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  int GetDesiredIndent(const TToken& token) override;
  const char* ClassName() const override { return "TIndentGlobals"; }

  bool NeedsIndent(const TToken& token);
  bool AttributeOfRoutine(const TToken& token);
};

}  // namespace plexor
