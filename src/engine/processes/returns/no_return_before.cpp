#include "engine/processes/returns/no_return_before.h"

#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TNoReturnBefore::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveBadReturns; }

void TNoReturnBefore::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  CommentFlag = true;
  LastText.clear();
  LastIsBlank = false;
  AfterDirective = false;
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
    LastIsBlank = token->TokenType == ttWhiteSpace;
    if (token->TokenType != ttWhiteSpace && token->TokenType != ttReturn) AfterDirective = IsDirective(*token);
    if (token->TokenType == ttReturn)
      OpenString = false;
    else if (token->TokenType == ttLiteralString && IsOpenString(token->SourceCode))
      OpenString = true;
  }
}

bool TNoReturnBefore::IsTokenInContext(const TToken& token) {
  return token.TokenType == ttReturn && CommentFlag;
}

bool TNoReturnBefore::IsDirective(const TToken& token) {
  if (token.TokenType != ttComment) return false;
  const std::string& s = token.SourceCode;
  return s.compare(0, 2, "{$") == 0 || s.compare(0, 3, "(*$") == 0;
}

bool TNoReturnBefore::NoReturnBefore(const TToken& token) {
  static constexpr TTokenTypeSet types{ttOperator, ttSemiColon, ttColon, ttAssign};
  if (types.Contains(token.TokenType)) return true;
  if ((token.Word == wDo || token.Word == wThen) && token.ProcedureSection == psProcedureBody) return true;
  static constexpr TWordSet typeWords{wClass, wDispinterface, wInterface, wRecord};
  // Only the word that starts a type after its "=": not the "class" of a method or of "class
  // var" in a record, nor a "class" the context missed as a method's (after a type section).
  return token.DeclarationSection == dsType && typeWords.Contains(token.Word) && token.RHSEquals &&
         !token.IsClassMethod &&
         !token.Marks.Contains(cmSectionWord) &&
         (token.ClassDefinitionSection == cdNotInClassDefinition ||
          token.ClassDefinitionSection == cdHeader);
}

void TNoReturnBefore::OnProcessToken(TokenPtr& token) {
  if (OpenString) return;
  // A compiler directive keeps the lines around it: "{$IFDEF}" and "{$ENDIF}" stand alone.
  if (AfterDirective) return;
  int at = 0;
  if (!NoReturnBefore(*TokenFrom(0, NotSolidTokens, &at))) return;
  // A comment that spans lines stands between: its line breaks stay, and so does this one, so
  // the comment is not pulled onto the line before. So does a directive.
  for (int i = 0; i < at; ++i) {
    const TToken& t = *Buffer[static_cast<std::size_t>(i)];
    if ((t.TokenType == ttReturn && !MayRemoveReturn(t)) || IsDirective(t)) return;
  }
  // The further line breaks before the token go as well, with the blanks between them, so
  // one pass joins the lines; the blanks after the last one are the joined line's indent.
  int lastReturn = -1;
  for (int i = 0; i < at; ++i) {
    const TTokenType type = Buffer[static_cast<std::size_t>(i)]->TokenType;
    if (type == ttReturn)
      lastReturn = i;
    else if (type != ttWhiteSpace)
      break;
  }
  for (int i = 0; i <= lastReturn; ++i) RemoveBufferToken(0);
  const TToken& next = *BufferTokens(0);
  if (WouldRunTogether(LastText, next.SourceCode) || (next.TokenType == ttComment && !LastIsBlank)) {
    // The neighbours would read as one token, or a comment would touch the code before it:
    // one space stays.
    token->TokenType = ttWhiteSpace;
    token->SourceCode.assign(1, ' ');
    return;
  }
  // The next token is handed on as it is, the indent of its line narrowed to the one blank between the joined tokens.
  NarrowJoinedIndent(0, LastIsBlank);
  token.reset();
  token = RetrieveToken();
}

}  // namespace plexor
