// Blank lines removed in procedures, and the block styles, through the whole chain with
// the other families switched off.
#include "engine/returns/returns_case.h"

namespace plexor::test {
namespace {

// The setting the first four rows of the table below share. The rows on local declarations and
// procedure headings build their own value instead, so each row shows the effect of one rule
// alone. It has to stand before the table, because objects of one source file are initialised in
// the order they are defined.
const auto kRemoveReturns = With({&TSetReturns::RemoveReturns});

class BlankLines : public ::testing::TestWithParam<ReturnsCase> {};
// Each row runs as a test of its own, so one that fails neither stops nor hides the others.
TEST_P(BlankLines, Format) { RunCase(GetParam()); }

// A row holds its name, its settings, the input and the expected text. Where the name says that
// blank lines stay, both texts are equal, which guards against a rule that removes too much. In
// the first row "begin\n\n\n  x;" becomes "begin\n  x;": two empty lines go and the two blanks
// before "x" remain. The rows for local declarations and for headings also expect the blank line
// before the routine's own "begin" to go.
const ReturnsCase kBlankLines[] = {
    {"blank lines after begin go, the indentation stays", kRemoveReturns,
     "implementation\n\nprocedure P;\nbegin\n\n\n  x;\n  if a then\n  begin\n\n    y;\n  end;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  x;\n  if a then\n  begin\n    y;\n  end;\nend;\n\nend.\n"},
    {"blank lines before end go", kRemoveReturns,
     "implementation\n\nprocedure P;\nbegin\n  x;\n\n\n\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  x;\nend;\n\nend.\n"},
    {"blank lines after a comment that follows begin stay", kRemoveReturns,
     "implementation\n\nprocedure P;\nbegin\n  // c\n\n\n  x;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  // c\n\n\n  x;\nend;\n\nend.\n"},
    {"blank lines outside procedure bodies stay", kRemoveReturns,
     "type\n  TR = record\n    a: Integer;\n\n  end;\n",
     "type\n  TR = record\n    a: Integer;\n\n  end;\n"},
    {"blank lines between local declarations go, before a nested function they stay",
     With({&TSetReturns::RemoveVarBlankLines}),
     "implementation\n\nprocedure P;\nvar\n  a: Integer;\n\n  b: Integer;\n\n  function F: Integer;\n  begin\n"
     "  end;\n\nbegin\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nvar\n  a: Integer;\n  b: Integer;\n\n  function F: Integer;\n  begin\n"
     "  end;\nbegin\nend;\n\nend.\n"},
    {"blank lines after a procedure heading go", With({&TSetReturns::RemoveProcHeaderBlankLines}),
     "implementation\n\nprocedure P;\n\nvar\n  a: Integer;\n\nbegin\nend;\n\nprocedure Q;\n\n\nbegin\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nvar\n  a: Integer;\nbegin\nend;\n\nprocedure Q;\nbegin\nend;\n\nend.\n"},
    {"blank lines after a heading in the interface stay", With({&TSetReturns::RemoveProcHeaderBlankLines}),
     "unit U;\n\ninterface\n\nprocedure P;\n\nvar\n  a: Integer;\n\nimplementation\n\nend.\n",
     "unit U;\n\ninterface\n\nprocedure P;\n\nvar\n  a: Integer;\n\nimplementation\n\nend.\n"},
};
// GoogleTest needs a distinct name for each case of a suite, so no two rows may yield the same
// one. The prefix "Cases" can serve again below because the suite differs.
INSTANTIATE_TEST_SUITE_P(Cases, BlankLines, ::testing::ValuesIn(kBlankLines),
                         TRowName());

class BlockStyles : public ::testing::TestWithParam<ReturnsCase> {};
TEST_P(BlockStyles, Format) { RunCase(GetParam()); }

// A procedure body around the statements of a case.
std::string Body(const std::string& statements) {
  // "end;" follows the statements directly, so they must finish with their own line break: "x;\n"
  // gives "begin\nx;\nend;", whereas "x;" would give "x;end;" on one line.
  return "implementation\n\nprocedure P;\nbegin\n" + statements + "end;\n\nend.\n";
}

// The statements of each case go into a procedure body.
std::vector<ReturnsCase> BodyCases(std::vector<ReturnsCase> cases) {
  // Input and expected text get the same frame, so a case also fails when a style changes the
  // lines around its statements.
  for (auto& c : cases) {
    c.input = Body(c.input);
    c.expected = Body(c.expected);
  }
  return cases;
}

// A break is put in right before the statement, and the blank that stood there remains at the end
// of the line: "if a then b;" becomes "if a then \nb;". Where the input already has the break, as
// in "then\nb", no such blank appears. After a "//" comment the break must survive even with
// eNever, or the statement would become part of the comment. When Block and BlockBegin differ, the
// latter decides before "begin": "then\nbegin" is joined while "then b" is split.
const std::vector<ReturnsCase> kBlockStyles = BodyCases({
    {"always: a statement after then, do and else moves to its own line", Styles({{&TSetReturns::Block, eAlways}}),
     "if a then b;\nwhile a do b;\nif a then\nb\nelse c;\n",
     "if a then \nb;\nwhile a do \nb;\nif a then\nb\nelse \nc;\n"},
    {"always: a comment after then keeps its place", Styles({{&TSetReturns::Block, eAlways}}),
     "if a then // c\nb;\n",
     "if a then // c\nb;\n"},
    {"never: then, do and else join the statement", Styles({{&TSetReturns::Block, eNever}}),
     "if a then\n  b;\nwhile a do\n\n  b;\nif a then\n  b\nelse\n  c;\n",
     "if a then b;\nwhile a do b;\nif a then b\nelse c;\n"},
    {"never: a comment after then moves up, the statement keeps its line", Styles({{&TSetReturns::Block, eNever}}),
     "if a then\n  // c\n  b;\n",
     "if a then // c\n  b;\n"},
    {"begin styles apply before begin only", Styles({{&TSetReturns::Block, eAlways}, {&TSetReturns::BlockBegin, eNever}}),
     "if a then\nbegin\nb;\nend;\nif a then b;\n",
     "if a then begin\nb;\nend;\nif a then \nb;\n"},
    {"else if always stays together", Styles({{&TSetReturns::Block, eAlways}}),
     "if a then\nb\nelse\nif c then\nd;\n",
     "if a then\nb\nelse if c then\nd;\n"},
    {"end else joined", Styles({{&TSetReturns::EndElse, eNever}}),
     "if a then\nbegin\nb;\nend\nelse\nc;\n",
     "if a then\nbegin\nb;\nend else\nc;\n"},
    {"end else split", Styles({{&TSetReturns::EndElse, eAlways}}),
     "if a then\nbegin\nb;\nend else\nc;\n",
     "if a then\nbegin\nb;\nend \nelse\nc;\n"},
    {"labels: a statement after a case label moves down, begin moves up",
     Styles({{&TSetReturns::Label, eAlways}, {&TSetReturns::LabelBegin, eNever}}),
     "case k of\n1: x;\n2:\nbegin\nend;\nend;\n",
     "case k of\n1: \nx;\n2: begin\nend;\nend;\n"},
    {"the colon of an exception handler is no label", Styles({{&TSetReturns::Label, eAlways}}),
     "try\nexcept\non E: Exception do x;\nend;\n",
     "try\nexcept\non E: Exception do x;\nend;\n"},
    {"leave changes nothing", Styles({}),
     "if a then b\nelse\nc;\ncase k of\n1:\nx;\nend;\n",
     "if a then b\nelse\nc;\ncase k of\n1:\nx;\nend;\n"},
});

INSTANTIATE_TEST_SUITE_P(Cases, BlockStyles, ::testing::ValuesIn(kBlockStyles),
                         TRowName());

}  // namespace
}  // namespace plexor::test
