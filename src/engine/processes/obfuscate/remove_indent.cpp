/*
 * From each line break, removes the white-space tokens that follow until another kind of token, or
 * one to be left alone, comes up.
 */
#include "engine/processes/obfuscate/remove_indent.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TRemoveIndent::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RemoveIndent;
}

void TRemoveIndent::OnProcessToken(TokenPtr& /*token*/) {
  for (;;) {
    TToken* next = BufferTokens(0);
    if (next->TokenType != ttWhiteSpace || IsLeftAlone(*this, *next)) break;
    RemoveBufferToken(0);
  }
}

}  // namespace plexor
