#include "engine/processes/returns/no_return_after.h"

#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TNoReturnAfter::GetIsEnabled() {
  if (!Clarifying()) return false;
  const TSetReturns& r = ReturnsSettings();
  RemoveBadReturns = r.RemoveBadReturns;
  RemoveExpressionReturns = r.RemoveExpressionReturns;
  RemoveVarReturns = r.RemoveVarReturns;
  RemoveProcedureDefReturns = r.RemoveProcedureDefReturns;
  NoReturnsInProperty = r.NoReturnsInProperty;
  return true;
}

void TNoReturnAfter::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  HasLast = false;
  LastType = ttUnknown;
  LastWord = wUnknown;
  LastIsSlashComment = false;
  OpenString = false;
}

void TNoReturnAfter::ProcessToken(TokenPtr& token) {
  // Remembered from every token, also those this process passes over.
  if (token && token->TokenType != ttReturn && token->TokenType != ttWhiteSpace) {
    HasLast = true;
    LastType = token->TokenType;
    LastWord = token->Word;
    LastIsSlashComment = token->TokenType == ttComment && token->CommentStyle == eDoubleSlash;
  }
  if (token && token->TokenType == ttReturn)
    OpenString = false;
  else if (token && token->TokenType == ttLiteralString && IsOpenString(token->SourceCode))
    OpenString = true;
  TLineBreakProcess::ProcessToken(token);
}

bool TNoReturnAfter::IsTokenInContext(const TToken& token) { return NeedsNoReturn(token); }

bool TNoReturnAfter::NeedsNoReturn(const TToken& t) {
  if (t.TokenType == ttEOF) return false;
  // The line break that ends a "//" comment always stays.
  if (t.TokenType == ttComment && t.CommentStyle == eDoubleSlash) return false;
  if (t.TokenType == ttWhiteSpace && LastIsSlashComment) return false;

  if (RemoveBadReturns) {
    static constexpr TWordSet headingWords{wConstructor, wDestructor, wFunction, wProcedure, wProperty};
    // Not after an anonymous method's procedure word: "procedure" then "begin" on its line.
    if (headingWords.Contains(t.Word) && !t.Marks.Contains(cmAnonymousMethod)) return true;
    // Label and case-label colons in code keep a following break.
    if (t.TokenType == ttColon && !(t.ProcedureSection == psProcedureBody && t.RoundBracketLevel == 0))
      return true;
    if (t.Word == wAbsolute && t.DeclarationSection == dsVar) return true;
    const bool inPropertyOfType = t.StructuredType != stNotInStructuredType && t.InProperty;
    if (inPropertyOfType && (t.Word == wDefault || t.SquareBracketLevel > 0) &&
        TokenFrom(0, NotSolidTokens)->TokenType != ttSemiColon)
      return true;
    if (t.ProcedureSection == psProcedureDefinition && t.RoundBracketLevel > 0 &&
        (t.Word == wConst || t.Word == wVar))
      return true;
    if (t.ProcedureSection == psProcedureBody && t.Word == wIf) return true;
  }
  if (t.TokenType == ttComment) return false;

  const TToken& n = *TokenFrom(0, TTokenTypeSet{ttReturn, ttWhiteSpace});
  if (n.TokenType == ttComment || CommentBefore()) return false;
  // A statement's expression ends at these words whatever the context says ("x := f(a)" has
  // no semicolon before "except"): the next statement's line is not joined to it.
  static constexpr TWordSet statementWords{wElse, wEnd, wExcept, wFinally, wUntil};
  if (RemoveExpressionReturns && t.InExpression() && n.InExpression() &&
      !(ReservedWordTokens.Contains(t.TokenType) && statementWords.Contains(t.Word)) &&
      !(ReservedWordTokens.Contains(n.TokenType) && statementWords.Contains(n.Word)))
    return true;
  if (RemoveVarReturns && t.TokenType != ttSemiColon && !Declarations.Contains(t.Word) && t.InVarList() &&
      NoDeclarationBefore() && NoSemiColonBefore() && n.InVarList())
    return true;
  if (RemoveProcedureDefReturns && t.InProcedureParamList()) return true;
  if (NoReturnsInProperty && t.TokenType != ttSemiColon && t.InProperty) return true;
  return false;
}

void TNoReturnAfter::OnProcessToken(TokenPtr& token) {
  if (OpenString) return;
  // Blanks stay, line breaks go, up to the next token that is neither.
  bool removed = false;
  int i = 0;
  for (;;) {
    const TToken* t = BufferTokens(i);
    if (t->TokenType == ttReturn && !MayRemoveReturn(*t)) break;
    if (t->TokenType == ttReturn) {
      RemoveBufferToken(i);
      removed = true;
    } else if (t->TokenType == ttWhiteSpace) {
      ++i;
    } else {
      break;
    }
  }
  if (!removed) return;
  // The blanks left between the joined tokens were the indent of the next line: one stays,
  // none after a blank.
  const bool blank = token->TokenType == ttWhiteSpace;
  NarrowJoinedIndent(0, blank);
  // The neighbours would read as one token: one space stays.
  if (!blank && BufferTokens(0)->TokenType != ttWhiteSpace &&
      WouldRunTogether(token->SourceCode, BufferTokens(0)->SourceCode))
    AddTokenToFrontOfBuffer(NewToken(ttWhiteSpace));
}

}  // namespace plexor
