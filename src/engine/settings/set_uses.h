/*
 * Holds the options of section "Uses": lists for removing, inserting, and finding and replacing,
 * with the switches that go with them. All switches start off and all lists empty.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Uses".
class TSetUses : public TSetBase {
 public:
  TSetUses() { SetSection("Uses"); }

  bool RemoveEnabled = false;
  bool InsertInterfaceEnabled = false;
  bool InsertImplementationEnabled = false;
  bool FindReplaceEnabled = false;
  TStringList Remove;
  TStringList InsertInterface;
  TStringList InsertImplementation;
  TStringList Find;
  TStringList Replace;

  void Read() override;
  void Write() override;
  std::string GetReplace() const;
};

}  // namespace plexor
