#include "engine/processes/transform/specific_word_caps.h"

#include "engine/log/log.h"
#include "engine/processes/caps/declared_name.h"
#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {

TSpecificWordCaps::TSpecificWordCaps() {
  FormatFlags.Include(eCapsSpecificWord);
  ContextTypes = TextualTokens;
}

void TSpecificWordCaps::OnRunStart() {
  TTokenProcessor::OnRunStart();
  ChangeCount = 0;
  LastChange.clear();
  Lookup.clear();
  Lengths = 0;
  if (!Settings) return;
  for (const auto& entry : Settings->SpecificWordCaps().Words)
    if (!entry.empty()) Lookup[AsciiLowerCase(entry)] = entry;
  for (const auto& entry : Lookup) Lengths |= std::uint64_t{1} << (entry.first.size() < 63 ? entry.first.size() : 63);
}

void TSpecificWordCaps::FinalSummary() {
  TTokenProcessor::FinalSummary();
  if (ChangeCount == 0 || !Log) return;
  const std::string detail = ChangeCount == 1
                                 ? "One change was made: " + LastChange
                                 : std::to_string(ChangeCount) + " changes were made";
  Log->LogMessage("Specific word caps: " + detail);
}

bool TSpecificWordCaps::GetIsEnabled() {
  return Settings && !Settings->Obfuscate().Enabled && Settings->SpecificWordCaps().Enabled;
}

bool TSpecificWordCaps::IsTokenInContext(const TToken& token) {
  const std::size_t n = token.SourceCode.size();
  return ((Lengths >> (n < 63 ? n : 63)) & 1u) != 0;
}

bool TSpecificWordCaps::Excluded(const TToken& token) const {
  if (token.IsDirective() || IsDeclaredNameByContext(token)) return true;
  // A built-in type naming a variable's type keeps the case the capitalisation gave it.
  return token.TokenType == ttBuiltInType && token.DeclarationSection == dsVar && token.RHSColon;
}

void TSpecificWordCaps::OnProcessToken(TokenPtr& token) {
  if (token->SourceCode.empty() || Excluded(*token)) return;
  // Lower-cased on the stack: words are short, and an allocation per word shows.
  const std::string& text = token->SourceCode;
  char small[64];
  std::string large;
  std::string_view key;
  if (text.size() <= sizeof small) {
    for (std::size_t i = 0; i < text.size(); ++i) small[i] = AsciiLower(text[i]);
    key = std::string_view(small, text.size());
  } else {
    large = AsciiLowerCase(text);
    key = large;
  }
  const auto found = Lookup.find(key);
  if (found == Lookup.end()) return;
  const std::string& fixed = found->second;
  if (fixed != token->SourceCode) {
    LastChange = token->SourceCode + " - " + fixed;
    token->SourceCode = fixed;
    ++ChangeCount;
  }
}

}  // namespace plexor
