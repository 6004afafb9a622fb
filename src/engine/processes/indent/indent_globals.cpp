#include "engine/processes/indent/indent_globals.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TIndentGlobals::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Indent().IndentGlobals;
}

void TIndentGlobals::OnProcessToken(TokenPtr& token) {
  JoinWhiteSpaceAfter(*token);
  TToken* next = BufferTokens(0);
  if (NeedsIndent(*next) && MayIndent(*next)) IndentToken(*token, *next);
}

namespace {

constexpr TWordSet UnitWords{wBegin,          wEnd,           wFinalization, wImplementation,
                             wInitialization, wInterface,     wLibrary,      wProgram,
                             wUnit};

// The unit's own words ("unit", "implementation", the main block's "begin", the final "end."),
// which no routine or declaration holds: they start their lines, however the source had them.
bool IsUnitWord(const TToken& token) {
  return token.TokenType == ttReservedWord && UnitWords.Contains(token.Word) &&
         token.DeclarationSection == dsNotInDeclaration && token.ProcedureSection == psNotInProcedure &&
         token.StructuredType == stNotInStructuredType && token.GetNestingLevel() == 0 &&
         token.RoundBracketLevel == 0 && !token.RHSEquals && !token.InUsesClause;
}

}  // namespace

// "[Test]" before a routine's heading after a type section, which the heading ends.
bool TIndentGlobals::AttributeOfRoutine(const TToken& token) {
  if (token.TokenType != ttOpenSquareBracket || !token.Marks.Contains(cmAttribute) || token.RoundBracketLevel > 0)
    return false;
  // A look this far holds any attribute list; past it, the attribute stays where it is.
  constexpr int MaxAttributeTokens = 64;
  for (int i = 1; i < MaxAttributeTokens; ++i) {
    const TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF) return false;
    if (t->TokenType != ttCloseSquareBracket || !t->Marks.Contains(cmAttribute)) continue;
    const TToken* next = NextSolidTokenAfter(t);
    if (next->TokenType == ttOpenSquareBracket && next->Marks.Contains(cmAttribute)) continue;  // "[A] [B]"
    if (next->Word == wClass) next = NextSolidTokenAfter(next);
    return ProcedureWords.Contains(next->Word) && next->StructuredType == stNotInStructuredType;
  }
  return false;
}

bool TIndentGlobals::NeedsIndent(const TToken& token) {
  if (token.GetFirstTokenOnLine() && IsUnitWord(token)) return true;
  return token.GetFirstTokenOnLine() && token.DeclarationSection != dsNotInDeclaration &&
         token.ProcedureSection == psNotInProcedure && token.StructuredType == stNotInStructuredType &&
         CommentRule(token, IndentSettings().KeepCommentsWithCodeInGlobals);
}

int TIndentGlobals::GetDesiredIndent(const TToken& token) {
  int level;
  if (IsUnitWord(token) || AttributeOfRoutine(token))
    level = 0;
  else if ((token.Word == wConst || token.Word == wOut || token.Word == wVar) && token.RoundBracketLevel > 0 &&
      token.RHSEquals)
    level = 2;  // a parameter of a procedural type being declared
  else if (Declarations.Contains(token.Word) || SectionWords.Contains(token.Word))
    level = 0;
  else if (token.Word == wEnd && token.GetNestingLevel() == 0)
    level = 0;
  else if (token.Word == wClass && !token.RHSEquals && ProcedureWords.Contains(NextSolidTokenAfter(&token)->Word))
    level = 0;  // a class method's heading right after a type section, which the context may not end
  else
    level = (token.IsRunOnLIne() && token.RecordNestingLevel == 0) ? 2 : 1;
  return IndentSettings().SpacesForIndentLevel(level + token.RecordNestingLevel);
}

}  // namespace plexor
