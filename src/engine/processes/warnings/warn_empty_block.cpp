/*
 * Compares a block's opening word, inside a procedure body, with the next solid token, and reports
 * at that second token when it closes the block.
 */
#include "engine/processes/warnings/warn_empty_block.h"

namespace plexor {

void TWarnEmptyBlock::OnProcessToken(TokenPtr& token) {
  if (token->ProcedureSection != psProcedureBody) return;
  const TWord word = token->Word;
  if (word != wBegin && word != wTry && word != wExcept && word != wFinally) return;
  // Comments are skipped, so a block holding only comments is empty.
  TToken* next = FirstSolidToken();
  if (next->TokenType == ttEOF) return;
  if (word == wBegin && next->Word == wEnd) LogWarning(*next, "Empty begin..end block");
  // "try finally end" gives two warnings: one here at finally, and one when finally itself is
  // processed.
  if (word == wTry && (next->Word == wExcept || next->Word == wFinally))
    LogWarning(*next, "Empty try..." + next->SourceCode + " block");
  if ((word == wExcept || word == wFinally) && next->Word == wEnd)
    LogWarning(*next, "Empty " + token->SourceCode + "..end block");
}

}  // namespace plexor
