#pragma once
// How the fuzzer reads its input: a header of settings bytes, then the source text. Shared
// with the regression tests, which replay the fuzzer's findings byte for byte.
//
// The header is kHeaderSize bytes (missing bytes count as 0). A header of zeros gives the
// default settings, so a seed is 32 zero bytes followed by a unit. Flags flip a default;
// enumerations step away from their default; numbers are offsets from their default, kept
// within the ranges the settings dialog allows (those it leaves open take -128..127).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/settings/settings.h"

namespace plexor::fuzz {

inline constexpr std::size_t kHeaderSize = 32;

struct TFuzzInput {
  std::string header;  // always kHeaderSize bytes
  std::string source;
};

inline TFuzzInput SplitInput(std::string_view data) {
  TFuzzInput in;
  in.header = std::string(data.substr(0, kHeaderSize));
  in.header.resize(kHeaderSize, '\0');
  if (data.size() > kHeaderSize) in.source = std::string(data.substr(kHeaderSize));
  return in;
}

namespace detail {

inline unsigned Byte(const std::string& h, std::size_t i) { return static_cast<unsigned char>(h[i]); }
inline bool Bit(const std::string& h, std::size_t i, int bit) { return (Byte(h, i) >> bit) & 1u; }
inline unsigned Field(const std::string& h, std::size_t i, int shift) { return (Byte(h, i) >> shift) & 3u; }
template <typename E>
E Step(E def, unsigned by, unsigned count) {
  return static_cast<E>((static_cast<unsigned>(def) + by) % count);
}
inline int Signed(const std::string& h, std::size_t i) { return static_cast<std::int8_t>(h[i]); }
inline int Wrap(int def, unsigned by, int count) { return static_cast<int>((def + by) % count); }

}  // namespace detail

// Applies the header to settings that hold the defaults. Obfuscate's Enabled is left alone:
// the fuzzer runs every input in both modes.
inline void ApplyHeader(const std::string& h, TSettings& s) {
  using namespace detail;
  auto& o = s.Obfuscate();
  o.RemoveComments ^= Bit(h, 0, 0);
  o.RemoveWhiteSpace ^= Bit(h, 0, 1);
  o.RemoveIndent ^= Bit(h, 0, 2);
  o.RebreakLines ^= Bit(h, 0, 3);
  auto& r = s.Returns();
  r.RebreakLines ^= Bit(h, 0, 4);
  r.RemoveBadReturns ^= Bit(h, 0, 5);
  r.AddGoodReturns ^= Bit(h, 0, 6);
  r.RemoveExpressionReturns ^= Bit(h, 0, 7);
  r.RemoveVarReturns ^= Bit(h, 1, 0);
  r.NoReturnsInProperty ^= Bit(h, 1, 1);
  r.RemoveProcedureDefReturns ^= Bit(h, 1, 2);
  r.RemoveReturns ^= Bit(h, 1, 3);
  r.RemoveVarBlankLines ^= Bit(h, 1, 4);
  r.RemoveProcHeaderBlankLines ^= Bit(h, 1, 5);
  auto& sp = s.Spaces();
  sp.TabsToSpaces ^= Bit(h, 1, 6);
  sp.SpacesToTabs ^= Bit(h, 1, 7);
  sp.FixSpacing ^= Bit(h, 2, 0);
  sp.SpaceBeforeClassHeritage ^= Bit(h, 2, 1);
  auto& i = s.Indent();
  i.HasFirstLevelIndent ^= Bit(h, 2, 2);
  i.IndentGlobals ^= Bit(h, 2, 3);
  i.IndentClasses ^= Bit(h, 2, 4);
  i.IndentProcedures ^= Bit(h, 2, 5);
  i.IndentBeginEnd ^= Bit(h, 2, 6);
  i.KeepCommentsWithCodeInProcs ^= Bit(h, 2, 7);
  i.KeepCommentsWithCodeInGlobals ^= Bit(h, 3, 0);
  i.KeepCommentsWithCodeInClassDef ^= Bit(h, 3, 1);
  s.Capitalisation().Enabled ^= Bit(h, 3, 2);
  s.SpecificWordCaps().Enabled ^= Bit(h, 3, 3);
  s.Replace().Enabled ^= Bit(h, 3, 4);
  s.Clarify().Warnings ^= Bit(h, 3, 5);
  auto& a = s.Align();
  a.AlignAssign ^= Bit(h, 3, 6);
  a.AlignConst ^= Bit(h, 3, 7);
  a.AlignTypedef ^= Bit(h, 4, 0);
  a.AlignVars ^= Bit(h, 4, 1);
  a.InterfaceOnly ^= Bit(h, 4, 2);
  auto& u = s.Uses();
  u.RemoveEnabled ^= Bit(h, 4, 3);
  u.InsertInterfaceEnabled ^= Bit(h, 4, 4);
  u.InsertImplementationEnabled ^= Bit(h, 4, 5);
  u.FindReplaceEnabled ^= Bit(h, 4, 6);

  r.Block = Step(r.Block, Field(h, 5, 0), 3);
  r.BlockBegin = Step(r.BlockBegin, Field(h, 5, 2), 3);
  r.Label = Step(r.Label, Field(h, 5, 4), 3);
  r.LabelBegin = Step(r.LabelBegin, Field(h, 5, 6), 3);
  r.EndElse = Step(r.EndElse, Field(h, 6, 0), 3);
  r.ReturnChars = Step(r.ReturnChars, Field(h, 6, 2), 3);
  o.Caps = Step(o.Caps, Field(h, 6, 4), 4);
  auto& c = s.Capitalisation();
  c.ReservedWords = Step(c.ReservedWords, Field(h, 6, 6), 4);
  c.Operators = Step(c.Operators, Field(h, 7, 0), 4);
  c.Directives = Step(c.Directives, Field(h, 7, 2), 4);
  c.Constants = Step(c.Constants, Field(h, 7, 4), 4);
  c.Types = Step(c.Types, Field(h, 7, 6), 4);

  r.MaxLineLength = Wrap(r.MaxLineLength, Byte(h, 8), 256);
  r.NumReturnsAfterFinalEnd = Wrap(r.NumReturnsAfterFinalEnd, Byte(h, 9), 256);
  i.IndentationSpaces = Wrap(i.IndentationSpaces, Byte(h, 10), 13);
  i.FirstLevelIndent += Signed(h, 11);
  i.IndentbeginEndSpaces = Wrap(i.IndentbeginEndSpaces + 10, Byte(h, 12), 21) - 10;
  sp.SpacesPerTab = Wrap(sp.SpacesPerTab, Byte(h, 13), 13);
  sp.SpacesForTab = Wrap(sp.SpacesForTab, Byte(h, 14), 13);
  sp.SpacesBeforeColonVar += Signed(h, 15);
  sp.SpacesBeforeColonParam += Signed(h, 16);
  sp.SpacesBeforeColonFn += Signed(h, 17);
  sp.SpacesBeforeColonClass += Signed(h, 18);
  sp.SpacesBeforeColonCaseLabel += Signed(h, 19);
  sp.SpacesBeforeColonLabel += Signed(h, 20);
  a.MinColumn = Wrap(a.MinColumn, Byte(h, 21), 151);
  a.MaxColumn = Wrap(a.MaxColumn, Byte(h, 22), 151);
  a.MaxVariance = 1 + Wrap(a.MaxVariance - 1, Byte(h, 23), 999);

  // The word lists, from small pools of names that units commonly use.
  if (Bit(h, 24, 0)) {
    s.SpecificWordCaps().Words.push_back("WriteLn");
    s.SpecificWordCaps().Words.push_back("BEGIN");
  }
  if (Bit(h, 24, 1)) s.SpecificWordCaps().Words.clear();
  if (Bit(h, 24, 2)) {
    s.Replace().Words = {"i;j", "x;LongerName", "Result;Res", "s ; ss"};
    s.Replace().SplitWords();
  }
  if (Bit(h, 24, 3)) {
    u.Remove = {"SysUtils", "Classes"};
    u.InsertInterface = {"Math", "Types"};
    u.InsertImplementation = {"StrUtils"};
    u.Find = {"Windows", "Dos"};
    u.Replace = {"Unix", "BaseUnix"};
  }
  s.Log().LogLevel = Step(s.Log().LogLevel, Field(h, 25, 0), 3);
}

}  // namespace plexor::fuzz
