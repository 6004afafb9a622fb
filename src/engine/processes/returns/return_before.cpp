#include "engine/processes/returns/return_before.h"

#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

bool TReturnBefore::GetIsEnabled() { return Clarifying() && ReturnsSettings().AddGoodReturns; }

void TReturnBefore::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  BlankLine = false;
  AfterMethodClass = false;
  AfterAttribute = false;
}

void TReturnBefore::ProcessToken(TokenPtr& token) {
  TLineBreakProcess::ProcessToken(token);
  if (token && token->IsSolid()) {
    AfterMethodClass = IsMethodClass(*token);
    AfterAttribute = IsAttributeEnd(*token);
  }
}

bool TReturnBefore::NeedsReturn(const TToken& a, const TToken& s) {
  static constexpr TWordSet blockWords{wBegin, wElse, wEnd, wExcept, wFinally, wTry, wUntil};
  if (blockWords.Contains(a.Word)) return true;
  // "strict private", "private const", "class var" stay one section word.
  if (a.Marks.Contains(cmJoinsSection)) return false;
  // An anonymous method stays where it is in its expression.
  if (a.Marks.Contains(cmAnonymousMethod)) return false;
  // A declaration section starts: not a parameter modifier, not a type of constant, not an
  // inline declaration ("for var I := ...").
  if (Declarations.Contains(a.Word) && a.RoundBracketLevel == 0 && !a.RHSEquals &&
      a.ProcedureSection != psProcedureBody)
    return true;
  // A method or property of a class, an interface or a record; not a field's procedural type.
  if ((ProcedureWords.Contains(a.Word) || a.Word == wProperty) && !a.IsClassMethod && !a.RHSColon &&
      (a.StructuredType == stClass || a.StructuredType == stInterface || a.StructuredType == stRecord))
    return true;
  // Not a procedural type: "F: reference to procedure".
  if ((ProcedureWords.Contains(a.Word) || a.Marks.Contains(cmRoutineWord)) && !a.RHSEquals && !a.RHSColon &&
      !a.IsClassMethod && a.StructuredType == stNotInStructuredType)
    return true;
  // An attribute of a member starts the member's line: "procedure B; [Test] procedure C".
  if (a.TokenType == ttOpenSquareBracket && a.Marks.Contains(cmAttribute) && a.RoundBracketLevel == 0 &&
      !a.InProperty && a.ProcedureSection == psNotInProcedure && a.StructuredType != stNotInStructuredType)
    return true;
  // The break goes before "class", not between "class" and the procedure word.
  if (a.Word == wClass && a.IsClassMethod) return true;
  // A visibility section starts.
  if (a.IsClassDirective()) return true;
  // A unit named with an explicit file.
  if (a.TokenType == ttWord && a.InUsesClause && s.Word == wIn) return true;
  return NeedsBlankLine(a, s);
}

bool TReturnBefore::NeedsBlankLine(const TToken& a, const TToken& s) {
  static constexpr TWordSet sectionWords{wFinalization, wImplementation, wInitialization, wUses};
  if (sectionWords.Contains(a.Word)) return true;
  if ((a.Word == wFunction || a.Word == wProcedure) && a.ProcedureHasBody() &&
      a.DeclarationSection == dsNotInDeclaration && !a.IsClassMethod && a.ProcedureNestingLevel == 0)
    return true;
  if (a.Word == wClass && a.IsClassMethod && a.DeclarationSection == dsNotInDeclaration &&
      a.FileSection == fsImplementation)
    return true;
  // The unit's interface section, not an interface type.
  if (a.Word == wInterface && !a.RHSEquals) return true;
  // The final end of the unit.
  if (a.Word == wEnd && s.TokenType == ttDot && a.GetNestingLevel() == 0) return true;
  return false;
}

void TReturnBefore::AddReturn() { AddTokenToFrontOfBuffer(NewReturnToken()); }

void TReturnBefore::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttReturn && token->SolidTokenOnLineIndex == 0)
    BlankLine = true;  // it ends a line that held only white space
  else if (token->IsSolid())
    BlankLine = false;
  if (token->TokenType == ttEOF) return;

  TToken* a = BufferTokens(0);
  TToken* s = a->TokenType == ttEOF ? a : TokenFrom(1, NotSolidTokens);
  int returns = 0;
  if (a->SolidTokenOnLineIndex > 1 && NeedsReturn(*a, *s)) ++returns;
  const bool afterAttribute = token->IsSolid() ? IsAttributeEnd(*token) : AfterAttribute;
  if (!BlankLine && !afterAttribute && NeedsBlankLine(*a, *s)) ++returns;
  // "class procedure" is one heading, whether or not the context took "class" for the start
  // of a class method (after a type section it may not).
  if ((token->IsSolid() ? IsMethodClass(*token) : AfterMethodClass) && ProcedureWords.Contains(a->Word))
    returns = 0;
  const int aIndex = a->TokenIndex;
  if (returns > 0 && MustStayTogether(token->SourceCode, a->SourceCode)) returns = 0;
  for (int i = 0; i < returns; ++i) AddReturn();
  // The new returns and A itself pass untouched: they are dealt with.
  ProcessFromIndex = aIndex + returns;
}

}  // namespace plexor
