#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Obfuscate".
class TSetObfuscate : public TSetBase {
 public:
  TSetObfuscate() { SetSection("Obfuscate"); }

  bool Enabled = false;
  TCapitalisationType Caps = ctLower;
  bool RemoveComments = true;
  bool RemoveWhiteSpace = true;
  bool RemoveIndent = true;
  bool RebreakLines = true;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
