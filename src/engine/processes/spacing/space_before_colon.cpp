#include "engine/processes/spacing/space_before_colon.h"

#include <string>

#include "engine/framework/engine_error.h"
#include "engine/log/log.h"
#include "engine/processes/spacing/would_join.h"
#include "engine/settings/settings.h"

namespace plexor {

TSpaceBeforeColon::TSpaceBeforeColon() {
  FormatFlags.Include(eAddSpace);
  FormatFlags.Include(eRemoveSpace);
}

bool TSpaceBeforeColon::GetIsEnabled() { return Settings && !Settings->Obfuscate().Enabled; }

int TSpaceBeforeColon::SpacesBefore(const TToken& colon) {
  Assert(colon.TokenType == ttColon, "SpaceBeforeColon: SpacesBefore needs a colon");
  const TSetSpaces& spaces = Settings->Spaces();
  switch (colon.ProcedureSection) {
    case psProcedureDefinition:
      return colon.RoundBracketLevel > 0 ? spaces.SpacesBeforeColonParam
                                         : spaces.SpacesBeforeColonFn;
    case psProcedureDeclarations:
      return spaces.SpacesBeforeColonVar;
    case psProcedureBody:
      return colon.AtCaseLevel ? spaces.SpacesBeforeColonCaseLabel
                               : spaces.SpacesBeforeColonLabel;
    default:
      break;
  }
  if (colon.ClassDefinitionSection != cdNotInClassDefinition) return spaces.SpacesBeforeColonClass;
  if (colon.DeclarationSection == dsConst || colon.DeclarationSection == dsVar)
    return spaces.SpacesBeforeColonVar;
  if (colon.DeclarationSection == dsType) {
    if (!colon.RHSEquals) return spaces.SpacesBeforeColonVar;
    return colon.RoundBracketLevel > 0 ? spaces.SpacesBeforeColonParam
                                       : spaces.SpacesBeforeColonFn;
  }
  if (Log) Log->LogError("No context for colon at " + FilePlace(colon) + ", using zero spaces");
  return 0;
}

TokenPtr TSpaceBeforeColon::OnProcessToken(TokenPtr token) {
  if (token->TokenType == ttEOF) return token;
  TToken* next = BufferTokens(0);
  if (next->TokenType == ttEOF) return token;
  TToken* colon = BufferTokens(1);
  if (colon->TokenType != ttColon) return token;

  const int n = SpacesBefore(*colon);
  if (n > 0) {
    if (next->TokenType == ttWhiteSpace) {
      next->SourceCode = std::string(static_cast<std::size_t>(n), ' ');
    } else {
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode = std::string(static_cast<std::size_t>(n), ' ');
      InsertTokenInBuffer(1, std::move(space));
    }
  } else if (next->TokenType == ttWhiteSpace) {
    if (WouldJoin(token->TokenType, token->SourceCode, colon->TokenType, colon->SourceCode))
      next->SourceCode = " ";
    else
      RemoveBufferToken(0);
  }
  return token;
}

}  // namespace plexor
