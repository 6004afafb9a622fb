#pragma once
// Obfuscate mode with the one-case recasing left out, so that a case shows only the layout
// processes (the clarify processes switch themselves off in this mode).
#include "engine/settings/settings.h"

namespace plexor::test {

inline void ObfuscateLayoutOnly(TSettings& s) {
  s.Obfuscate().Enabled = true;
  s.Obfuscate().Caps = ctLeaveAlone;
}

// Clarify mode with every process that its keys can switch off switched off.
inline void ClarifyNothing(TSettings& s) {
  auto& r = s.Returns();
  r.RebreakLines = r.RemoveBadReturns = r.AddGoodReturns = r.RemoveExpressionReturns = false;
  r.RemoveVarReturns = r.NoReturnsInProperty = r.RemoveProcedureDefReturns = false;
  r.RemoveReturns = r.RemoveVarBlankLines = r.RemoveProcHeaderBlankLines = false;
  r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eLeave;
  r.ReturnChars = rcLeaveAsIs;
  auto& sp = s.Spaces();
  sp.TabsToSpaces = sp.SpacesToTabs = sp.FixSpacing = false;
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
