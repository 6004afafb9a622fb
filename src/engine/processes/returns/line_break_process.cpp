/*
 * Look-ahead over the token buffer, shared by the processes that add or remove line breaks. RunEnd
 * measures the run of blanks and returns ahead through TokenFrom, and KeepOneReturnOfRun then
 * thins that run.
 */
#include "engine/processes/returns/line_break_process.h"

#include <string>

#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TLineBreakProcess::Clarifying() {
  if (!Settings) throw EngineError(std::string("No settings in ") + ClassName());  // text only on failure
  return !Settings->Obfuscate().Enabled;
}

TSetReturns& TLineBreakProcess::ReturnsSettings() {
  if (!Settings) throw EngineError(std::string("No settings in ") + ClassName());  // text only on failure
  return Settings->Returns();
}

TToken* TLineBreakProcess::TokenFrom(int start, const TTokenTypeSet& skip, int* at) {
  // No bound is needed: the end-of-file token stops the loop, even before `start` or when `skip`
  // holds its type.
  for (int i = 0;; ++i) {
    TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF || (i >= start && !skip.Contains(t->TokenType))) {
      if (at) *at = i;
      return t;
    }
  }
}

int TLineBreakProcess::RunEnd() {
  int end = 0;
  TokenFrom(0, TTokenTypeSet{ttReturn, ttWhiteSpace}, &end);
  return end;
}

void TLineBreakProcess::KeepOneReturnOfRun() {
  bool kept = false;
  // Walking backwards keeps the lower indexes valid after a removal. With return, blank, return,
  // word, RunEnd is 3: the return at 2 stays, the one at 0 goes.
  for (int i = RunEnd() - 1; i >= 0; --i) {
    const TToken& t = *Buffer[static_cast<std::size_t>(i)];
    if (t.TokenType != ttReturn) continue;
    if (!kept)
      kept = true;  // the one nearest the next token stays
    else if (MayRemoveReturn(t))
      RemoveBufferToken(i);
  }
}

}  // namespace plexor
