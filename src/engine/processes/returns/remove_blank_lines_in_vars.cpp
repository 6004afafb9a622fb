/*
 * Thins the line breaks after a token in a procedure's declarations to one, unless the next token
 * past them is one of ProcedureWords.
 */
#include "engine/processes/returns/remove_blank_lines_in_vars.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TRemoveBlankLinesInVars::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveVarBlankLines; }

// Only the current token is tested, so the run between the last declaration and "begin" shrinks
// too.
bool TRemoveBlankLinesInVars::IsTokenInContext(const TToken& token) {
  return token.ProcedureSection == psProcedureDeclarations;
}

void TRemoveBlankLinesInVars::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttEOF) return;
  // Blank lines before a nested procedure or function stay.
  if (!ProcedureWords.Contains(Buffer[static_cast<std::size_t>(RunEnd())]->Word)) KeepOneReturnOfRun();
}

}  // namespace plexor
