/*
 * From a token in a procedure's directives or declarations, looks past blanks and returns to the
 * next token, and cuts the line breaks between to one if that token opens a declaration section or
 * the body.
 */
#include "engine/processes/returns/remove_blank_lines_after_proc_header.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TRemoveBlankLinesAfterProcHeader::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveProcHeaderBlankLines; }

bool TRemoveBlankLinesAfterProcHeader::IsTokenInContext(const TToken& token) {
  return token.ProcedureSection == psProcedureDirectives || token.ProcedureSection == psProcedureDeclarations;
}

void TRemoveBlankLinesAfterProcHeader::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttEOF) return;
  static constexpr TWordSet starts{wBegin, wConst, wType, wVar};
  const TToken& next = *Buffer[static_cast<std::size_t>(RunEnd())];
  // The next token's own section counts too: a "var" outside a procedure leaves the run as it is.
  if (starts.Contains(next.Word) &&
      (next.ProcedureSection == psProcedureDeclarations || next.ProcedureSection == psProcedureBody))
    KeepOneReturnOfRun();
}

}  // namespace plexor
