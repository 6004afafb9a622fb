#include "engine/settings/set_returns.h"

namespace plexor {

void TSetReturns::Read() {
  RebreakLines = ReadItem("RebreakLines", true);
  MaxLineLength = ReadItem("MaxLineLength", 90);
  RemoveBadReturns = ReadItem("RemoveBadReturns", true);
  AddGoodReturns = ReadItem("AddGoodReturns", true);
  RemoveExpressionReturns = ReadItem("RemoveExpressionReturns", false);
  RemoveVarReturns = ReadItem("RemoveVarReturns", true);
  NoReturnsInProperty = ReadItem("NoReturnsInProperty", true);
  RemoveProcedureDefReturns = ReadItem("RemoveProcedureDefReturns", false);
  RemoveReturns = ReadItem("RemoveReturns", true);
  RemoveVarBlankLines = ReadItem("RemoveVarBlankLines", false);
  RemoveProcHeaderBlankLines = ReadItem("RemoveProcHeaderBlankLines", true);
  NumReturnsAfterFinalEnd = ReadItem("NumReturnsAfterFinalEnd", 1);
  Block = ReadEnum("Block", eLeave, 3);
  BlockBegin = ReadEnum("BlockBegin", eLeave, 3);
  Label = ReadEnum("Label", eLeave, 3);
  LabelBegin = ReadEnum("LabelBegin", eLeave, 3);
  EndElse = ReadEnum("EndElse", eLeave, 3);
  ReturnChars = ReadEnum("ReturnChars", rcLeaveAsIs, 3);
}

void TSetReturns::Write() {
  WriteItem("RebreakLines", RebreakLines);
  WriteItem("MaxLineLength", MaxLineLength);
  WriteItem("RemoveBadReturns", RemoveBadReturns);
  WriteItem("AddGoodReturns", AddGoodReturns);
  WriteItem("RemoveExpressionReturns", RemoveExpressionReturns);
  WriteItem("RemoveVarReturns", RemoveVarReturns);
  WriteItem("NoReturnsInProperty", NoReturnsInProperty);
  WriteItem("RemoveProcedureDefReturns", RemoveProcedureDefReturns);
  WriteItem("RemoveReturns", RemoveReturns);
  WriteItem("RemoveVarBlankLines", RemoveVarBlankLines);
  WriteItem("RemoveProcHeaderBlankLines", RemoveProcHeaderBlankLines);
  WriteItem("NumReturnsAfterFinalEnd", NumReturnsAfterFinalEnd);
  WriteEnum("Block", Block);
  WriteEnum("BlockBegin", BlockBegin);
  WriteEnum("Label", Label);
  WriteEnum("LabelBegin", LabelBegin);
  WriteEnum("EndElse", EndElse);
  WriteEnum("ReturnChars", ReturnChars);
}

}  // namespace plexor
