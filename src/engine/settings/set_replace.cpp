/*
 * Replaces whole words by a list of "find;replacement" entries. Words is the source, and
 * SplitWords turns it into two parallel lists that Replace and HasWord search. After a change to
 * Words, SplitWords or Write must be called before lookups see it.
 */
#include "engine/settings/set_replace.h"

#include "base/text.h"
#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetReplace::Read() {
  ReadSectionKeys(*this, BadValues);
  SplitWords();
}

void TSetReplace::Write() {
  WriteSectionKeys(*this);
  SplitWords();
}

void TSetReplace::SplitWord(const std::string& entry, std::string& findWord, std::string& replaceWord) {
  findWord.clear();
  replaceWord.clear();
  size_t semi = entry.find(';');
  // Both parts stay empty without a semicolon, which makes SplitWords skip the entry.
  if (semi == std::string::npos) return;
  // Only the first semicolon splits, so "a;b;c" gives "a" and "b;c".
  findWord = std::string(Trim(entry.substr(0, semi)));
  replaceWord = std::string(Trim(entry.substr(semi + 1)));
}

void TSetReplace::SplitWords() {
  FindWords.clear();
  ReplaceWords.clear();
  for (const auto& entry : Words) {
    std::string find, replace;
    SplitWord(entry, find, replace);
    // Skipping the whole pair keeps the positions in both lists equal, which Replace needs when it
    // uses one index for both.
    if (find.empty() || replace.empty()) continue;
    FindWords.push_back(std::move(find));
    ReplaceWords.push_back(std::move(replace));
  }
}

std::string TSetReplace::Replace(const std::string& word) const {
  if (FindWords.empty()) return word;
  int i = StringListIndexOf(FindWords, word);
  return i < 0 ? word : ReplaceWords[static_cast<size_t>(i)];
}

bool TSetReplace::HasWord(const std::string& word) const { return StringListIndexOf(FindWords, word) >= 0; }

}  // namespace plexor
