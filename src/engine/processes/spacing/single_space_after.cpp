/*
 * Gives separators, assignments, binary signs and many keywords one space after them, by resizing
 * the blank that is there or inserting a new one. NeedsSingleSpace picks the tokens and
 * SingleSpaceNext edits the buffer behind them. GetIsEnabled stores the heritage setting used in
 * that choice, so it must be called first.
 */
#include "engine/processes/spacing/single_space_after.h"

#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

namespace {

// "then" and "else" are not among them.
constexpr TWordSet kSpaceAfterWords{
    wCase, wConstructor, wDestructor, wDo, wDownto, wFunction, wIf, wOf, wProcedure,
    wProperty, wTo, wUntil, wWhile, wAnd, wAs, wDiv, wIn, wIs, wMod, wNot, wOr, wShl, wShr,
    wXor, wTimes, wFloatDiv, wEquals, wGreaterThan, wLessThan, wGreaterThanOrEqual,
    wLessThanOrEqual, wNotEqual};

constexpr TWordSet kParamModifiers{wConst, wOut, wVar};
constexpr TWordSet kClassWords{wClass, wDispinterface, wInterface, wObject};
constexpr TTokenTypeSet kBlanks{ttWhiteSpace, ttReturn};

}  // namespace

TSingleSpaceAfter::TSingleSpaceAfter() {
  FormatFlags.Include(eAddSpace);
  FormatFlags.Include(eRemoveSpace);
  FormatFlags.Include(eRemoveReturn);
}

bool TSingleSpaceAfter::GetIsEnabled() {
  if (!Settings) return false;
  spaceBeforeClassHeritage_ = Settings->Spaces().SpaceBeforeClassHeritage;
  return !Settings->Obfuscate().Enabled && Settings->Spaces().FixSpacing;
}

bool TSingleSpaceAfter::NeedsSingleSpace(const TToken& token) {
  if (token.TokenType == ttSemiColon) {
    if (token.IsSeparatorSemicolon()) return true;
    // Level 1 is the parameter list itself, as in "procedure P(A: Integer; B: string)".
    if (token.ProcedureSection == psProcedureDefinition && token.RoundBracketLevel == 1)
      return true;
    // The same for a procedural type, "TProc = procedure(A: Integer; B: string)", where the list
    // stands right of the equals sign.
    if (token.DeclarationSection == dsType && token.RHSEquals && token.RoundBracketLevel == 1)
      return true;
  }
  if (token.TokenType == ttColon || token.TokenType == ttComma || token.TokenType == ttAssign)
    return true;
  // Must come before the word list, which holds the less-than and greater-than signs:
  // "TList<Integer>" would otherwise be spaced like a comparison.
  if (token.Marks.Contains(cmGenericBracket)) return false;
  // "function(const A: Integer)" and "procedure begin" of an anonymous method.
  if (token.Marks.Contains(cmAnonymousMethod) && TokenNext(ttOpenBracket)) return false;
  if (kSpaceAfterWords.Contains(token.Word)) return true;
  // The plus in "A + B" follows an operand and gets its space; the minus in "X := -1" does not.
  if ((token.Word == wPlus || token.Word == wMinus) && token.AfterOperand) return true;
  if (token.IsDirective() || token.IsHeadingWordDirective()) return true;
  // "[Weak] FOwner: TObject", "([Ref] const A: TRec)".
  if (token.TokenType == ttCloseSquareBracket && token.Marks.Contains(cmAttribute) &&
      token.SquareBracketLevel == 0 && TextualTokens.Contains(FirstSolidToken()->TokenType))
    return true;
  // These words count only inside a parameter list or a property's index brackets, so a "var" that
  // opens a section is not matched here.
  if (kParamModifiers.Contains(token.Word)) {
    if (token.ProcedureSection == psProcedureDefinition && token.RoundBracketLevel > 0)
      return true;
    if (token.InProperty && token.SquareBracketLevel > 0) return true;
  }
  // TNoSpaceAfter tests the same setting the other way round, so for "class (TBase)" only one of
  // the two processes acts. Change both conditions together.
  if (token.DeclarationSection == dsType && kClassWords.Contains(token.Word) &&
      spaceBeforeClassHeritage_) {
    const TToken* solid = FirstSolidToken();
    if (solid->TokenType == ttSemiColon || solid->TokenType == ttOpenBracket) return true;
  }
  return false;
}

bool TSingleSpaceAfter::IsTokenInContext(const TToken& token) { return NeedsSingleSpace(token); }

void TSingleSpaceAfter::SingleSpaceNext(const TToken& token) {
  int index = 0;
  const TToken* next = GetBufferTokenWithExclusions(index, kBlanks);
  if (next->TokenType == ttComment) return;
  TToken* first = BufferTokens(0);
  if (first->TokenType == ttWhiteSpace) {
    first->SourceCode = " ";
  } else if (first->TokenType != ttReturn && !MustStayTogether(token.SourceCode, first->SourceCode)) {
    // Reached when the two tokens touch, as in "A,B". A line break directly after the token is
    // left as it is, with no blank put before it.
    TokenPtr space = NewToken(ttWhiteSpace);
    space->SourceCode = " ";
    AddTokenToFrontOfBuffer(std::move(space));
  }
}

void TSingleSpaceAfter::OnProcessToken(TokenPtr& token) {
  SingleSpaceNext(*token);
}

}  // namespace plexor
