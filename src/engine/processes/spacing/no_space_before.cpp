#include "engine/processes/spacing/no_space_before.h"

#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

TNoSpaceBefore::TNoSpaceBefore() { FormatFlags.Include(eRemoveSpace); }

bool TNoSpaceBefore::GetIsEnabled() {
  return Settings && !Settings->Obfuscate().Enabled && Settings->Spaces().FixSpacing;
}

void TNoSpaceBefore::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  commentFlag_ = true;
  prevText_.clear();
}

bool TNoSpaceBefore::HasNoSpaceBefore(const TToken& token) {
  switch (token.TokenType) {
    case ttSemiColon:
    case ttComma:
    case ttCloseBracket:
    case ttCloseSquareBracket:
    case ttDot:
      return true;
    default:
      if (token.Marks.Contains(cmGenericBracket)) return true;
      // A dereference follows its operand; not a control character ("C := ^M") nor the
      // pointer type of an inline declaration ("var P: ^Integer").
      return token.Word == wHat && token.ProcedureSection == psProcedureBody && token.AfterOperand &&
             !(token.DeclarationSection != dsNotInDeclaration && token.RHSColon && !token.RHSAssign);
  }
}

bool TNoSpaceBefore::IsTokenInContext(const TToken& token) {
  return (token.TokenType == ttWhiteSpace || token.TokenType == ttReturn) && commentFlag_;
}

void TNoSpaceBefore::ProcessToken(TokenPtr& token) {
  // The comment flag follows every token, also those passed over (a "//kiv:...=on" comment
  // after a switched-off stretch): the line break that ends a "//" comment must never go.
  if (token) {
    if (token->TokenType == ttComment && token->CommentStyle == eDoubleSlash)
      commentFlag_ = false;
    else if (token->TokenType != ttReturn)
      commentFlag_ = true;
  }
  TBufferedTokenProcessor::ProcessToken(token);
  if (token) {
    prevText_ = token->SourceCode;
  }
}

void TNoSpaceBefore::OnProcessToken(TokenPtr& token) {
  const TToken* next = BufferTokens(0);
  // No trailing blanks before a line break: a line break inserted after a blank (a return
  // added after "var", before "else") would otherwise leave the blank at the end of the line.
  if (token->TokenType == ttWhiteSpace && next->TokenType == ttReturn) {
    token = RetrieveToken();
    ProcessToken(token);
    return;
  }
  if (token->TokenType == ttReturn && !MayRemoveReturn(*token)) return;
  if (!HasNoSpaceBefore(*next)) {
    // A line break and blanks in a row before the punctuation all go at once; taking one at
    // a time would leave work for the next pass.
    int j = 0;
    for (const TToken* t = next; t->TokenType == ttWhiteSpace || t->TokenType == ttReturn; t = BufferTokens(++j))
      if (t->FormatFlags.Intersects(FormatFlags) || (t->TokenType == ttReturn && !MayRemoveReturn(*t))) return;
    const TToken* after = BufferTokens(j);
    if (j == 0 || !HasNoSpaceBefore(*after) || WouldRunTogether(prevText_, after->SourceCode)) return;
    for (int i = 0; i < j; ++i) RemoveBufferToken(0);
    token = RetrieveToken();
    return;
  }
  if (WouldRunTogether(prevText_, next->SourceCode)) {
    if (token->TokenType == ttWhiteSpace) token->SourceCode = " ";
    return;
  }
  // The punctuation is handed on straight from the buffer, unprocessed.
  token = RetrieveToken();
}

}  // namespace plexor
