#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "SpecificWordCaps".
class TSetAnyWordCaps : public TSetBase {
 public:
  TSetAnyWordCaps() { SetSection("SpecificWordCaps"); }

  bool Enabled = true;
  TStringList Words;

  void Read() override;
  void Write() override;
  std::string FixWord(const std::string& word) const;
  bool HasWord(const std::string& word) const;
  static const TStringList& BuiltInWords();
  // BuiltInWords as StringListSort orders them: the default of Words.
  static const TStringList& SortedBuiltInWords();
};

}  // namespace plexor
