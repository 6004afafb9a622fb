/*
 * Holds the options of section "Spaces" with their defaults: tab conversion, spacing, and the
 * spaces before a colon. Each kind of colon has a count of its own, and all of these start at 0.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Spaces".
class TSetSpaces : public TSetBase {
 public:
  TSetSpaces() { SetSection("Spaces"); }

  bool TabsToSpaces = true;
  bool SpacesToTabs = false;
  int SpacesForTab = 2;
  int SpacesPerTab = 2;
  bool FixSpacing = true;
  bool SpaceBeforeClassHeritage = false;
  int SpacesBeforeColonVar = 0;
  int SpacesBeforeColonParam = 0;
  int SpacesBeforeColonFn = 0;
  int SpacesBeforeColonClass = 0;
  int SpacesBeforeColonCaseLabel = 0;
  int SpacesBeforeColonLabel = 0;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
