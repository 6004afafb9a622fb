#include "engine/settings/set_spaces.h"

namespace plexor {

void TSetSpaces::Read() {
  TabsToSpaces = ReadItem("TabsToSpaces", true);
  SpacesToTabs = ReadItem("SpacesToTabs", false);
  SpacesForTab = ReadItem("SpacesForTab", 2);
  SpacesPerTab = ReadItem("SpacesPerTab", 2);
  FixSpacing = ReadItem("FixSpacing", true);
  SpaceBeforeClassHeritage = ReadItem("SpaceBeforeClassHeritage", false);
  SpacesBeforeColonVar = ReadItem("SpacesBeforeColonVar", 0);
  SpacesBeforeColonParam = ReadItem("SpacesBeforeColonParam", 0);
  SpacesBeforeColonFn = ReadItem("SpacesBeforeColonFn", 0);
  SpacesBeforeColonClass = ReadItem("SpacesBeforeColonClass", 0);
  SpacesBeforeColonCaseLabel = ReadItem("SpacesBeforeColonCaseLabel", 0);
  SpacesBeforeColonLabel = ReadItem("SpacesBeforeColonLabel", 0);
}

void TSetSpaces::Write() {
  WriteItem("TabsToSpaces", TabsToSpaces);
  WriteItem("SpacesToTabs", SpacesToTabs);
  WriteItem("SpacesForTab", SpacesForTab);
  WriteItem("SpacesPerTab", SpacesPerTab);
  WriteItem("FixSpacing", FixSpacing);
  WriteItem("SpaceBeforeClassHeritage", SpaceBeforeClassHeritage);
  WriteItem("SpacesBeforeColonVar", SpacesBeforeColonVar);
  WriteItem("SpacesBeforeColonParam", SpacesBeforeColonParam);
  WriteItem("SpacesBeforeColonFn", SpacesBeforeColonFn);
  WriteItem("SpacesBeforeColonClass", SpacesBeforeColonClass);
  WriteItem("SpacesBeforeColonCaseLabel", SpacesBeforeColonCaseLabel);
  WriteItem("SpacesBeforeColonLabel", SpacesBeforeColonLabel);
}

}  // namespace plexor
