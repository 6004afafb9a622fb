/*
 * Swaps each word token found in the Replace list for its paired text and counts the swaps. The
 * count restarts with every run and is logged at the end if it is above zero.
 */
#include "engine/processes/transform/replace.h"

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor {

TReplace::TReplace() {
  FormatFlags.Include(eFindReplace);
  ContextTypes = {ttWord};
}

void TReplace::OnRunStart() {
  TTokenProcessor::OnRunStart();
  ChangeCount = 0;
}

void TReplace::FinalSummary() {
  TTokenProcessor::FinalSummary();
  if (ChangeCount > 0 && Log)
    Log->LogMessage("Replace: " + std::to_string(ChangeCount) + " changes were made");
}

bool TReplace::GetIsEnabled() {
  return Settings && !Settings->Obfuscate().Enabled && Settings->Replace().Enabled;
}

// Reads Settings without a null test, so call it only after GetIsEnabled has returned true.
void TReplace::FixToken(TToken* token) {
  if (!token || token->SourceCode.empty()) return;
  const TSetReplace& words = Settings->Replace();
  if (!words.HasWord(token->SourceCode)) return;
  // Counted even when the replacement reads the same as the word it replaces.
  token->SourceCode = words.Replace(token->SourceCode);
  ++ChangeCount;
}

void TReplace::OnProcessToken(TokenPtr& token) {
  FixToken(token.get());
}

}  // namespace plexor
