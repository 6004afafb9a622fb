#include "engine/processes/indent/token_bare_indent.h"

namespace plexor {

void TTokenBareIndent::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  StartNestingLevel = 0;
}

bool TTokenBareIndent::IsTokenInContext(const TToken& token) {
  return token.ProcedureSection == psProcedureBody;
}

void TTokenBareIndent::OnProcessToken(TokenPtr& token) {
  if (BareStatementStart(*token)) {
    const int n = BareStatementEnd(*token);
    for (int i = 0; i <= n; ++i) {
      TToken* t = BufferTokens(i);
      t->SetBareNestingLevel(t->BareNestingLevel + 1);
    }
  }
  ProcessFromIndex = token->TokenIndex + 1;
}

// Two solid tokens are enough to see the "do" of an exception handler ("on E: Exception do").
bool TTokenBareIndent::HasDo() {
  int solidSeen = 0;
  for (int i = 0;; ++i) {
    const TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF) return false;
    if (!t->IsSolid()) continue;
    if (t->Word == wDo) return true;
    if (++solidSeen >= 2) return false;
  }
}

bool TTokenBareIndent::IsCaseColon(const TToken& token) {
  // Not the colon of an inline declaration: "for var I: Integer := 0 to 9 do".
  return token.TokenType == ttColon && token.ProcedureSection == psProcedureBody &&
         token.DeclarationSection == dsNotInDeclaration && token.RoundBracketLevel <= 0 && !HasDo();
}

bool TTokenBareIndent::BareStatementStart(const TToken& token) {
  if (token.ProcedureSection != psProcedureBody) return false;
  if (token.Word != wDo && token.Word != wElse && token.Word != wThen && !IsCaseColon(token))
    return false;
  const TToken* next = FirstSolidToken();
  if (next->Word == wBegin) return false;
  // "else if" chains stay at the level of the first "if".
  if (token.Word == wElse && next->Word == wIf) return false;
  return true;
}

int TTokenBareIndent::BareStatementEnd(const TToken& token) {
  const bool isCaseLabel = token.TokenType == ttColon;
  // An "else" inside the statement may belong to an "if" of the statement itself; this
  // holds for "do" as well as for "then" and "else" ("while a do if b then x else y;").
  const bool trackIfs = !isCaseLabel;
  StartNestingLevel = BufferTokens(0)->GetNestingLevel();
  int ifCount = 0;
  int i = 0;
  for (;;) {
    const TToken* tok = BufferTokens(i);
    ++i;
    if (tok->TokenType == ttEOF) break;
    const int level = tok->GetNestingLevel();
    if (trackIfs) {
      if (level == StartNestingLevel && tok->Word == wIf) ++ifCount;
      if (level <= StartNestingLevel && tok->TokenType == ttSemiColon) ifCount = 0;
    }
    const bool endWord = tok->Word == wEnd || (!isCaseLabel && tok->Word == wElse);
    if ((tok->TokenType == ttSemiColon || endWord) && level <= StartNestingLevel && ifCount <= 0)
      break;
    if (trackIfs && tok->Word == wElse && level == StartNestingLevel && ifCount > 0) --ifCount;
    if (tok->ProcedureSection == psNotInProcedure) break;
  }
  return i - 2;
}

}  // namespace plexor
