#include "engine/processes/returns/no_return_before.h"

#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TNoReturnBefore::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveBadReturns; }

void TNoReturnBefore::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  CommentFlag = true;
  LastText.clear();
  OpenString = false;
}

void TNoReturnBefore::ProcessToken(TokenPtr& token) {
  TLineBreakProcess::ProcessToken(token);
  if (token) {
    if (token->TokenType == ttComment && token->CommentStyle == eDoubleSlash)
      CommentFlag = false;
    else if (token->TokenType != ttReturn)
      CommentFlag = true;
    if (!token->SourceCode.empty()) LastText = token->SourceCode;
    if (token->TokenType == ttReturn)
      OpenString = false;
    else if (token->TokenType == ttLiteralString && IsOpenString(token->SourceCode))
      OpenString = true;
  }
}

bool TNoReturnBefore::IsTokenInContext(const TToken& token) {
  return token.TokenType == ttReturn && CommentFlag;
}

bool TNoReturnBefore::NoReturnBefore(const TToken& token) {
  static constexpr TTokenTypeSet types{ttOperator, ttSemiColon, ttColon, ttAssign};
  if (types.Contains(token.TokenType)) return true;
  if ((token.Word == wDo || token.Word == wThen) && token.ProcedureSection == psProcedureBody) return true;
  static constexpr TWordSet typeWords{wClass, wDispinterface, wInterface, wRecord};
  // Not the "class" of a method or of "class var" in a record.
  return token.DeclarationSection == dsType && typeWords.Contains(token.Word) && !token.IsClassMethod &&
         !token.Marks.Contains(cmSectionWord) &&
         (token.ClassDefinitionSection == cdNotInClassDefinition ||
          token.ClassDefinitionSection == cdHeader);
}

void TNoReturnBefore::OnProcessToken(TokenPtr& token) {
  if (OpenString) return;
  if (!NoReturnBefore(*TokenFrom(0, NotSolidTokens))) return;
  if (WouldRunTogether(LastText, BufferTokens(0)->SourceCode)) {
    // The neighbours would read as one token: one space stays.
    token->TokenType = ttWhiteSpace;
    token->SourceCode.assign(1, ' ');
    return;
  }
  // Only this return goes; the next token is handed on as it is.
  token.reset();
  token = RetrieveToken();
}

}  // namespace plexor
