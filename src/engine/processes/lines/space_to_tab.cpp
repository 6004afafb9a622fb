/*
 * Packs spaces into tabs; GetIsEnabled stores the width, from which each file's first token builds
 * the search text.
 */
#include "engine/processes/lines/space_to_tab.h"

#include "engine/processes/lines/replace_all.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TSpaceToTab::GetIsEnabled() {
  if (!Settings) return false;
  spacesForTab_ = Settings->Spaces().SpacesForTab;
  return !Settings->Obfuscate().Enabled && Settings->Spaces().SpacesToTabs;
}

void TSpaceToTab::OnFileStart() {
  TTokenProcessor::OnFileStart();
  haveSpaces_ = false;
  spaces_.clear();
}

void TSpaceToTab::OnProcessToken(TokenPtr& token) {
  if (!haveSpaces_) {
    spaces_.assign(spacesForTab_ > 0 ? static_cast<std::size_t>(spacesForTab_) : 0, ' ');
    haveSpaces_ = true;
  }
  // With a width of 2, five spaces become two tabs and one space; a width of 0 changes nothing.
  token->SourceCode = ReplaceAll(token->SourceCode, spaces_, "\t");
}

}  // namespace plexor
