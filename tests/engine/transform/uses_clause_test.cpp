/*
 * Checks the edits made to the uses clauses of a Pascal unit: replacing, removing and inserting
 * unit names, alone and combined. Each table row gives a source text, the expected text, the
 * expected log lines and a function that switches on the settings it needs. Small builders make
 * the source texts and those functions, and the shared runner formats each row from fresh settings
 * and then compares the log. The last test uses the default settings instead, to see the inserted
 * names spaced.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/transform/chain_run.h"

namespace plexor::test {
namespace {

// Everything a row does not switch on stays off, so the spacing in the expected text comes from
// the edits alone. An empty log list is a check too: it means no line may be logged beyond the
// header and the token count.
void RunCases(const std::vector<TLoggedCase>& cases) { VerifyLoggedCases(cases); }

// A unit with the given interface and implementation uses clauses.
std::string Unit(const std::string& interfaceUses, const std::string& implementationUses = "") {
  // Both sections are always present, and an empty argument leaves out that section's uses clause
  // altogether. Unit("A", "B") gives "uses A;" under interface and "uses B;" under implementation.
  std::string s = "unit U;\r\ninterface\r\n";
  if (!interfaceUses.empty()) s += "uses " + interfaceUses + ";\r\n";
  s += "implementation\r\n";
  if (!implementationUses.empty()) s += "uses " + implementationUses + ";\r\n";
  return s + "end.\r\n";
}

// The returned function runs long after this call, so it captures its own copy of the list; a
// reference would dangle.
std::function<void(TSettings&)> Remove(std::vector<std::string> units) {
  return [units](TSettings& s) {
    s.Uses().RemoveEnabled = true;
    s.Uses().Remove = units;
  };
}

// The lists are not matched up by position. The whole replacement list goes in where the first
// found unit stood: finding a and C in "A, B, C" with X and Y as replacements gives "X, Y, B ",
// not "X, B, Y".
std::function<void(TSettings&)> FindReplace(std::vector<std::string> find,
                                            std::vector<std::string> replace) {
  return [find, replace](TSettings& s) {
    s.Uses().FindReplaceEnabled = true;
    s.Uses().Find = find;
    s.Uses().Replace = replace;
  };
}

// An empty list also leaves the switch for its section off, so a row can test one section by
// passing {} for the other.
std::function<void(TSettings&)> Insert(std::vector<std::string> interfaceUnits,
                                       std::vector<std::string> implementationUnits) {
  return [interfaceUnits, implementationUnits](TSettings& s) {
    auto& u = s.Uses();
    u.InsertInterface = interfaceUnits;
    u.InsertImplementation = implementationUnits;
    u.InsertInterfaceEnabled = !interfaceUnits.empty();
    u.InsertImplementationEnabled = !implementationUnits.empty();
  };
}

// Applies a and then b, so b wins where both set the same value. This is only the order of the
// settings; the order in which the edits run does not depend on it.
std::function<void(TSettings&)> Both(std::function<void(TSettings&)> a,
                                     std::function<void(TSettings&)> b) {
  return [a, b](TSettings& s) {
    a(s);
    b(s);
  };
}

// Compared with the log word for word, so the plural after 1 has to stay.
const char* const kOneRemoval = "Uses clause removal: 1 removals were made";

// The search spans both sections: once A is replaced in the interface, the "a" in the
// implementation is removed rather than replaced again. The count covers replacements only, so
// that row logs 1 change, and a row that merely removes units logs nothing.
TEST(UsesClauseFindReplace, ReplacesTheFirstMatchAndRemovesTheRest) {
  RunCases({
      {"two found units become the replacements", Unit("A, B, C"), Unit("X, Y, B "),
       {"Uses clause find/replace: 1 changes were made"}, FindReplace({"a", "C"}, {"X", "Y"})},
      {"a later match in the other section is removed", Unit("A, B", "C, a"),
       Unit("X, B", "C "), {"Uses clause find/replace: 1 changes were made"},
       FindReplace({"A"}, {"X"})},
      {"with no replacement units the found units are removed", Unit("A, B"), Unit("B"), {},
       FindReplace({"A"}, {})},
      {"nothing found, nothing logged", Unit("A, B"), Unit("A, B"), {},
       FindReplace({"Z"}, {"X"})},
  });
}

// A removed unit takes the comma after it, and the last one takes the comma before it. When every
// unit goes, so do the word uses and the semicolon, but a clause holding directives keeps its last
// unit. That is why removing A and B there counts as 1 removal.
TEST(UsesClauseRemove, RemovesListedUnits) {
  RunCases({
      {"a unit in the middle", Unit("A, B, C"), Unit("A, C"), {kOneRemoval}, Remove({"B"})},
      {"the first unit, whatever its case", Unit("A, B, C"), Unit("B, C"), {kOneRemoval},
       Remove({"a"})},
      {"the last unit takes the comma before it; the blank before it stays",
       Unit("A, B, C"), Unit("A, B "), {kOneRemoval}, Remove({"C"})},
      {"on separate lines", "unit U;\r\ninterface\r\nuses\r\n  A,\r\n  B;\r\nimplementation\r\nend.",
       "unit U;\r\ninterface\r\nuses\r\n  A\r\n  ;\r\nimplementation\r\nend.", {kOneRemoval},
       Remove({"B"})},
      {"a comment between the unit and its comma stays", Unit("A {x}, B"), Unit("{x} B"),
       {kOneRemoval}, Remove({"A"})},
      {"every unit: the whole clause goes", Unit("A, B", "C"),
       "unit U;\r\ninterface\r\n\r\nimplementation\r\nuses C;\r\nend.\r\n",
       {"Uses clause removal: 2 removals were made"}, Remove({"A", "B"})},
      {"every unit, with directives in the clause: the last unit stays",
       Unit("{$ifdef X}A,{$endif} B"), Unit("{$ifdef X}{$endif} B"), {kOneRemoval},
       Remove({"A", "B"})},
      {"dotted names are matched whole", Unit("System.SysUtils, SysUtils, Foo.System"),
       Unit("SysUtils, Foo.System"), {kOneRemoval}, Remove({"System", "system.sysutils"})},
      {"a program's uses clause is never changed", "program P;\r\nuses A, B;\r\nbegin\r\nend.",
       "program P;\r\nuses A, B;\r\nbegin\r\nend.", {}, Remove({"A"})},
      {"units under a control comment are neither matched nor removed",
       "unit U;\r\ninterface\r\nuses\r\n  A,\r\n  //kiv:findreplaceuses=off\r\n  B;\r\nimplementation\r\nend.",
       "unit U;\r\ninterface\r\nuses\r\n  \r\n  //kiv:findreplaceuses=off\r\n  B;\r\nimplementation\r\nend.",
       {kOneRemoval}, Remove({"A", "B"})},
      {"runs while obfuscating too", Unit("A, B"), "unit U;interface uses B;implementation end.",
       {kOneRemoval}, Both(Remove({"A"}), ObfuscateLayoutOnly)},
      {"a line break the rebreaker put inside a dropped clause stays",
       "unit U;\r\ninterface\r\nuses Alpha, Beta, Gamma, Delta;\r\ntype T = X;\r\nimplementation\r\nend.",
       "unit U;interface \r\ntype T=X;\r\nimplementation end.",
       {"Uses clause removal: 4 removals were made"},
       Both(Remove({"Alpha", "Beta", "Gamma", "Delta"}), [](TSettings& s) {
         // Called first, so that the two line-breaking values below hold whatever it sets.
         ObfuscateLayoutOnly(s);
         s.Returns().RebreakLines = true;
         // Small enough to be passed inside the clause: "unit U;interface uses Alpha,Beta," is
         // already 33 characters.
         s.Returns().MaxLineLength = 30;
       }),
       "the rebreaker runs before the clause is dropped; the converter's next pass joins the line"},
  });
}

// New units are added with a bare comma, as in "A,X,Y", because no spacing is switched on here.
// One log line covers both sections: two units in the first and one in the second make 3
// insertions.
TEST(UsesClauseInsert, AppendsMissingUnits) {
  RunCases({
      {"each section from its own list", Unit("A", "B"), Unit("A,X,Y", "B,Z"),
       {"Uses clause insertion: 3 insertions were made"}, Insert({"X", "Y"}, {"Z"})},
      {"a unit already named is not added again, whatever its case", Unit("A, B"),
       Unit("A, B,X"), {"Uses clause insertion: 1 insertions were made"}, Insert({"b", "X"}, {})},
      {"only where its own key is set", Unit("A", "B"), Unit("A", "B,Z"),
       {"Uses clause insertion: 1 insertions were made"},
       [](TSettings& s) {
         // Insert has to run first, since it turns the interface switch on. Turning it off
         // afterwards leaves the list filled, which shows that the switch decides and not the
         // list.
         Insert({"X"}, {"Z"})(s);
         s.Uses().InsertInterfaceEnabled = false;
       }},
      {"a section without a uses clause gets none", Unit("A"), Unit("A"), {}, Insert({}, {"Z"})},
      {"a clause emptied by removal takes the inserted units", Unit("A, B"), Unit("X"),
       {"Uses clause removal: 2 removals were made",
        "Uses clause insertion: 1 insertions were made"},
       Both(Remove({"A", "B"}), Insert({"X"}, {}))},
      {"a unit put in by find/replace is not added again", Unit("A"), Unit("X, Y,Z"),
       {"Uses clause find/replace: 1 changes were made",
        "Uses clause insertion: 1 insertions were made"},
       Both(FindReplace({"A"}, {"X", "Y"}), Insert({"Y", "Z"}, {}))},
      {"an empty clause keeps its word apart from the first unit",
       "unit U;\r\ninterface\r\nuses;\r\nimplementation\r\nend.\r\n", Unit("X,Y"),
       {"Uses clause insertion: 2 insertions were made"}, Insert({"X", "Y"}, {})},
  });
}

// Here the default settings stay on, so the spacing that the table rows lack is added after the
// insertion: "A,X" becomes "A, X".
TEST(UsesClauseInsert, IsSpacedByTheLaterProcesses) {
  TSettings settings("");
  Insert({"X"}, {})(settings);
  const std::string text = RunChainCapturing(Unit("A"), settings).text;
  // Only the clause is searched for, so other effects of the default settings on the text do not
  // matter.
  EXPECT_NE(text.find("uses A, X;"), std::string::npos) << text;
}

}  // namespace
}  // namespace plexor::test
