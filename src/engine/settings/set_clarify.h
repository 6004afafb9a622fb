/*
 * Holds the two switches of section "Clarify", of which only Warnings starts on.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Clarify".
class TSetClarify : public TSetBase {
 public:
  TSetClarify() { SetSection("Clarify"); }

  bool OnceOffs = false;
  bool Warnings = true;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
