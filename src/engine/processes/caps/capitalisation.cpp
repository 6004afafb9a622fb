#include "engine/processes/caps/capitalisation.h"

#include "engine/processes/caps/case_change.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TCapitalisation::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Capitalisation().Enabled;
}

void TCapitalisation::OnProcessToken(TokenPtr& token) {
  const TSetCaps& caps = Settings->Capitalisation();
  switch (token->TokenType) {
    case ttReservedWord:
      FixCaps(token.get(), caps.ReservedWords);
      break;
    case ttReservedWordDirective:
      // A directive word used as a name (a variable called read) keeps its case.
      if (token->IsDirective()) FixCaps(token.get(), caps.Directives);
      break;
    case ttBuiltInConstant:
      FixCaps(token.get(), caps.Constants);
      break;
    case ttBuiltInType:
      FixCaps(token.get(), caps.Types);
      break;
    case ttOperator:
      FixCaps(token.get(), caps.Operators);
      break;
    default:
      break;
  }
}

void TCapitalisation::FixCaps(TToken* token, TCapitalisationType caps) {
  if (!token || token->SourceCode.empty()) return;
  ApplyCapitalisation(token->SourceCode, caps);
}

}  // namespace plexor
