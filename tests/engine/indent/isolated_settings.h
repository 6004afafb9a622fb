#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// indentation, alignment or capitalisation.
#include "engine/settings/settings.h"

namespace plexor::test {

inline void SwitchOffOtherFamilies(TSettings& s) {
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
  s.SpecificWordCaps().Enabled = false;
  s.Replace().Enabled = false;
  s.Clarify().Warnings = false;
}

// Only the indenters (and the bare-statement indent they rely on).
inline void IndentOnly(TSettings& s) {
  SwitchOffOtherFamilies(s);
  s.Capitalisation().Enabled = false;
  auto& a = s.Align();
  a.AlignAssign = a.AlignConst = a.AlignTypedef = a.AlignVars = false;
}

// Only the aligners named by the caller.
inline void AlignOnly(TSettings& s) {
  IndentOnly(s);
  auto& i = s.Indent();
  i.IndentProcedures = i.IndentGlobals = i.IndentClasses = false;
}

// Only the reserved-word capitalisation.
inline void CapsOnly(TSettings& s) {
  AlignOnly(s);
  s.Capitalisation().Enabled = true;
}

}  // namespace plexor::test
