#include "engine/settings/set_indent.h"

#include <climits>

namespace plexor {

void TSetIndent::Read() {
  IndentationSpaces = ReadItem("IndentationSpaces", 2);
  FirstLevelIndent = ReadItem("FirstLevelIndent", 2);
  HasFirstLevelIndent = ReadItem("HasFirstLevelIndent", false);
  IndentGlobals = ReadItem("IndentGlobals", true);
  IndentClasses = ReadItem("IndentClasses", true);
  IndentProcedures = ReadItem("IndentProcedures", true);
  IndentBeginEnd = ReadItem("IndentBeginEnd", false);
  IndentbeginEndSpaces = ReadItem("IndentbeginEndSpaces", 1);
  KeepCommentsWithCodeInProcs = ReadItem("KeepCommentsWithCodeInProcs", true);
  KeepCommentsWithCodeInGlobals = ReadItem("KeepCommentsWithCodeInGlobals", true);
  KeepCommentsWithCodeInClassDef = ReadItem("KeepCommentsWithCodeInClassDef", true);
}

void TSetIndent::Write() {
  WriteItem("IndentationSpaces", IndentationSpaces);
  WriteItem("FirstLevelIndent", FirstLevelIndent);
  WriteItem("HasFirstLevelIndent", HasFirstLevelIndent);
  WriteItem("IndentGlobals", IndentGlobals);
  WriteItem("IndentClasses", IndentClasses);
  WriteItem("IndentProcedures", IndentProcedures);
  WriteItem("IndentBeginEnd", IndentBeginEnd);
  WriteItem("IndentbeginEndSpaces", IndentbeginEndSpaces);
  WriteItem("KeepCommentsWithCodeInProcs", KeepCommentsWithCodeInProcs);
  WriteItem("KeepCommentsWithCodeInGlobals", KeepCommentsWithCodeInGlobals);
  WriteItem("KeepCommentsWithCodeInClassDef", KeepCommentsWithCodeInClassDef);
}

int TSetIndent::SpacesForIndentLevel(int level) const {
  if (level <= 0) return 0;
  // In 64 bits, so that absurd stored widths cannot overflow.
  long long spaces = HasFirstLevelIndent
                         ? static_cast<long long>(level - 1) * IndentationSpaces + FirstLevelIndent
                         : static_cast<long long>(level) * IndentationSpaces;
  if (spaces > INT_MAX) return INT_MAX;
  if (spaces < INT_MIN) return INT_MIN;
  return static_cast<int>(spaces);
}

}  // namespace plexor
