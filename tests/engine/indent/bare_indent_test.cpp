// Which tokens of a procedure body the bare-statement indent raises.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/processes/indent/token_bare_indent.h"
#include "engine/indent/isolated_settings.h"
#include "support/format.h"

namespace plexor::test {
namespace {

// The solid tokens of the body, each followed by ^n when its bare level is n > 0.
std::string BareLevels(const std::string& body) {
  // The body is wrapped in a procedure of its own, so an expected text starts with that
  // procedure's "begin" and finishes with its "end". The semicolon behind this "end" no longer
  // belongs to the body and is not printed.
  TSettings settings("");
  const std::string source = "implementation\nprocedure P;\nbegin\n" + body + "\nend;\nend.\n";
  std::string out;
  for (const auto& t : RunMembers(source, settings, Members<TTokenContext, TTokenBareIndent>()).tokens) {
    if (!t->IsSolid() || t->ProcedureSection != psProcedureBody) continue;
    if (!out.empty()) out += ' ';
    out += t->SourceCode;
    if (t->BareNestingLevel > 0) out += "^" + std::to_string(t->BareNestingLevel);
  }
  return out;
}

// One row: the statements between begin and end, and the string BareLevels must give for them.
struct BareCase {
  const char* name;
  const char* body;
  const char* expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in messages;
// without it the struct would be shown as raw bytes.
void PrintTo(const BareCase& c, std::ostream* os) { *os << c.name; }


// Levels add up with nesting. In "if a then if b then x else y else z" the inner if, then and else
// stand at 1, its branches x and y at 2, and the outer else returns to 0 with z at 1. A begin
// block takes no level, since the block itself governs its statements.
const BareCase kBareCases[] = {
    {"begin block adds nothing", "if a then begin x end;", "begin if a then begin x end ; end"},
    {"then and else branches", "if a then x else y;", "begin if a then x^1 else y^1 ; end"},
    {"inner else belongs to inner if", "if a then if b then x else y else z;",
     "begin if a then if^1 b^1 then^1 x^2 else^1 y^2 else z^1 ; end"},
    {"else if chain stays level", "if a then x else if b then y else z;",
     "begin if a then x^1 else if b then y^1 else z^1 ; end"},
    {"nested then accumulates", "if a then if b then x;", "begin if a then if^1 b^1 then^1 x^2 ; end"},
    {"case labels", "case k of 1: x; 2: y; end;", "begin case k of 1 : x^1 ; 2 : y^1 ; end ; end"},
    {"case else", "case k of 1: x; else y; end;", "begin case k of 1 : x^1 ; else y^1 ; end ; end"},
    {"exception handler colon", "try x; except on E: Exception do Handle(E); end;",
     "begin try x ; except on E : Exception do Handle^1 (^1 E^1 )^1 ; end ; end"},
    {"colon in brackets", "Write(a: 3);", "begin Write ( a : 3 ) ; end"},
    {"until is no end word", "repeat if a then x until b;",
     "begin repeat if a then x^1 until^1 b^1 ; end"},
    // An "if" inside a loop keeps its own "else".
    {"do with if and else", "while a do if b then x else y;",
     "begin while a do if^1 b^1 then^1 x^2 else^1 y^2 ; end"},
    {"with statement", "with r do x := 1;", "begin with r do x^1 :=^1 1^1 ; end"},
    {"end closes statement", "begin if a then x end; y;", "begin begin if a then x^1 end ; y ; end"},
    {"empty statement", "if a then ;", "begin if a then ; end"},
};

class BareIndent : public ::testing::TestWithParam<BareCase> {};

TEST_P(BareIndent, RaisesTheGovernedStatement) {
  // The body is added to the message because the levels alone are hard to match to a source.
  EXPECT_EQ(GetParam().expected, BareLevels(GetParam().body)) << GetParam().body;
}

INSTANTIATE_TEST_SUITE_P(Cases, BareIndent, ::testing::ValuesIn(kBareCases), TRowName());

// A unit that ends inside a bare statement: the search stops at the end of the file.
TEST(BareIndentEnd, SourceEndingInsideStatement) {
  // The x lands at column 4: two for the procedure body and two for the branch, although neither a
  // semicolon nor an end closes the statement.
  TSettings settings("");
  IndentOnly(settings);
  VerifyFormat("implementation\nprocedure P;\nbegin\n  if a then\n    x",
               "implementation\nprocedure P;\nbegin\nif a then\nx", settings);
}

}  // namespace
}  // namespace plexor::test
