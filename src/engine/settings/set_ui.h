/*
 * Holds the single option of section "UI", a text that starts empty.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "UI".
class TSetUi : public TSetBase {
 public:
  TSetUi() { SetSection("UI"); }

  std::string LastSettingsPage = "";

  void Read() override;
  void Write() override;

};

}  // namespace plexor
