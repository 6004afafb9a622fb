/*
 * Sets the blanks before a colon to a configured number, which may be zero. GetIsEnabled loads the
 * six numbers, SpacesBefore picks one from the colon's context, and OnProcessToken applies it when
 * the colon is second in the buffer, with its gap or left neighbour first.
 */
#include "engine/processes/spacing/space_before_colon.h"

#include <string>

#include "base/engine_error.h"
#include "engine/log/log.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

TSpaceBeforeColon::TSpaceBeforeColon() {
  FormatFlags.Include(eAddSpace);
  FormatFlags.Include(eRemoveSpace);
}

bool TSpaceBeforeColon::GetIsEnabled() {
  if (!Settings) return false;
  const TSetSpaces& spaces = Settings->Spaces();
  var_ = spaces.SpacesBeforeColonVar;
  param_ = spaces.SpacesBeforeColonParam;
  fn_ = spaces.SpacesBeforeColonFn;
  class_ = spaces.SpacesBeforeColonClass;
  caseLabel_ = spaces.SpacesBeforeColonCaseLabel;
  label_ = spaces.SpacesBeforeColonLabel;
  return !Settings->Obfuscate().Enabled;
}

int TSpaceBeforeColon::SpacesBefore(const TToken& colon) {
  Assert(colon.TokenType == ttColon, "SpaceBeforeColon: SpacesBefore needs a colon");
  // The procedure section is asked first and outranks class and declaration context. In "function
  // F(A: Integer): Boolean" the first colon is in brackets and takes param_, the second takes fn_.
  switch (colon.ProcedureSection) {
    case psProcedureDefinition:
      return colon.RoundBracketLevel > 0 ? param_ : fn_;
    case psProcedureDeclarations:
      return var_;
    case psProcedureBody:
      return colon.AtCaseLevel ? caseLabel_ : label_;
    default:
      break;
  }
  // Has to precede the type section test, or fields of a class declared there would be counted as
  // variables or results.
  if (colon.ClassDefinitionSection != cdNotInClassDefinition) return class_;
  if (colon.DeclarationSection == dsConst || colon.DeclarationSection == dsVar) return var_;
  if (colon.DeclarationSection == dsType) {
    if (!colon.RHSEquals) return var_;
    return colon.RoundBracketLevel > 0 ? param_ : fn_;
  }
  if (Log) Log->LogError("No context for colon at " + FilePlace(colon) + ", using zero spaces");
  return 0;
}

void TSpaceBeforeColon::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttEOF) return;
  TToken* next = BufferTokens(0);
  if (next->TokenType == ttEOF) return;
  TToken* colon = BufferTokens(1);
  if (colon->TokenType != ttColon) return;

  const int n = SpacesBefore(*colon);
  if (n > 0) {
    if (next->TokenType == ttWhiteSpace) {
      // The whole blank is replaced, so with n = 1 a gap of three spaces shrinks to one.
      next->SourceCode = std::string(static_cast<std::size_t>(n), ' ');
    } else if (!MustStayTogether(next->SourceCode, colon->SourceCode)) {
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode = std::string(static_cast<std::size_t>(n), ' ');
      InsertTokenInBuffer(1, std::move(space));
    }
  } else if (next->TokenType == ttWhiteSpace) {
    // Here next is the blank itself, so token is the colon's left neighbour. One space stays if
    // the two would run together.
    if (WouldRunTogether(token->SourceCode, colon->SourceCode))
      next->SourceCode = " ";
    else
      RemoveBufferToken(0);
  }
}

}  // namespace plexor
