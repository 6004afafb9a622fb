/*
 * Gives line breaks the style chosen in the settings. GetIsEnabled stores that style as a side
 * effect, so it has to run before the first token.
 */
#include "engine/processes/lines/return_chars.h"

#include "engine/processes/lines/replace_all.h"
#include "engine/settings/settings.h"

namespace plexor {

bool TReturnCharsProcess::GetIsEnabled() {
  if (!Settings) return false;
  returnChars_ = Settings->Returns().ReturnChars;
  return !Settings->Obfuscate().Enabled && returnChars_ != rcLeaveAsIs;
}

void TReturnCharsProcess::OnProcessToken(TokenPtr& token) {
  switch (returnChars_) {
    case rcLinefeed:
      token->SourceCode = ReplaceAll(token->SourceCode, "\r\n", "\n");
      break;
    case rcCrLf:
      // Only a token that is exactly one character matches, so a pair is not doubled.
      if (token->SourceCode == "\n" || token->SourceCode == "\r") token->SourceCode = "\r\n";
      break;
    default:
      break;
  }
}

}  // namespace plexor
