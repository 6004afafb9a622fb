/*
 * Cuts each white-space token to one space and never to nothing, so its neighbours stay apart.
 * Adjacent white-space tokens are not merged.
 */
#include "engine/processes/obfuscate/white_space_eater.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TWhiteSpaceEater::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RemoveWhiteSpace;
}

bool TWhiteSpaceEater::IsTokenInContext(const TToken& token) {
  return token.TokenType == ttWhiteSpace;
}

void TWhiteSpaceEater::OnProcessToken(TokenPtr& token) {
  token->SourceCode.assign(1, ' ');
}

}  // namespace plexor
