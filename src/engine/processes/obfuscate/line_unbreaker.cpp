/*
 * Joins lines by looking ahead from each token and removing the line break behind it or turning it
 * into a space. ProcessToken tracks unclosed strings and OnProcessToken obeys that state.
 */
#include "engine/processes/obfuscate/line_unbreaker.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TLineUnbreaker::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RebreakLines;
}

void TLineUnbreaker::OnProcessToken(TokenPtr& token) {
  // A "//" comment needs the line break that ends it.
  if (token->TokenType == ttComment && token->CommentStyle == eDoubleSlash) return;
  if (openString_) return;
  // Every line break of a run goes, so blank lines leave nothing behind.
  for (;;) {
    TToken* next = BufferTokens(0);
    if (next->TokenType != ttReturn || IsLeftAlone(*this, *next)) break;
    TToken* after = BufferTokens(1);
    // White space on either side already separates the tokens, so the line break can go without a
    // replacement.
    if (after->TokenType == ttWhiteSpace || token->TokenType == ttWhiteSpace) {
      RemoveBufferToken(0);
      continue;
    }
    // Changed in place, the line break becomes white space, which absorbs further line breaks when
    // its own turn comes.
    next->TokenType = ttWhiteSpace;
    next->SourceCode.assign(1, ' ');
    break;
  }
}

void TLineUnbreaker::ProcessToken(TokenPtr& token) {
  if (token->TokenType == ttReturn)
    openString_ = false;
  else if (token->TokenType == ttLiteralString && IsOpenString(token->SourceCode))
    openString_ = true;
  // The state is set before this call, so an unclosed string already protects its own line break.
  TBufferedTokenProcessor::ProcessToken(token);
}

void TLineUnbreaker::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  openString_ = false;
}

}  // namespace plexor
