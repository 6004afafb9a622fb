#pragma once
#include "engine/processes/indent/indenter.h"

namespace plexor {

// Indents the lines of uses and exports clauses.
class TIndentUsesClause : public TIndenter {
 public:
  // Only the white space or line break before a line's first token is ever changed.
  TIndentUsesClause() { ContextTypes = {ttReturn, ttWhiteSpace}; }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  int GetDesiredIndent(const TToken& token) override;
  const char* ClassName() const override { return "TIndentUsesClause"; }
};

}  // namespace plexor
