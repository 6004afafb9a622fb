// Reserved-word capitalisation (clarify) and the one case of obfuscation.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/indent/isolated_settings.h"
#include "engine/processes/caps/case_change.h"
#include "support/format.h"

namespace plexor::test {
namespace {

// The texts are C strings, so a row cannot hold a zero byte.
struct CaseChange {
  const char* text;
  TCapitalisationType caps;
  const char* expected;
};

// ASCII letters only: bytes of multi-byte characters never change.
TEST(ApplyCapitalisation, Table) {
  // ctMixed raises the first letter of each word and leaves the rest alone: "inTeger" becomes
  // "InTeger", while "BEGIN" stays as it is because nothing is lowered. In the accented rows only
  // the ASCII letter between the two-byte characters changes, so the outer bytes stay and the "t"
  // in the middle becomes "T".
  const CaseChange cases[] = {
      {"BeGin", ctUpper, "BEGIN"},     {"BeGin", ctLower, "begin"},     {"begin", ctMixed, "Begin"},
      {"BEGIN", ctMixed, "BEGIN"},     {"inTeger", ctMixed, "InTeger"}, {"two words", ctMixed, "Two Words"},
      {"BeGin", ctLeaveAlone, "BeGin"}, {"\xc3\xa9t\xc3\xa9", ctUpper, "\xc3\xa9T\xc3\xa9"},
      {"\xc3\x89T\xc3\x89", ctLower, "\xc3\x89t\xc3\x89"}, {"", ctUpper, ""},
  };
  for (const auto& c : cases) {
    // ApplyCapitalisation changes its argument in place, so each row works on its own copy.
    std::string text = c.text;
    ApplyCapitalisation(text, c.caps);
    EXPECT_EQ(c.expected, text) << c.text << " with " << int(c.caps);
  }
}

using CapsCase = TSettingsCase;

void Defaults(TSettings&) {}

// What a word counts as depends on its place. In `property Read: integer READ FRead` the first
// `Read` is a name and stays, the second is a directive and is lowered. In the same way `Byte` is
// lowered as a type but kept as a parameter name. In the row with control comments `PROCEDURE`
// stands between the off and the on comment and stays, while `BEGIN` after them is lowered.
const CapsCase kCapsCases[] = {
    {"defaults lower every class of word", Defaults,
     "implementation\nprocedure P;\nVAR a: INTEGER;\nBEGIN\n  a := NIL AND TRUE;\nEND;\n",
     "implementation\nprocedure P;\nvar a: integer;\nbegin\n  a := nil and true;\nend;\n"},
    {"upper reserved words and mixed types",
     [](TSettings& s) {
       s.Capitalisation().ReservedWords = ctUpper;
       // `integer` becomes `Integer` through this setting, while `myVar` is a name of the program
       // and keeps its case under both settings.
       s.Capitalisation().Types = ctMixed;
     },
     "implementation\nprocedure P;\nvar myVar: integer;\nbegin\nend;\n",
     "IMPLEMENTATION\nPROCEDURE P;\nVAR myVar: Integer;\nBEGIN\nEND;\n"},
    {"directive words as names keep their case", Defaults,
     "unit U;\ninterface\ntype\n  TFoo = class\n    property Read: integer READ FRead WRITE FWrite;\n  end;\n"
     "procedure P; STDCALL;\nvar\n  Index: integer;\nimplementation\nend.\n",
     "unit U;\ninterface\ntype\n  TFoo = class\n    property Read: integer read FRead write FWrite;\n  end;\n"
     "procedure P; stdcall;\nvar\n  Index: integer;\nimplementation\nend.\n"},
    {"names the program keeps keep their case", Defaults,
     "unit U;\ninterface\ntype\n  TV = record\n    case Integer of\n      0: (Single: Byte);\n"
     "      1: (Double: Word; Real: Integer);\n  end;\n  TFoo = class\n    function True: Boolean;\n  end;\n"
     "  TProc = procedure(A: Integer; Byte: Integer);\nvar\n  F: function(Single: Integer): Boolean;\n"
     "implementation\nend.\n",
     "unit U;\ninterface\ntype\n  TV = record\n    case integer of\n      0: (Single: byte);\n"
     "      1: (Double: word; Real: integer);\n  end;\n  TFoo = class\n    function True: boolean;\n  end;\n"
     "  TProc = procedure(A: integer; Byte: integer);\nvar\n  F: function(Single: integer): boolean;\n"
     "implementation\nend.\n"},
    {"leave alone", [](TSettings& s) { s.Capitalisation().ReservedWords = ctLeaveAlone; },
     "implementation\nProcedure P;\nBegin\nEnd;\n", "implementation\nProcedure P;\nBegin\nEnd;\n"},
    {"section switched off", [](TSettings& s) { s.Capitalisation().Enabled = false; },
     "IMPLEMENTATION\nPROCEDURE P;\nBEGIN\nEND;\n", "IMPLEMENTATION\nPROCEDURE P;\nBEGIN\nEND;\n"},
    {"control comments", Defaults,
     "IMPLEMENTATION\n//kiv:capsreservedwords=off\nPROCEDURE P;\n//kiv:capsreservedwords=on\nBEGIN\n"
     "{(*}\nEND;\n{*)}\nEND.\n",
     "implementation\n//kiv:capsreservedwords=off\nPROCEDURE P;\n//kiv:capsreservedwords=on\nbegin\n"
     "{(*}\nEND;\n{*)}\nend.\n"},
};

class Capitalisation : public ::testing::TestWithParam<CapsCase> {};

TEST_P(Capitalisation, SetsWordClassCase) {
  VerifyFormatRow(GetParam(), CapsOnly);
}

// TRowName makes the last part of each test's name, and gtest wants those names unique, so no two
// rows may lead to the same one.
INSTANTIATE_TEST_SUITE_P(Cases, Capitalisation, ::testing::ValuesIn(kCapsCases), TRowName());

// Obfuscation with every other obfuscation process off, so only the one case shows.
void FixCaseOnly(TSettings& s, TCapitalisationType caps) {
  CapsOnly(s);
  auto& o = s.Obfuscate();
  o.Enabled = true;
  o.Caps = caps;
  // The expected texts can then keep the blanks, comments and line ends of the input.
  o.RemoveComments = o.RemoveWhiteSpace = o.RemoveIndent = o.RebreakLines = false;
}

struct FixCaseCase {
  const char* name;
  TCapitalisationType caps;
  const char* input;
  const char* expected;
};
// gtest finds this through the namespace of FixCaseCase, so the two must stay together; a failing
// test then shows the row's name and not its raw bytes.
void PrintTo(const FixCaseCase& c, std::ostream* os) { *os << c.name; }


// `Register` keeps its case as the name in a procedure heading but becomes `REGISTER` in the
// assignment, and the ancestors `TBase, IThing` stay while `TFoo` turns into `TFOO`. In the last
// row `caps=off` has no effect, so `var a` still becomes `VAR A`; the line under `format=off`
// stays as written.
const FixCaseCase kFixCaseCases[] = {
    {"upper with the names the host needs",
     ctUpper,
     "unit u;\ninterface\ntype\n  TFoo = class(TBase, IThing)\n  end;\nprocedure Register;\nimplementation\n"
     "procedure Register;\nbegin\n  myVar := nil; Register := 1;\nend;\nend.\n",
     "UNIT U;\nINTERFACE\nTYPE\n  TFOO = CLASS(TBase, IThing)\n  END;\nPROCEDURE Register;\nIMPLEMENTATION\n"
     "PROCEDURE Register;\nBEGIN\n  MYVAR := NIL; REGISTER := 1;\nEND;\nEND.\n"},
    {"lower", ctLower, "Unit U; Begin MyVar := NIL End.", "unit u; begin myvar := nil end."},
    {"leave alone switches it off", ctLeaveAlone, "Unit U; Begin MyVar := NIL End.",
     "Unit U; Begin MyVar := NIL End."},
    {"only switching all formatting off protects", ctUpper,
     "unit u;\n//kiv:caps=off\nvar a: integer;\n//kiv:format=off\nvar b: integer;\n//kiv:format=on\nend.\n",
     "UNIT U;\n//kiv:caps=off\nVAR A: INTEGER;\n//kiv:format=off\nvar b: integer;\n//kiv:format=on\nEND.\n"},
};

class FixCase : public ::testing::TestWithParam<FixCaseCase> {};

TEST_P(FixCase, GivesEveryWordOneCase) {
  TSettings settings("");
  FixCaseOnly(settings, GetParam().caps);
  // The expected text goes before the input here, the reverse of their order in the row.
  VerifyFormat(GetParam().expected, GetParam().input, settings);
}

INSTANTIATE_TEST_SUITE_P(Cases, FixCase, ::testing::ValuesIn(kFixCaseCases), TRowName());

// Clarify capitalisation is off while obfuscating.
TEST(CapitalisationOff, WhileObfuscating) {
  TSettings settings("");
  FixCaseOnly(settings, ctLeaveAlone);
  const std::string text = "UNIT U; BEGIN END.";
  EXPECT_EQ(text, RunChain(text, settings));
}

}  // namespace
}  // namespace plexor::test
