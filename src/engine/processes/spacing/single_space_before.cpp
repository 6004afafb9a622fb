/*
 * Sets one space before operators, assignments, directives and operator-like words. The token
 * passed in only marks the position: the gap that changes lies between the two tokens behind it in
 * the buffer, and NeedsSpaceBefore judges the second of them.
 */
#include "engine/processes/spacing/single_space_before.h"

#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

namespace {

constexpr TWordSet kSpaceBeforeWords{
    wDo, wDownto, wOf, wThen, wTo, wAnd, wAs, wDiv, wIn, wIs, wMod, wNot, wOr, wShl, wShr,
    wXor, wTimes, wFloatDiv, wEquals, wGreaterThan, wLessThan, wGreaterThanOrEqual,
    wLessThanOrEqual, wNotEqual};

}  // namespace

TSingleSpaceBefore::TSingleSpaceBefore() {
  FormatFlags.Include(eAddSpace);
  FormatFlags.Include(eRemoveSpace);
  FormatFlags.Include(eRemoveReturn);
}

bool TSingleSpaceBefore::GetIsEnabled() {
  return Settings && !Settings->Obfuscate().Enabled && Settings->Spaces().FixSpacing;
}

bool TSingleSpaceBefore::NeedsSpaceBefore(const TToken& token) {
  // The angle brackets of a type list are brackets, not comparisons.
  if (token.Marks.Contains(cmGenericBracket)) return false;
  // Prefix signs qualify too, since AfterOperand is not asked here.
  if (token.TokenType == ttOperator || token.TokenType == ttAssign) return true;
  if (token.IsDirective() || token.IsHeadingWordDirective()) return true;
  if (kSpaceBeforeWords.Contains(token.Word)) return true;
  if (token.IsHashLiteral()) return true;
  return token.Word == wDefault && token.InProperty;
}

void TSingleSpaceBefore::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttEOF) return;
  TToken* next = BufferTokens(0);
  // Both end-of-file tests come before the second look-ahead, so the buffer is not asked for a
  // token past the end.
  if (next->TokenType == ttEOF) return;
  TToken* after = BufferTokens(1);
  if (NeedsSpaceBefore(*after)) {
    if (next->TokenType == ttWhiteSpace) {
      next->SourceCode = " ";
    } else if (!MustStayTogether(next->SourceCode, after->SourceCode)) {
      // After a line break too: the token then starts its line with a blank.
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode = " ";
      // Index 1 is the place between the two: a buffer of "A", "+", "B" becomes "A", " ", "+",
      // "B".
      InsertTokenInBuffer(1, std::move(space));
    }
  }
}

}  // namespace plexor
