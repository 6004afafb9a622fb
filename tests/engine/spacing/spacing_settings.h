#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// what the space processes do (or, with FixSpacing off too, only the tab, line-ending,
// position and line-breaking processes).
#include "engine/settings/settings.h"

namespace plexor::test {

inline void SpacingOnly(TSettings& s) {
  auto& r = s.Returns();
  r.RebreakLines = false;
  r.RemoveBadReturns = false;
  r.AddGoodReturns = false;
  r.RemoveExpressionReturns = false;
  r.RemoveVarReturns = false;
  r.NoReturnsInProperty = false;
  r.RemoveProcedureDefReturns = false;
  r.RemoveReturns = false;
  r.RemoveVarBlankLines = false;
  r.RemoveProcHeaderBlankLines = false;
  r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eLeave;
  r.ReturnChars = rcLeaveAsIs;
  auto& sp = s.Spaces();
  sp.TabsToSpaces = false;
  sp.SpacesToTabs = false;
  sp.FixSpacing = true;
  s.Capitalisation().Enabled = false;
  s.SpecificWordCaps().Enabled = false;
  s.Replace().Enabled = false;
  auto& i = s.Indent();
  i.IndentProcedures = i.IndentGlobals = i.IndentClasses = false;
  auto& a = s.Align();
  a.AlignAssign = a.AlignConst = a.AlignTypedef = a.AlignVars = false;
  s.Clarify().Warnings = false;
}

// Nothing but the processes that are on in clarify mode whatever their keys say (the
// colon spacing among them, which leaves colons alone in these cases' texts).
inline void LinesOnly(TSettings& s) {
  SpacingOnly(s);
  s.Spaces().FixSpacing = false;
}

}  // namespace plexor::test
