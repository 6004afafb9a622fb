#include "engine/settings/set_uses.h"

namespace plexor {

void TSetUses::Read() {
  RemoveEnabled = ReadItem("RemoveEnabled", false);
  InsertInterfaceEnabled = ReadItem("InsertInterfaceEnabled", false);
  InsertImplementationEnabled = ReadItem("InsertImplementationEnabled", false);
  FindReplaceEnabled = ReadItem("FindReplaceEnabled", false);
  ReadItem("Remove", Remove);
  ReadItem("InsertInterface", InsertInterface);
  ReadItem("InsertImplementation", InsertImplementation);
  ReadItem("Find", Find);
  ReadItem("Replace", Replace);
}

void TSetUses::Write() {
  WriteItem("RemoveEnabled", RemoveEnabled);
  WriteItem("InsertInterfaceEnabled", InsertInterfaceEnabled);
  WriteItem("InsertImplementationEnabled", InsertImplementationEnabled);
  WriteItem("FindReplaceEnabled", FindReplaceEnabled);
  WriteItem("Remove", Remove);
  WriteItem("InsertInterface", InsertInterface);
  WriteItem("InsertImplementation", InsertImplementation);
  WriteItem("Find", Find);
  WriteItem("Replace", Replace);
}

std::string TSetUses::GetReplace() const {
  std::string out;
  for (size_t i = 0; i < Replace.size(); ++i) {
    if (i > 0) out += ", ";
    out += Replace[i];
  }
  return out;
}

}  // namespace plexor
