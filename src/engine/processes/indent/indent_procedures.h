#pragma once
#include "engine/processes/indent/indenter.h"

namespace plexor {

// Indents procedure headings, local declarations and procedure bodies.
class TIndentProcedures : public TIndenter {
 public:
  // Only the white space or line break before a line's first token is ever changed.
  TIndentProcedures() { ContextTypes = {ttReturn, ttWhiteSpace}; }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  int GetDesiredIndent(const TToken& token) override;
  const char* ClassName() const override { return "TIndentProcedures"; }

  static bool IsInProc(const TToken& token);
  bool NeedsIndent(const TToken& token);
};

}  // namespace plexor
