#include "engine/processes/indent/indent_procedures.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TIndentProcedures::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Indent().IndentProcedures;
}

void TIndentProcedures::OnProcessToken(TokenPtr& token) {
  JoinWhiteSpaceAfter(*token);
  TToken* next = BufferTokens(0);
  if (NeedsIndent(*next) && MayIndent(*next)) IndentToken(*token, *next);
}

bool TIndentProcedures::IsInProc(const TToken& token) {
  return token.ProcedureSection != psNotInProcedure && token.StructuredType == stNotInStructuredType;
}

bool TIndentProcedures::NeedsIndent(const TToken& token) {
  // "class" before a method body's heading starts the heading's line.
  const bool classMethod = token.Word == wClass && token.IsClassMethod && token.ProcedureSection == psNotInProcedure &&
                           token.StructuredType == stNotInStructuredType &&
                           token.DeclarationSection == dsNotInDeclaration;
  return (IsInProc(token) || classMethod) && token.GetFirstTokenOnLine() &&
         CommentRule(token, IndentSettings().KeepCommentsWithCodeInProcs);
}

int TIndentProcedures::GetDesiredIndent(const TToken& token) {
  // A comment after a heading's last directive goes with what follows: the next heading,
  // the routine's declarations or its body ("function A: Integer; inline;", "// B", ...),
  // or what stands outside any routine.
  if (token.TokenType == ttComment && token.ProcedureSection == psProcedureDirectives) {
    const TToken* next = NextSolidTokenAfter(&token);
    if (next->ProcedureSection != psProcedureDirectives) return IsInProc(*next) ? GetDesiredIndent(*next) : 0;
  }
  int level = 0;
  switch (token.ProcedureSection) {
    case psProcedureDirectives:
      if (token.TokenType == ttComment) {
        // A comment after the heading's semicolon and before its declarations or body (a
        // "{$IFDEF}" around the "var"), or after a heading without a body, goes with what follows.
        const TToken* next = NextSolidTokenAfter(&token);
        const bool directive = next->TokenType == ttReservedWordDirective && ProcedureDirectives.Contains(next->Word);
        if (!directive && (!token.ProcedureHasBody() || token.ProcedureIsExternal)) {
          level = token.ProcedureNestingLevel;
          break;
        }
        if (!directive && (Declarations.Contains(next->Word) || next->Word == wBegin || next->Word == wAsm)) {
          level = token.ProcedureNestingLevel - 1;
          break;
        }
        // The next routine's heading: nested in this one, or after a body a branch completed.
        if (!directive && (ProcedureWords.Contains(next->Word) || next->Word == wClass)) {
          level = next->ProcedureNestingLevel;
          break;
        }
      }
      [[fallthrough]];
    case psProcedureDefinition:
      level = token.ProcedureNestingLevel;
      // Continuation lines of the heading of a procedure without a body.
      if (!ProcedureWords.Contains(token.Word) && !token.Marks.Contains(cmRoutineWord) && level == 0) level = 1;
      break;
    case psProcedureDeclarations:
      level = token.ProcedureNestingLevel;
      // A compiler directive right before the body or a declaration section goes with it.
      if (token.TokenType == ttComment && token.SourceCode.size() > 1 && token.SourceCode[1] == '$') {
        const TWord next = NextSolidTokenAfter(&token)->Word;
        if (Declarations.Contains(next) || next == wBegin || next == wAsm) {
          --level;
          break;
        }
      }
      if (Declarations.Contains(token.Word)) --level;
      if (token.IsRunOnLIne() && token.RecordNestingLevel == 0) ++level;
      level += token.RecordNestingLevel;
      level += token.RecordCaseCount;
      if (token.RecordCaseCount > 0 && token.Word == wCase) --level;
      break;
    case psProcedureBody:
      level = token.GetNestingLevel() + token.ProcedureNestingLevel - 1;
      if (token.Word == wExcept || token.Word == wFinally || OutdentWords.Contains(token.Word)) --level;
      if (token.TokenType == ttOpenBracket && !token.RHSAnything()) --level;
      if (token.IsRunOnLIne()) ++level;
      break;
    default:
      level = 0;
      break;
  }
  TSetIndent& indent = IndentSettings();
  int spaces = indent.SpacesForIndentLevel(level);
  if ((token.Word == wBegin || token.Word == wEnd) && spaces > 0 && indent.IndentBeginEnd)
    spaces += indent.IndentbeginEndSpaces;
  return spaces;
}

}  // namespace plexor
