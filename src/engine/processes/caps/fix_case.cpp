#include "engine/processes/caps/fix_case.h"

#include "engine/processes/caps/case_change.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TFixCase::GetIsEnabled() {
  return Settings->Obfuscate().Enabled && Settings->Obfuscate().Caps != ctLeaveAlone;
}

bool TFixCase::IsTokenInContext(const TToken& token) {
  // An escaped name ("&End") is spelt to match something outside: it keeps its case.
  return TextualTokens.Contains(token.TokenType) && !token.SourceCode.empty() &&
         token.SourceCode.front() != '&';
}

void TFixCase::OnProcessToken(TokenPtr& token) {
  FixCaps(token.get());
}

void TFixCase::FixCaps(TToken* token) {
  if (!token || PutUpWithCompilerBugs(*token)) return;
  ApplyCapitalisation(token->SourceCode, Settings->Obfuscate().Caps);
}

bool TFixCase::PutUpWithCompilerBugs(const TToken& token) const {
  // The host looks for a package's registration procedure by its exact spelling. "register"
  // is also a directive, so the word arrives typed as one.
  if ((token.TokenType == ttWord || token.TokenType == ttReservedWordDirective) &&
      token.SourceCode == "Register" && token.ProcedureSection == psProcedureDefinition)
    return true;
  // The ancestor and interfaces in a class heading keep their case.
  return token.TokenType == ttWord && token.ClassDefinitionSection == cdHeritage &&
         token.StructuredType == stClass;
}

}  // namespace plexor
