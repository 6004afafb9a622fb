/*
 * Removes the blanks and removable line breaks after a token that must touch its successor, such
 * as an opening bracket, a dot or a prefix sign. NeedsNoSpace decides from the token's own state
 * and from the first token past the blanks; OnProcessToken then edits only the buffer.
 * GetIsEnabled also copies the class heritage setting that NeedsNoSpace reads, so it has to run
 * before tokens are judged.
 */
#include "engine/processes/spacing/no_space_after.h"

#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

constexpr TTokenTypeSet kBlanks{ttWhiteSpace, ttReturn};
constexpr TWordSet kPrefixOperators{wAtSign, wHat, wPlus, wMinus};
constexpr TWordSet kClassWords{wClass, wDispinterface, wInterface, wObject};

}  // namespace

TNoSpaceAfter::TNoSpaceAfter() {
  FormatFlags.Include(eRemoveSpace);
  FormatFlags.Include(eRemoveReturn);
}

bool TNoSpaceAfter::GetIsEnabled() {
  if (!Settings) return false;
  spaceBeforeClassHeritage_ = Settings->Spaces().SpaceBeforeClassHeritage;
  return !Settings->Obfuscate().Enabled && Settings->Spaces().FixSpacing;
}

bool TNoSpaceAfter::NeedsNoSpace(const TToken& token) {
  int index = 0;
  const TToken* next = GetBufferTokenWithExclusions(index, kBlanks);
  // Tested before all other rules, so the gap before a comment stays even after an opening
  // bracket.
  if (next->TokenType == ttComment) return false;

  const TTokenType type = token.TokenType;
  if (type == ttOpenBracket || type == ttOpenSquareBracket || type == ttDot) return true;
  const bool nextOpens = OpenBrackets.Contains(next->TokenType);
  // In a body, the closing bracket of "TList<Integer> (X)" loses the blank after it; outside
  // procedures it keeps it.
  if (token.Marks.Contains(cmGenericBracket))
    return token.Word == wLessThan || (nextOpens && token.ProcedureSection != psNotInProcedure);
  if (token.Marks.Contains(cmAnonymousMethod) && next->TokenType == ttOpenBracket) return true;
  if ((token.ProcedureSection == psProcedureDefinition ||
       token.ProcedureSection == psProcedureBody) &&
      (type == ttWord || type == ttBuiltInType) && nextOpens)
    return true;
  // A procedural type, also of a variable, field or parameter: "F: function(X: Integer)".
  if (((token.DeclarationSection == dsType && token.RHSEquals) || token.RHSColon) &&
      ProcedureWords.Contains(token.Word) && nextOpens)
    return true;
  // In "X := - 1" no operand precedes the minus, so the blank goes; in "A - 1" it stays.
  if (token.ProcedureSection == psProcedureBody && type == ttOperator &&
      kPrefixOperators.Contains(token.Word) && !token.AfterOperand)
    return true;
  if (token.DeclarationSection == dsType && kClassWords.Contains(token.Word) &&
      !spaceBeforeClassHeritage_ &&
      (next->TokenType == ttSemiColon || next->TokenType == ttOpenBracket))
    return true;
  return false;
}

bool TNoSpaceAfter::IsTokenInContext(const TToken& token) { return NeedsNoSpace(token); }

void TNoSpaceAfter::OnProcessToken(TokenPtr& token) {
  bool removed = false;
  for (;;) {  // ends at the end-of-file token at the latest
    const TToken* next = BufferTokens(0);
    if (next->TokenType != ttWhiteSpace && next->TokenType != ttReturn) break;
    // A line break that has to stay ends the loop, though blanks before it are already gone.
    if (next->TokenType == ttReturn && !MayRemoveReturn(*next)) break;
    RemoveBufferToken(0);
    removed = true;
  }
  if (removed) {
    const TToken* next = BufferTokens(0);
    // One space goes back if the neighbours would now read as one token. Without a removal nothing
    // is added.
    if (WouldRunTogether(token->SourceCode, next->SourceCode)) {
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode = " ";
      AddTokenToFrontOfBuffer(std::move(space));
    }
  }
}

}  // namespace plexor
