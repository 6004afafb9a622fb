#include "engine/settings/set_obfuscate.h"

namespace plexor {

void TSetObfuscate::Read() {
  Enabled = ReadItem("Enabled", false);
  Caps = ReadItem("Caps", ctLower);
  RemoveComments = ReadItem("RemoveComments", true);
  RemoveWhiteSpace = ReadItem("RemoveWhiteSpace", true);
  RemoveIndent = ReadItem("RemoveIndent", true);
  RebreakLines = ReadItem("RebreakLines", true);
}

void TSetObfuscate::Write() {
  WriteItem("Enabled", Enabled);
  WriteItem("Caps", Caps);
  WriteItem("RemoveComments", RemoveComments);
  WriteItem("RemoveWhiteSpace", RemoveWhiteSpace);
  WriteItem("RemoveIndent", RemoveIndent);
  WriteItem("RebreakLines", RebreakLines);
}

}  // namespace plexor
