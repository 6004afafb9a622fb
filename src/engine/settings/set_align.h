/*
 * Holds the options of section "Align". The initial values here are the defaults and apply until
 * Read is called.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Align".
class TSetAlign : public TSetBase {
 public:
  TSetAlign() { SetSection("Align"); }

  bool AlignAssign = false;
  bool AlignConst = false;
  bool AlignTypedef = false;
  bool AlignVars = false;
  int MinColumn = 2;
  int MaxColumn = 60;
  int MaxVariance = 10;
  bool InterfaceOnly = false;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
