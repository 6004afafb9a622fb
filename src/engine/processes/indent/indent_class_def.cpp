/*
 * Looks one token ahead and, when that token opens a line inside a structured type, adjusts the
 * white space before it. NeedsIndent selects the token, GetDesiredIndent supplies the width and
 * the inherited IndentToken applies it. Selection depends on the token seen before, so tokens must
 * arrive in file order and OnFileStart clears that memory.
 */
#include "engine/processes/indent/indent_class_def.h"

#include "engine/settings/settings.h"

namespace plexor {

void TIndentClassDef::OnFileStart() {
  TIndenter::OnFileStart();
  PrevInStructuredType = false;
}

bool TIndentClassDef::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Indent().IndentClasses;
}

void TIndentClassDef::OnProcessToken(TokenPtr& token) {
  JoinWhiteSpaceAfter(*token);
  TToken* next = BufferTokens(0);
  // NeedsIndent must stay first: it updates its flag even for tokens MayIndent refuses.
  if (NeedsIndent(*next) && MayIndent(*next)) IndentToken(*token, *next);
}

bool TIndentClassDef::NeedsIndent(const TToken& token) {
  // Returns before the flag is updated, so blanks and line breaks ahead of a closing "end" do not
  // clear it.
  if (token.TokenType == ttReturn || token.TokenType == ttWhiteSpace) return false;
  const bool inside = token.StructuredType != stNotInStructuredType;
  // The "end" that closes a definition already lies outside it.
  const bool result = (inside || (PrevInStructuredType && token.Word == wEnd)) && token.GetFirstTokenOnLine() &&
                      CommentRule(token, IndentSettings().KeepCommentsWithCodeInClassDef);
  PrevInStructuredType = inside;
  return result;
}

int TIndentClassDef::GetDesiredIndent(const TToken& token) {
  int level = 1 + token.RoundBracketLevel;
  // The sections of a class declared inside a class are one level in.
  if (token.IsClassDirective() && token.GetNestingLevel() > 1) level = token.GetNestingLevel();
  if (!token.IsClassDirective()) {
    if (token.RoundBracketLevel == 0 && token.TokenType != ttComment) {
      const bool inHeading =
          token.ProcedureSection == psProcedureDefinition || token.ProcedureSection == psProcedureDirectives;
      const bool continuesMember =
          (inHeading && !ProcedureWords.Contains(token.Word)) ||
          (token.ProcedureSection == psProcedureDefinition && ProcedureWords.Contains(token.Word) &&
           token.IsClassMethod) ||
          (token.InProperty && token.Word != wProperty);
      if (continuesMember) ++level;
    }
    if (token.GetNestingLevel() > 0) level += token.GetNestingLevel();
    if (CloseBrackets.Contains(token.TokenType)) --level;
    // At nesting level 0, outside brackets, a closing "end" gets 1 - 1 = level 0.
    if (token.Word == wEnd) --level;
  }
  return IndentSettings().SpacesForIndentLevel(level);
}

}  // namespace plexor
