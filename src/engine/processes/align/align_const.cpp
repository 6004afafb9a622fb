/*
 * Supplies the tests that let the inherited block scan find and pad the "=" of constants,
 * optionally in the interface section only.
 */
#include "engine/processes/align/align_const.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TAlignConst::GetIsEnabled() { return !Settings->Obfuscate().Enabled && Settings->Align().AlignConst; }

bool TAlignConst::IsTokenInContext(const TToken& token) {
  return token.DeclarationSection == dsConst && InterfaceRuleHolds(token);
}

bool TAlignConst::TokenEndsStatement(const TToken& token) {
  // Outside the const section every token ends a statement, so a block cannot run on into later
  // declarations.
  if (token.DeclarationSection != dsConst) return true;
  return token.TokenType == ttReservedWord || token.TokenType == ttSemiColon || token.TokenType == ttEOF ||
         ReturnEndsStatement(token);
}

bool TAlignConst::TokenIsAligned(const TToken& token) { return token.Word == wEquals; }

}  // namespace plexor
