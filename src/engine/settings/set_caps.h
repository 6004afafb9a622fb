/*
 * Holds the options of section "Capitalisation": one switch, and a separate style for each kind of
 * word, which starts as ctLower. The constructor sets the section name, so only the store must
 * still be supplied before Read.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Capitalisation".
class TSetCaps : public TSetBase {
 public:
  TSetCaps() { SetSection("Capitalisation"); }

  bool Enabled = true;
  TCapitalisationType ReservedWords = ctLower;
  TCapitalisationType Operators = ctLower;
  TCapitalisationType Directives = ctLower;
  TCapitalisationType Constants = ctLower;
  TCapitalisationType Types = ctLower;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
