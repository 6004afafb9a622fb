#include "engine/processes/indent/indent_uses_clause.h"

#include "engine/settings/settings.h"

namespace plexor {

// Follows the global indent; the clause has no key of its own.
bool TIndentUsesClause::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Indent().IndentGlobals;
}

void TIndentUsesClause::OnProcessToken(TokenPtr& token) {
  JoinWhiteSpaceAfter(*token);
  TToken* next = BufferTokens(0);
  // Comments in these clauses are never moved.
  if (MayIndent(*next) && (next->InUsesClause || next->InExports) && next->GetFirstTokenOnLine() &&
      next->TokenType != ttComment)
    IndentToken(*token, *next);
}

int TIndentUsesClause::GetDesiredIndent(const TToken& token) {
  int level = 2;
  if (token.Word == wUses || token.Word == wExports)
    level = 0;
  else if (token.TokenType == ttWord)
    level = 1;
  return IndentSettings().SpacesForIndentLevel(level);
}

}  // namespace plexor
