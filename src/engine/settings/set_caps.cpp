#include "engine/settings/set_caps.h"

namespace plexor {

void TSetCaps::Read() {
  Enabled = ReadItem("Enabled", true);
  ReservedWords = ReadItem("ReservedWords", ctLower);
  Operators = ReadItem("Operators", ctLower);
  Directives = ReadItem("Directives", ctLower);
  Constants = ReadItem("Constants", ctLower);
  Types = ReadItem("Types", ctLower);
}

void TSetCaps::Write() {
  WriteItem("Enabled", Enabled);
  WriteItem("ReservedWords", ReservedWords);
  WriteItem("Operators", Operators);
  WriteItem("Directives", Directives);
  WriteItem("Constants", Constants);
  WriteItem("Types", Types);
}

}  // namespace plexor
