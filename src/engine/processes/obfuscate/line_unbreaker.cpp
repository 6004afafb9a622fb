#include "engine/processes/obfuscate/line_unbreaker.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TLineUnbreaker::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RebreakLines;
}

TokenPtr TLineUnbreaker::OnProcessToken(TokenPtr token) {
  TToken* next = BufferTokens(0);
  if (next->TokenType != ttReturn || IsLeftAlone(*this, *next)) return token;
  if (token->TokenType == ttComment && token->CommentStyle == eDoubleSlash) return token;
  TToken* after = BufferTokens(1);
  if (after->TokenType == ttWhiteSpace || token->TokenType == ttWhiteSpace) {
    RemoveBufferToken(0);
  } else {
    next->TokenType = ttWhiteSpace;
    next->SourceCode = " ";
  }
  return token;
}

}  // namespace plexor
