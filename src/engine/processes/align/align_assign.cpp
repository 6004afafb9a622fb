#include "engine/processes/align/align_assign.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TAlignAssign::GetIsEnabled() { return !Settings->Obfuscate().Enabled && Settings->Align().AlignAssign; }

bool TAlignAssign::IsTokenInContext(const TToken& token) { return token.ProcedureSection == psProcedureBody; }

bool TAlignAssign::TokenEndsStatement(const TToken& token) {
  if (token.ProcedureSection != psProcedureBody) return true;
  return token.TokenType == ttReservedWord || token.TokenType == ttSemiColon || token.TokenType == ttEOF ||
         ReturnEndsStatement(token);
}

// Only assignments at the nesting level of the first one seen line up together.
bool TAlignAssign::TokenIsAligned(const TToken& token) {
  if (token.TokenType != ttAssign) return false;
  // This test also records state: if the first ":=" after a reset is at level 2, one at level 3 is
  // refused until the next ResetState.
  if (AssignNestingLevel < 0) AssignNestingLevel = token.GetNestingLevel();
  return token.GetNestingLevel() == AssignNestingLevel;
}

}  // namespace plexor
