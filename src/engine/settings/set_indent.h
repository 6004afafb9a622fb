/*
 * Holds the options of section "Indent" and computes from them how wide a nesting level is.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Indent".
class TSetIndent : public TSetBase {
 public:
  TSetIndent() { SetSection("Indent"); }

  int IndentationSpaces = 2;
  // Used by SpacesForIndentLevel only while HasFirstLevelIndent is true; it then stands in for
  // IndentationSpaces at level 1, and deeper levels add to it.
  int FirstLevelIndent = 2;
  bool HasFirstLevelIndent = false;
  bool IndentGlobals = true;
  bool IndentClasses = true;
  bool IndentProcedures = true;
  bool IndentBeginEnd = false;
  int IndentbeginEndSpaces = 1;
  bool KeepCommentsWithCodeInProcs = true;
  bool KeepCommentsWithCodeInGlobals = true;
  bool KeepCommentsWithCodeInClassDef = true;

  void Read() override;
  void Write() override;
  int SpacesForIndentLevel(int level) const;
};

}  // namespace plexor
