#include "engine/processes/lines/tab_to_space.h"

#include "engine/processes/lines/replace_all.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TTabToSpace::GetIsEnabled() {
  if (!Settings) return false;
  spacesPerTab_ = Settings->Spaces().SpacesPerTab;
  return !Settings->Obfuscate().Enabled && Settings->Spaces().TabsToSpaces;
}

void TTabToSpace::OnFileStart() {
  TTokenProcessor::OnFileStart();
  haveSpaces_ = false;
  spaces_.clear();
}

void TTabToSpace::OnProcessToken(TokenPtr& token) {
  if (!haveSpaces_) {
    spaces_.assign(spacesPerTab_ > 0 ? static_cast<std::size_t>(spacesPerTab_) : 0, ' ');
    haveSpaces_ = true;
  }
  if (token->SourceCode.find('\t') == std::string::npos) return;
  const bool hadText = !token->SourceCode.empty();
  token->SourceCode = ReplaceAll(token->SourceCode, "\t", spaces_);
  // With no spaces per tab a blank of tabs alone would vanish and let its neighbours touch.
  if (hadText && token->SourceCode.empty()) token->SourceCode = " ";
}

}  // namespace plexor
