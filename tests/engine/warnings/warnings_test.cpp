/*
 * Checks which warnings the engine gives for Pascal sources and at which line. RunCases runs each
 * input with ClarifyNothing applied and warnings on, then compares the warnings handed to the
 * front end, the text and the log lines. Line and Body build the expected messages and the
 * sources, so many line numbers in the tables depend on the two lines that Body puts in front.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/transform/chain_run.h"
#include "support/table.h"

namespace plexor::test {
namespace {

struct WarnCase {
  const char* name;
  std::string input;
  std::vector<std::string> warnings;  // as handed to the front end
  // Left null where the default set-up will do. It runs after Warnings has been switched on, so a
  // case can switch it off again.
  std::function<void(TSettings&)> adjust = nullptr;
};

void RunCases(const std::vector<WarnCase>& cases) {
  ForEachCase(cases, [](const WarnCase& c) {
    TSettings settings("");
    ClarifyNothing(settings);
    settings.Clarify().Warnings = true;
    if (c.adjust) c.adjust(settings);
    const TChainRun run = RunChainCapturing(c.input, settings);
    EXPECT_EQ(c.warnings, run.warnings);
    EXPECT_EQ(c.input, run.text) << "warnings never change the text";
    // The log is expected to hold the same warnings in the same order, each with a prefix, and no
    // other line.
    std::vector<std::string> logged;
    for (const auto& w : c.warnings) logged.push_back("Warning: " + w);
    EXPECT_EQ(logged, run.LogLines());
  });
}

std::string Line(int n, const std::string& text) {
  return "test.pas line " + std::to_string(n) + ": " + text;
}

const std::string kReal =
    "Real type used. This type is obsolete and is seldom useful. See the help for details";
const std::string kReal48 =
    "Real48 type used. This type is obsolete and is seldom useful. See the help for details";
const std::string kDestroy =
    "Destroy should not normally be called. You may want to use FreeAndNil(MyObj), or "
    "MyObj.Free, or MyForm.Release";
const std::string kCase = "Case statement has no else case";

// A procedure whose body, from line 3 on, holds the given lines.
std::string Body(const std::string& lines) {
  return "procedure P;\r\nbegin\r\n" + lines + "\r\nend;\r\n";
}

TEST(Warnings, RealTypes) {
  RunCases({
      {"a variable of type Real, on the line of the word",
       "var\r\n  a: Integer;\r\n  r: Real;\r\n  s: real48;\r\n", {Line(3, kReal), Line(4, kReal48)}},
      {"parameters, fields and results are not reported",
       "function F(r: Real): Real;\r\nbegin\r\n  x;\r\nend;\r\n", {}},
  });
}

TEST(Warnings, Destroy) {
  RunCases({
      {"either case, reported at the dot", Body("  Obj.Destroy;\r\n  obj.destroy;"),
       {Line(3, kDestroy), Line(4, kDestroy)}},
      {"a blank after the dot, or an inherited call, is let be",
       Body("  Obj. Destroy;\r\n  inherited Destroy;"), {}},
  });
}

TEST(Warnings, CaseWithoutElse) {
  RunCases({
      {"an else at the case's own level", Body("  case x of\r\n    1: a;\r\n  else\r\n    b;\r\n  end;"),
       {}},
      {"an else of a nested if does not count, reported at the case's end",
       Body("  case x of\r\n    1: if a then b else c;\r\n  end;"), {Line(5, kCase)}},
      {"nested cases are each checked",
       Body("  case x of\r\n    1: case y of\r\n         2: a;\r\n       else\r\n         b;\r\n       end;\r\n  end;"),
       {Line(9, kCase)}},
  });
}

TEST(Warnings, EmptyBlocks) {
  RunCases({
      {"a block holding only a comment is empty", Body("  begin\r\n    { nothing }\r\n  end;"),
       {Line(5, "Empty begin..end block")}},
      {"try followed directly by finally names the word as written",
       Body("  try\r\n  FINALLY\r\n    x;\r\n  end;"), {Line(4, "Empty try...FINALLY block")}},
      {"an empty except part", Body("  try\r\n    x;\r\n  except\r\n  end;"),
       {Line(6, "Empty except..end block")}},
      {"an empty procedure body", "procedure P;\r\nbegin\r\nend;\r\n",
       {Line(3, "Empty begin..end block")}},
  });
}

TEST(Warnings, AssignmentToTheFunctionName) {
  auto warn = [](int line, const char* name) {
    return Line(line, std::string("Assignment to the function name \"") + name +
                          "\" is deprecated, Use assignment to \"Result\"");
  };
  RunCases({
      {"assigned in its own body", "function F: Integer;\r\nbegin\r\n  F := 1;\r\nend;\r\n",
       {warn(3, "F")}},
      {"a recursive call or another case is no assignment",
       "function F: Integer;\r\nbegin\r\n  Result := F + 1;\r\n  f := 2;\r\nend;\r\n", {}},
      {"the method name of a qualified heading",
       "function TFoo.Bar: Integer;\r\nbegin\r\n  Bar := 1;\r\nend;\r\n", {warn(3, "Bar")}},
      {"nested routines: only the innermost name, the outer one again after it",
       "function F: Integer;\r\n  function G: Integer;\r\n  begin\r\n    G := 1;\r\n    F := 2;\r\n"
       "  end;\r\nbegin\r\n  F := G;\r\nend;\r\n",
       {warn(4, "G"), warn(8, "F")}},
      {"procedural types in headings and variables are no routines",
       "procedure P(cb: procedure; f: function(a: Integer): Boolean);\r\nvar\r\n"
       "  g: function: Integer;\r\nbegin\r\n  cb;\r\nend;\r\n",
       {}},
  });
}

TEST(Warnings, SwitchedOff) {
  const std::string source = "var\r\n  r: Real;\r\n";
  RunCases({
      {"by the Clarify section's Warnings key", source, {},
       [](TSettings& s) { s.Clarify().Warnings = false; }},
      {"while obfuscating", "var r:Real;", {}, ObfuscateLayoutOnly},
      {"by a control comment", "var\r\n  //kiv:warnings=off\r\n  r: Real;\r\n", {}},
  });
}

}  // namespace
}  // namespace plexor::test
