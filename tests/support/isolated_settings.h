#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// the processes a test is about.
#include "engine/settings/settings.h"

namespace plexor::test {

// Every key that enables an optional clarify process off (the block styles leave everything
// alone): only the members that run whatever their keys say stay active.
inline void EveryClarifyKeyOff(TSettings& s) {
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
  sp.FixSpacing = false;
  s.Capitalisation().Enabled = false;
  s.SpecificWordCaps().Enabled = false;
  s.Replace().Enabled = false;
  auto& i = s.Indent();
  i.IndentProcedures = i.IndentGlobals = i.IndentClasses = false;
  auto& a = s.Align();
  a.AlignAssign = a.AlignConst = a.AlignTypedef = a.AlignVars = false;
  s.Clarify().Warnings = false;
}

}  // namespace plexor::test
