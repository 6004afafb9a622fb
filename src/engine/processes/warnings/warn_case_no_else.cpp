#include "engine/processes/warnings/warn_case_no_else.h"

namespace plexor {

void TWarnCaseNoElse::OnProcessToken(TokenPtr& token) {
  if (token->Word != wCase || token->ProcedureSection != psProcedureBody) return;
  // The labels and the end of the case stand one level deeper than the case itself; an
  // else of an if inside a label is deeper still.
  const int level = token->GetNestingLevel() + 1;
  TToken* stop = nullptr;
  for (int i = 0;; ++i) {
    TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF || t->ProcedureSection == psNotInProcedure) {
      stop = t;
      break;
    }
    if (t->GetNestingLevel() != level) continue;
    if (t->Word == wElse) return;
    if (t->Word == wEnd) {
      stop = t;
      break;
    }
  }
  LogWarning(*stop, "Case statement has no else case");
}

}  // namespace plexor
