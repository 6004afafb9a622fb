#include "engine/processes/transform/specific_word_caps.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "engine/log/log.h"
#include "engine/processes/caps/declared_name.h"
#include "engine/settings/built_in_words.h"
#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {

namespace {

constexpr char LowerLetter(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

constexpr std::size_t kBuiltInLetters = [] {
  std::size_t n = 0;
  for (std::string_view w : kSortedBuiltInWords) n += w.size();
  return n;
}();

// The built-in words lower-cased, one after the other in their sorted order.
constexpr auto kBuiltInLower = [] {
  std::array<char, kBuiltInLetters> letters{};
  std::size_t k = 0;
  for (std::string_view w : kSortedBuiltInWords)
    for (char c : w) letters[k++] = LowerLetter(c);
  return letters;
}();

// By length, then by the lower-cased word.
constexpr bool Less(const TListedWord& a, const TListedWord& b) {
  return a.lower.size() != b.lower.size() ? a.lower.size() < b.lower.size() : a.lower < b.lower;
}

constexpr std::uint64_t LengthBit(std::size_t n) { return std::uint64_t{1} << (n < 63 ? n : 63); }

// The look-up of the default list, as OnRunStart would build it from the sorted built-in words.
struct TBuiltInLookup {
  std::array<TListedWord, std::size(kSortedBuiltInWords)> entries{};
  std::size_t size = 0;
  std::uint64_t lengths = 0;
};

constexpr TBuiltInLookup kBuiltInLookup = [] {
  TBuiltInLookup table;
  std::size_t offset = 0;
  for (std::string_view word : kSortedBuiltInWords) {
    const TListedWord entry{std::string_view(kBuiltInLower.data() + offset, word.size()), word};
    offset += word.size();
    std::size_t i = 0;
    while (i < table.size && Less(table.entries[i], entry)) ++i;
    if (i < table.size && table.entries[i].lower == entry.lower) {
      table.entries[i].spelling = word;  // the later of equal words wins
      continue;
    }
    for (std::size_t j = table.size; j > i; --j) table.entries[j] = table.entries[j - 1];
    table.entries[i] = entry;
    ++table.size;
    table.lengths |= LengthBit(word.size());
  }
  return table;
}();

}  // namespace

TSpecificWordCaps::TSpecificWordCaps() {
  FormatFlags.Include(eCapsSpecificWord);
  ContextTypes = TextualTokens;
}

void TSpecificWordCaps::OnRunStart() {
  TTokenProcessor::OnRunStart();
  ChangeCount = 0;
  LastChange.clear();
  Lookup = {};
  OwnLookup.clear();
  OwnText.clear();
  Lengths = 0;
  if (!Settings) return;
  const TStringList& words = Settings->SpecificWordCaps().Words;
  if (std::equal(words.begin(), words.end(), kSortedBuiltInWords.begin(), kSortedBuiltInWords.end())) {
    Lookup = std::span<const TListedWord>(kBuiltInLookup.entries.data(), kBuiltInLookup.size);
    Lengths = kBuiltInLookup.lengths;
    return;
  }
  // Copies, so that the look-up stays as the run started whatever becomes of the settings.
  OwnText.reserve(2 * words.size());  // never moved once the views below are taken
  OwnLookup.reserve(words.size());
  for (const auto& entry : words) {
    if (entry.empty()) continue;
    OwnText.push_back(AsciiLowerCase(entry));
    OwnText.push_back(entry);
    OwnLookup.push_back({OwnText[OwnText.size() - 2], OwnText.back()});
  }
  // Equal words stay in list order, so the last of each run is the one that wins.
  std::stable_sort(OwnLookup.begin(), OwnLookup.end(), Less);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < OwnLookup.size(); ++i) {
    if (i + 1 < OwnLookup.size() && OwnLookup[i + 1].lower == OwnLookup[i].lower) continue;
    OwnLookup[kept++] = OwnLookup[i];
    Lengths |= LengthBit(OwnLookup[i].lower.size());
  }
  OwnLookup.resize(kept);
  Lookup = OwnLookup;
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
  const TListedWord probe{key, {}};
  const auto found = std::lower_bound(Lookup.begin(), Lookup.end(), probe, Less);
  if (found == Lookup.end() || found->lower != key) return;
  const std::string_view fixed = found->spelling;
  if (fixed != token->SourceCode) {
    LastChange = token->SourceCode + " - " + std::string(fixed);
    token->SourceCode = fixed;
    ++ChangeCount;
  }
}

}  // namespace plexor
