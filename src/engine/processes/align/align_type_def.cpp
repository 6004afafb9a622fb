/*
 * Supplies the tests for aligning the "=" of type declarations, starting blocks only outside class
 * definitions.
 */
#include "engine/processes/align/align_type_def.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TAlignTypeDef::GetIsEnabled() { return !Settings->Obfuscate().Enabled && Settings->Align().AlignTypedef; }

bool TAlignTypeDef::IsTokenInContext(const TToken& token) {
  return token.DeclarationSection == dsType && token.ClassDefinitionSection == cdNotInClassDefinition &&
         InterfaceRuleHolds(token);
}

bool TAlignTypeDef::TokenEndsStatement(const TToken& token) {
  if (token.DeclarationSection != dsType) return true;
  // Unlike in TAlignConst, a reserved word does not end the statement, since the type after "="
  // may begin with one, such as record.
  return token.TokenType == ttSemiColon || token.TokenType == ttEOF || ReturnEndsStatement(token);
}

bool TAlignTypeDef::TokenIsAligned(const TToken& token) { return token.Word == wEquals; }

}  // namespace plexor
