/*
 * Keeps a list of words in their preferred spelling: FixWord swaps a word for its listed form and
 * HasWord tells whether it is listed.
 */
#include "engine/settings/set_any_word_caps.h"

#include <iterator>
#include <string_view>

#include "engine/settings/built_in_words.h"
#include "engine/settings/settings_keys.h"

#include "base/text.h"

namespace plexor {

const TStringList& TSetAnyWordCaps::BuiltInWords() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const TStringList words(std::begin(kBuiltInWords), std::end(kBuiltInWords));
  return words;
}

const TStringList& TSetAnyWordCaps::SortedBuiltInWords() {
  static const TStringList words(kSortedBuiltInWords.begin(), kSortedBuiltInWords.end());
  return words;
}

void TSetAnyWordCaps::Read() {
  ReadSectionKeys(*this, BadValues);
  // The default list is sorted already.
  if (HasStoredSection()) StringListSort(Words);
}

void TSetAnyWordCaps::Write() {
  WriteSectionKeys(*this);
}

// The search does not stop at a match, so the last of several matching entries wins; a word
// without a match comes back unchanged.
std::string TSetAnyWordCaps::FixWord(const std::string& word) const {
  std::string result = word;
  for (const auto& entry : Words)
    if (SameText(entry, word)) result = entry;
  return result;
}

bool TSetAnyWordCaps::HasWord(const std::string& word) const {
  // The empty word is never reported as present, even if the list holds an empty entry.
  return !word.empty() && StringListIndexOf(Words, word) >= 0;
}

}  // namespace plexor
