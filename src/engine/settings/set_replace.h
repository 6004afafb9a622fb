#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Replace".
class TSetReplace : public TSetBase {
 public:
  TSetReplace() { SetSection("Replace"); }

  bool Enabled = false;
  TStringList Words;

  void Read() override;
  void Write() override;
  // Derived from Words by SplitWords: find words and their replacements at the same positions.
  TStringList FindWords;
  TStringList ReplaceWords;
  static void SplitWord(const std::string& entry, std::string& findWord, std::string& replaceWord);
  void SplitWords();
  std::string Replace(const std::string& word) const;
  bool HasWord(const std::string& word) const;
};

}  // namespace plexor
