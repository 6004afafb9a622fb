#include "engine/processes/returns/return_after.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TReturnAfter::GetIsEnabled() { return Clarifying() && ReturnsSettings().AddGoodReturns; }

void TReturnAfter::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  paramListLevel_ = 0;
  lastSolidWord_ = wUnknown;
  procType_ = false;
}

void TReturnAfter::ProcessToken(TokenPtr& token) {
  TLineBreakProcess::ProcessToken(token);
  if (!token || !token->IsSolid()) return;
  if (token->TokenType == ttOpenBracket && paramListLevel_ == 0 &&
      (lastSolidWord_ == wProcedure || lastSolidWord_ == wFunction))
    paramListLevel_ = token->RoundBracketLevel;
  else if (token->TokenType == ttCloseBracket && token->RoundBracketLevel < paramListLevel_)
    paramListLevel_ = 0;
  if ((token->Word == wProcedure || token->Word == wFunction) && token->ProcedureSection == psNotInProcedure)
    procType_ = true;
  else if (token->TokenType == ttSemiColon && token->RoundBracketLevel == 0)
    procType_ = false;
  lastSolidWord_ = token->Word;
}

bool TReturnAfter::SemicolonHasReturn(const TToken& t) {
  // Between the constraints of a type list: "<T: IInterface; K: class>".
  if (t.Marks.Contains(cmInTypeList)) return false;
  // Semicolons inside a procedure heading and between its directives.
  if (t.ProcedureSection == psProcedureDefinition || t.ProcedureSection == psProcedureDirectives)
    return false;
  // Record fields, also inside the brackets of a variant part, but not the parameters of a
  // procedural field ("OnEvent: procedure(A: TObject; B: string) of object;").
  if (paramListLevel_ > 0 && t.RoundBracketLevel >= paramListLevel_) return false;
  if (t.DeclarationSection == dsType && t.StructuredType == stRecord) return true;
  if (t.RoundBracketLevel > 0) return false;
  // The semicolon before a property's default directive.
  if (t.InProperty && TokenFrom(0, NotSolidTokens)->Word == wDefault) return false;
  return true;
}

bool TReturnAfter::NeedsReturn(const TToken& t, const TToken& n) {
  static constexpr TWordSet blockWords{wBegin,          wExcept, wFinalization, wFinally, wInitialization,
                                       wLabel,          wRepeat, wTry,          wType};
  static constexpr TWordSet varWords{wConst, wResourcestring, wThreadvar, wVar};
  // "strict private", "class var", "class sealed(TObject)", "record helper for string" are one.
  if (n.Marks.Contains(cmJoinsSection) || t.Marks.Contains(cmHeaderGoesOn)) return false;
  if (t.Marks.Contains(cmHeaderEnds)) return true;
  // "TPollSocketTag = type PtrInt;" declares a type, it starts no section.
  if (t.Word == wType && t.RHSEquals) return false;
  // An inline declaration in a statement list.
  if (varWords.Contains(t.Word) && t.ProcedureSection == psProcedureBody) return false;
  if (ReservedWordTokens.Contains(t.TokenType) && blockWords.Contains(t.Word)) return true;
  static constexpr TWordSet callingConventions{wCdecl, wPascal, wSafecall, wStdcall};
  if (t.TokenType == ttSemiColon && procType_ && callingConventions.Contains(n.Word)) return false;
  if (t.TokenType == ttSemiColon && SemicolonHasReturn(t)) return true;
  if (varWords.Contains(t.Word) && t.RoundBracketLevel == 0 && t.SquareBracketLevel == 0) return true;
  // "else if" stays on one line.
  if (t.Word == wElse && n.Word != wIf) return true;
  if (t.Word == wOf && t.RHSExpressionWord == wCase) return true;
  // An anonymous method's end goes on with the expression: "end);", "end, X);".
  if (t.Word == wEnd && n.TokenType != ttSemiColon && n.TokenType != ttDot && !HintDirectives.Contains(n.Word) &&
      n.TokenType != ttCloseBracket && n.TokenType != ttComma)
    return true;
  if (t.IsClassDirective()) return true;
  // "[Test]" before a method stands on a line of its own.
  if (t.TokenType == ttCloseSquareBracket && t.Marks.Contains(cmAttribute) &&
      (ProcedureWords.Contains(n.Word) || n.Word == wClass || n.Word == wProperty))
    return true;
  if (t.TokenType == ttComma && t.InExports) return true;
  if (t.TokenType == ttComma && t.InUsesClause && t.InUsesFileName) return true;
  // A record type written in a variable declaration.
  if (t.Word == wRecord && t.RHSColon) return true;
  // The class heading ends.
  if (ObjectTypes.Contains(t.StructuredType) && n.StructuredType == t.StructuredType &&
      (t.ClassDefinitionSection == cdHeader || t.ClassDefinitionSection == cdHeritage) &&
      AccessSpecifierSections.Contains(n.ClassDefinitionSection))
    return true;
  if (t.DeclarationSection == dsType && t.Word == wRecord) return true;
  return NeedsBlankLine(t, n);
}

bool TReturnAfter::NeedsBlankLine(const TToken& t, const TToken& n) {
  (void)n;
  if (ReservedWordTokens.Contains(t.TokenType) && t.Word == wImplementation) return true;
  if (t.Word == wInterface && !t.RHSEquals) return true;
  return t.TokenType == ttSemiColon && t.ProcedureSection == psNotInProcedure &&
         t.DeclarationSection == dsNotInDeclaration && t.GetNestingLevel() == 0;
}

void TReturnAfter::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttEOF) return;
  int nAt = 0;
  TToken* n = TokenFrom(0, TTokenTypeSet{ttWhiteSpace, ttComment}, &nAt);
  if (!NeedsReturn(*token, *n)) return;
  // A comment after the token keeps its place.
  if (TokenFrom(0, TTokenTypeSet{ttReturn, ttWhiteSpace})->TokenType == ttComment) return;

  const bool blankLine = NeedsBlankLine(*token, *n);
  if (n->TokenType != ttReturn) {
    if (InsertReturnInBuffer(*token) && blankLine) InsertReturnInBuffer(*token);
  } else if (blankLine) {
    // Unless a blank line is already there.
    if (TokenFrom(nAt + 1, TTokenTypeSet{ttWhiteSpace})->TokenType != ttReturn) InsertReturnInBuffer(*token);
  }
}

}  // namespace plexor
