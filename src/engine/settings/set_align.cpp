#include "engine/settings/set_align.h"

namespace plexor {

void TSetAlign::Read() {
  AlignAssign = ReadItem("AlignAssign", false);
  AlignConst = ReadItem("AlignConst", false);
  AlignTypedef = ReadItem("AlignTypedef", false);
  AlignVars = ReadItem("AlignVars", false);
  MinColumn = ReadItem("MinColumn", 2);
  MaxColumn = ReadItem("MaxColumn", 60);
  MaxVariance = ReadItem("MaxVariance", 10);
  InterfaceOnly = ReadItem("InterfaceOnly", false);
}

void TSetAlign::Write() {
  WriteItem("AlignAssign", AlignAssign);
  WriteItem("AlignConst", AlignConst);
  WriteItem("AlignTypedef", AlignTypedef);
  WriteItem("AlignVars", AlignVars);
  WriteItem("MinColumn", MinColumn);
  WriteItem("MaxColumn", MaxColumn);
  WriteItem("MaxVariance", MaxVariance);
  WriteItem("InterfaceOnly", InterfaceOnly);
}

}  // namespace plexor
