#include "engine/settings/set_clarify.h"

namespace plexor {

void TSetClarify::Read() {
  OnceOffs = ReadItem("OnceOffs", false);
  Warnings = ReadItem("Warnings", true);
}

void TSetClarify::Write() {
  WriteItem("OnceOffs", OnceOffs);
  WriteItem("Warnings", Warnings);
}

}  // namespace plexor
