// The four aligners through the whole chain, with the other families switched off.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/indent/isolated_settings.h"
#include "support/format.h"

namespace plexor::test {
namespace {

using AlignCase = TSettingsCase;

// Runs short pieces of source through the formatter and compares the result with the expected
// text. A table row names the case, sets the switches it needs through one of the small setters or
// a lambda, and gives the text before and after. The parameterised test passes each row to
// VerifyFormatRow together with AlignOnly, which leaves alignment as the family under test. A
// separate test covers a source that breaks off within its first statement.
void Assign(TSettings& s) { s.Align().AlignAssign = true; }
void Const(TSettings& s) { s.Align().AlignConst = true; }
void TypeDef(TSettings& s) { s.Align().AlignTypedef = true; }
void Vars(TSettings& s) { s.Align().AlignVars = true; }

// Wraps statements in a procedure by joining string literals, so the argument has to be a literal
// itself and must end with its own line break.
#define BODY(text) "implementation\nprocedure P;\nbegin\n" text "end;\n"

// In the first row := follows six characters in the bbb line, so the a line gets three blanks
// instead of one to reach the same place. With MaxColumn at 6 the same pair stays as it was. A
// name of sixteen letters is too far off to pull the short lines along, yet b and cc below it
// still line up with each other. Rows with equal texts before and after show where the aligner
// must hold back.
const AlignCase kAlignCases[] = {
    {"two assignments", Assign, BODY("  a := 1;\n  bbb := 2;\n"), BODY("  a   := 1;\n  bbb := 2;\n")},
    {"single assignment", Assign, BODY("  a := 1;\n  Foo;\n"), BODY("  a := 1;\n  Foo;\n")},
    {"blank line starts a new block", Assign, BODY("  a := 1;\n  bbb := 2;\n\n  cc := 3;\n  d := 4;\n"),
     BODY("  a   := 1;\n  bbb := 2;\n\n  cc := 3;\n  d  := 4;\n")},
    {"too far right to pull the column", Assign, BODY("  a := 1;\n  bbbbbbbbbbbbbbbb := 2;\n"),
     BODY("  a := 1;\n  bbbbbbbbbbbbbbbb := 2;\n")},
    {"maximum column", [](TSettings& s) { Assign(s); s.Align().MaxColumn = 6; },
     BODY("  a := 1;\n  bbb := 2;\n"), BODY("  a := 1;\n  bbb := 2;\n")},
    {"far left token pulls the column back", Assign,
     BODY("  aaaaaaaaaaaaaaaa := 1;\n  b := 2;\n  cc := 3;\n"),
     BODY("  aaaaaaaaaaaaaaaa := 1;\n  b  := 2;\n  cc := 3;\n")},
    {"only assignments at one nesting level", Assign,
     BODY("  a := 1;\n  if x then\n    bbbbb := 2;\n  cc := 3;\n"),
     BODY("  a := 1;\n  if x then\n    bbbbb := 2;\n  cc := 3;\n")},
    {"assignments switched off by a control comment", Assign,
     BODY("  //kiv:alignassign=off\n  a := 1;\n  bbb := 2;\n  //kiv:alignassign=on\n"),
     BODY("  //kiv:alignassign=off\n  a := 1;\n  bbb := 2;\n  //kiv:alignassign=on\n")},
    {"block runs into a switched-off stretch", Assign,
     BODY("  aaa := 1;\n  bbbb := 2;\n  //kiv:alignassign=off\n  c := 3;\n"),
     BODY("  aaa  := 1;\n  bbbb := 2;\n  //kiv:alignassign=off\n  c := 3;\n")},
    {"constants", Const, "implementation\nconst\n  A = 1;\n  BBB = 2;\n",
     "implementation\nconst\n  A   = 1;\n  BBB = 2;\n"},
    {"constants of the interface only", [](TSettings& s) { Const(s); s.Align().InterfaceOnly = true; },
     "unit U;\ninterface\nconst\n  A = 1;\n  BBB = 2;\nimplementation\nconst\n  C = 1;\n  DDD = 2;\nend.\n",
     "unit U;\ninterface\nconst\n  A   = 1;\n  BBB = 2;\nimplementation\nconst\n  C = 1;\n  DDD = 2;\nend.\n"},
    {"assignments ignore interface only", [](TSettings& s) { Assign(s); s.Align().InterfaceOnly = true; },
     BODY("  a := 1;\n  bbb := 2;\n"), BODY("  a   := 1;\n  bbb := 2;\n")},
    {"type definitions", TypeDef, "implementation\ntype\n  TA = Integer;\n  TBBB = string;\n",
     "implementation\ntype\n  TA   = Integer;\n  TBBB = string;\n"},
    {"no type alignment inside a class", TypeDef,
     "implementation\ntype\n  T = class\n    FA: Integer;\n    FB: Integer;\n    procedure P(a: Integer = 1);\n"
     "    procedure Q(bbb: Integer = 2);\n  end;\n",
     "implementation\ntype\n  T = class\n    FA: Integer;\n    FB: Integer;\n    procedure P(a: Integer = 1);\n"
     "    procedure Q(bbb: Integer = 2);\n  end;\n"},
    {"variables with a comment line between", Vars,
     "implementation\nvar\n  a: Integer;\n  // note\n  bbb: string;\n",
     "implementation\nvar\n  a:   Integer;\n  // note\n  bbb: string;\n"},
    {"first type token only", Vars, "implementation\nvar\n  a: array of Integer;\n  bbb: Char;\n",
     "implementation\nvar\n  a:   array of Integer;\n  bbb: Char;\n"},
    {"no alignment of record fields", Vars,
     "implementation\nvar\n  R: record\n    A: Integer;\n    BBB: string;\n  end;\n",
     "implementation\nvar\n  R: record\n    A: Integer;\n    BBB: string;\n  end;\n"},
    {"no alignment of a record constant's fields", Vars,
     "implementation\nvar\n  R: TRec = (A: 1;\n    Bee: (2, 3);\n    Cee: nil);\n  SS: Integer;\n",
     "implementation\nvar\n  R: TRec = (A: 1;\n    Bee: (2, 3);\n    Cee: nil);\n  SS: Integer;\n"},
};

#undef BODY

// Empty on purpose: it exists to carry the row as the test parameter.
class Aligners : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Aligners, LineUpTheBlock) {
  VerifyFormatRow(GetParam(), AlignOnly);
}

// Turns every row into a test of its own, with TRowName supplying the name, so a failure points at
// its case.
INSTANTIATE_TEST_SUITE_P(Cases, Aligners, ::testing::ValuesIn(kAlignCases), TRowName());

// A first statement that runs into the end of the file leaves everything as it was.
TEST(AlignEnd, FirstStatementAtEndOfFile) {
  TSettings settings("");
  // Comes before the switch below, so that whatever it sets cannot undo the one aligner this test
  // needs.
  AlignOnly(settings);
  settings.Align().AlignAssign = true;
  // Ends right after the 1, with no semicolon, line break or closing end, so the aligner reaches
  // the end of the file while still inside the statement.
  const std::string text = "implementation\nprocedure P;\nbegin\n  a := 1";
  EXPECT_EQ(text, RunChain(text, settings));
}

}  // namespace
}  // namespace plexor::test
