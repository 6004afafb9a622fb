#pragma once
// Obfuscate mode with the one-case recasing left out, so that a case shows only the layout
// processes (the clarify processes switch themselves off in this mode).
#include "support/isolated_settings.h"

namespace plexor::test {

inline void ObfuscateLayoutOnly(TSettings& s) {
  s.Obfuscate().Enabled = true;
  s.Obfuscate().Caps = ctLeaveAlone;
}

// Clarify mode with every process that its keys can switch off switched off.
inline void ClarifyNothing(TSettings& s) { EveryClarifyKeyOff(s); }

// Every word list filled, so that the processes of both modes that need a list have one.
inline void EveryListFilled(TSettings& s) {
  s.Replace().Enabled = true;
  s.Replace().Words = {"sysutils;SysUtils", "result;Result", "i;ii", "Create;Create"};
  s.Replace().SplitWords();
  auto& u = s.Uses();
  u.RemoveEnabled = u.InsertInterfaceEnabled = u.InsertImplementationEnabled = true;
  u.FindReplaceEnabled = true;
  u.Remove = {"strings", "objpas", "baseunix"};
  u.InsertInterface = {"SysUtils", "Classes"};
  u.InsertImplementation = {"Math", "unix.types"};
  u.Find = {"dos", "windows"};
  u.Replace = {"SysUtils", "Types"};
  s.SpecificWordCaps().Enabled = true;
  s.SpecificWordCaps().Words.push_back("Integer");
  s.SpecificWordCaps().Words.push_back("writeln");
}

// Obfuscate mode with every process of the mode at work, on short lines.
inline void ObfuscateEverything(TSettings& s) {
  EveryListFilled(s);
  s.Obfuscate().Enabled = true;
  s.Obfuscate().Caps = ctUpper;
  s.Returns().MaxLineLength = 40;
}

// Every rule that moves line breaks and blanks, on; the word lists are left as they are.
inline void EveryLayoutRule(TSettings& s) {
  auto& r = s.Returns();
  r.RebreakLines = r.RemoveBadReturns = r.AddGoodReturns = r.RemoveExpressionReturns = true;
  r.RemoveVarReturns = r.NoReturnsInProperty = r.RemoveProcedureDefReturns = true;
  r.RemoveReturns = r.RemoveVarBlankLines = r.RemoveProcHeaderBlankLines = true;
  r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eAlways;
  r.ReturnChars = rcLinefeed;
  auto& sp = s.Spaces();
  sp.TabsToSpaces = sp.SpacesToTabs = sp.FixSpacing = true;
  auto& i = s.Indent();
  i.IndentProcedures = i.IndentGlobals = i.IndentClasses = i.IndentBeginEnd = true;
  auto& a = s.Align();
  a.AlignAssign = a.AlignConst = a.AlignTypedef = a.AlignVars = true;
}

// Clarify mode with every process switched on.
inline void ClarifyEverything(TSettings& s) {
  EveryListFilled(s);
  EveryLayoutRule(s);
  s.Capitalisation().Enabled = true;
  s.Clarify().Warnings = true;
}

}  // namespace plexor::test
