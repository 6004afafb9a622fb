/*
 * Holds the options of section "Returns" with their defaults: switches for adding and removing
 * line breaks and blank lines, the line length, and the new-line style at several places in a
 * block. The block styles all start as eLeave and the line-end choice as rcLeaveAsIs.
 */
#pragma once
#include <string>

#include "engine/settings/set_base.h"

namespace plexor {

// Section "Returns".
class TSetReturns : public TSetBase {
 public:
  TSetReturns() { SetSection("Returns"); }

  bool RebreakLines = true;
  int MaxLineLength = 90;
  bool RemoveBadReturns = true;
  bool AddGoodReturns = true;
  bool RemoveExpressionReturns = false;
  bool RemoveVarReturns = true;
  bool NoReturnsInProperty = true;
  bool RemoveProcedureDefReturns = false;
  bool RemoveReturns = true;
  bool RemoveVarBlankLines = false;
  bool RemoveProcHeaderBlankLines = true;
  int NumReturnsAfterFinalEnd = 1;
  TBlockNewLineStyle Block = eLeave;
  TBlockNewLineStyle BlockBegin = eLeave;
  TBlockNewLineStyle Label = eLeave;
  TBlockNewLineStyle LabelBegin = eLeave;
  TBlockNewLineStyle EndElse = eLeave;
  TReturnChars ReturnChars = rcLeaveAsIs;

  void Read() override;
  void Write() override;

};

}  // namespace plexor
