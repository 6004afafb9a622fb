// Line breaks added before and after tokens, and removed where a break is bad, through the
// whole chain with the other families switched off.
#include "engine/returns/returns_case.h"
#include "engine/processes/returns/line_break_process.h"

namespace plexor::test {
namespace {

// Built by With, so a case that uses it starts from NoReturnRules and then has AddGoodReturns
// switched on. A break that appears in the expected text therefore comes from that key, and
// neither the removing rules nor the block styles take part. It is a std::function built at
// start-up, so it has to stay above the tables that use it.
const auto kAdd = With({&TSetReturns::AddGoodReturns});
// The counterpart for joining lines: RemoveBadReturns is on and AddGoodReturns is off. A break
// missing from the expected text was taken out by this key, and nothing puts a new one in.
const auto kRemoveBad = With({&TSetReturns::RemoveBadReturns});

// GoogleTest ties a TEST_P body to its INSTANTIATE_TEST_SUITE_P by the name of the fixture class.
// Each table has an empty fixture of its own for that reason: the three instantiations can share
// the prefix Cases, and a test filter can pick out one table.
class AddedReturns : public ::testing::TestWithParam<ReturnsCase> {};
// The body holds no expectations of its own. RunCase hands the row to VerifyFormatRow, so a new
// rule is covered by adding a row, not by writing another test.
TEST_P(AddedReturns, Format) { RunCase(GetParam()); }

// A row holds a name, the settings, the input and the expected text. A new break goes in behind
// the blank that already stood between two tokens, and nothing here trims it: "begin x;" becomes
// "begin \nx;" with the blank still after begin. Such line-end blanks are part of the expected
// text and must survive editing. Rows whose input equals the expected text guard places where no
// break may go, such as between begin and a // comment. In the variant part, the semicolon after
// "A: Byte" gets a break, but the one inside the parameter list of F does not.
const ReturnsCase kAddedReturns[] = {
    {"begin followed by a statement gets a break", kAdd,
     "implementation\n\nprocedure P;\nbegin x;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin \nx;\nend;\n\nend.\n"},
    {"begin followed by a comment keeps it", kAdd,
     "implementation\n\nprocedure P;\nbegin // c\nx;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin // c\nx;\nend;\n\nend.\n"},
    {"end else gets one break, else if stays together", kAdd,
     "implementation\n\nprocedure P;\nbegin\nif a then\nbegin\nx;\nend else if b then\ny;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nif a then\nbegin\nx;\nend \nelse if b then\ny;\nend;\n\nend.\n"},
    {"a procedural field keeps its parameters and calling convention on its line", kAdd,
     "implementation\ntype\n  R = record\n    F: procedure(A: Integer; B: string) of object;\n"
     "    G: function(P: Pointer): Integer; cdecl;\n  end;\n",
     "implementation\n\ntype\n  R = record\n    F: procedure(A: Integer; B: string) of object;\n"
     "    G: function(P: Pointer): Integer; cdecl;\n  end;\n"},
    {"a variant part's fields still go on lines of their own", kAdd,
     "implementation\ntype\n  R = record\n    case Integer of\n      0: (A: Byte; F: procedure(X: Integer; Y: Byte));\n  end;\n",
     "implementation\n\ntype\n  R = record\n    case Integer of\n      0: (A: Byte; \nF: procedure(X: Integer; Y: Byte));\n  end;\n"},
    {"unit sections stand apart", kAdd,
     "unit U;\ninterface\nuses A;\nimplementation\nend.\n",
     "unit U;\n\ninterface\n\nuses A;\n\nimplementation\n\nend.\n"},
    {"procedures with a body get a blank line, declarations and commented ones do not", kAdd,
     "unit U;\n\ninterface\n\nprocedure A;\nprocedure B;\n\nimplementation\n\nprocedure A;\nbegin\nend;\n"
     "procedure B;\nbegin\nend;\n\n// comment\nprocedure C;\nbegin\nend;\n\nend.\n",
     "unit U;\n\ninterface\n\nprocedure A;\nprocedure B;\n\nimplementation\n\nprocedure A;\nbegin\nend;\n"
     "\nprocedure B;\nbegin\nend;\n\n// comment\nprocedure C;\nbegin\nend;\n\nend.\n"},
    {"the of of a case statement ends its line", kAdd,
     "implementation\n\nprocedure P;\nbegin\ncase x of 1: y;\nend;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\ncase x of \n1: y;\nend;\nend;\n\nend.\n"},
    {"try, except, repeat and until blocks", kAdd,
     "implementation\n\nprocedure P;\nbegin\ntry x; except y; end;\nrepeat x; until y;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\ntry \nx; \nexcept \ny; \nend;\nrepeat \nx; \nuntil y;\nend;\n"
     "\nend.\n"},
    {"class heading, visibility sections, fields and methods", kAdd,
     "type\n  TFoo = class(TBar) private FX: Integer; public procedure P; property X: Integer read FX; end;\n",
     "type\n  TFoo = class(TBar) \nprivate \nFX: Integer; \npublic \nprocedure P; \nproperty X: Integer read "
     "FX; \nend;\n"},
    {"a property's default directive stays behind its semicolon", kAdd,
     "type\n  TFoo = class\n    property Items[i: Integer]: Integer read Get; default; procedure P;\n  end;\n",
     "type\n  TFoo = class\n    property Items[i: Integer]: Integer read Get; default; \nprocedure P;\n  end;\n"},
    {"class heading without ancestors", kAdd,
     "type\n  TFoo = class FX: Integer;\n  end;\n",
     "type\n  TFoo = class \nFX: Integer;\n  end;\n"},
    {"record type and its fields", kAdd,
     "type TR = record a: Integer; b: Integer; end;\n",
     "type \nTR = record \na: Integer; \nb: Integer; \nend;\n"},
    {"var section and its declarations", kAdd,
     "var a: Integer; b: Integer;\n",
     "var \na: Integer; \nb: Integer;\n"},
    {"units named with a file start a line each", kAdd,
     "program X;\nuses A in 'a.pas', B in 'b.pas';\nbegin\nend.\n",
     "program X;\n\nuses \nA in 'a.pas', \nB in 'b.pas';\n\nbegin\nend.\n"},
    {"new breaks take the unit's carriage returns and line feeds", kAdd,
     "implementation\r\n\r\nprocedure P;\r\nbegin x;\r\nend;\r\n\r\nend.\r\n",
     "implementation\r\n\r\nprocedure P;\r\nbegin \r\nx;\r\nend;\r\n\r\nend.\r\n"},
    {"nothing is added where returns are switched off", kAdd,
     "implementation\n\nprocedure P;\nbegin\n//kiv:addreturn=off\nif a then begin x; end;\n"
     "//kiv:addreturn=on\nif b then begin y; end;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n//kiv:addreturn=off\nif a then begin x; end;\n"
     "//kiv:addreturn=on\nif b then \nbegin \ny; \nend;\nend;\n\nend.\n"},
};
// TRowName() supplies the last part of each test's name, and GoogleTest needs those parts to
// differ within one instantiation.
INSTANTIATE_TEST_SUITE_P(Cases, AddedReturns, ::testing::ValuesIn(kAddedReturns),
                         TRowName());

// Kept apart from AddedReturns because these rows start from text with too many breaks and check
// what is joined, mostly under kRemoveBad.
class RemovedReturns : public ::testing::TestWithParam<ReturnsCase> {};
// Runs the same check as the table above. The direction of a case lies wholly in its settings and
// its texts.
TEST_P(RemovedReturns, Format) { RunCase(GetParam()); }

// A removed break leaves a blank only where one is needed or where the line was indented: "a\n+ b"
// becomes "a+ b", "a\ndo" becomes "a do", and "a\n    + b" becomes "a + b". Joining must not
// change what the code means, so a line below a // comment stays where it is; otherwise "+ b"
// would become part of the comment. The last rows use With for one other key each.
// RemoveBadReturns joins a line that starts with an operator, while RemoveExpressionReturns also
// joins after one, turning "a +\nb" into "a +b".
const ReturnsCase kRemovedReturns[] = {
    // A line that starts with a token that cannot start a line joins the one before.
    {"lines starting with an operator, then, do, := or ; are joined", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx := a\n+ b;\nwhile a\ndo b;\ny\n:= 2;\nz := 3\n;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a+ b;\nwhile a do b;\ny:= 2;\nz := 3;\nend;\n\nend.\n"},
    {"joined words keep a space between them", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nif a\nthen b;\nif a\nand b then c;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nif a then b;\nif a and b then c;\nend;\n\nend.\n"},
    {"joined symbols that would read as one keep a space", kRemoveBad,
     "const\n  S = 'a'^M^J+\n^M^J+\n'b';\n",
     "const\n  S = 'a'^M^J+ ^M^J+\n'b';\n"},
    {"a line after a // comment is never joined", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx := a // c\n+ b;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a // c\n+ b;\nend;\n\nend.\n"},
    {"a // comment on a line of its own moves up but keeps its line break", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx := a\n// c\n+ b;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a // c\n+ b;\nend;\n\nend.\n"},
    {"the line break after a // comment that switches formatting back on stays", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx := a {(*}\n+ b\n//kiv:format=on\n+ c;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a {(*}\n+ b\n//kiv:format=on\n+ c;\nend;\n\nend.\n"},
    {"two empty lines before := go in one pass", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx\n\n\n:= 1;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx:= 1;\nend;\n\nend.\n"},
    {"indented empty lines before := leave one blank", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\n  x\n  \n    \n    := 1;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  x := 1;\nend;\n\nend.\n"},
    {"a joined line keeps one blank of its indent", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\n  x := a\n    + b;\n  y := 1  \n    ;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  x := a + b;\n  y := 1  ;\nend;\n\nend.\n"},
    // A comment that spans lines is one token: its line breaks are its text.
    {"a comment spanning lines before ; keeps its lines and its place", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\n  x := y\n  {a\n  }\n  ;\n  x := y {b\n  }\n  ;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\n  x := y\n  {a\n  } ;\n  x := y {b\n  } ;\nend;\n\nend.\n"},
    {"compiler directives keep their lines", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\nx := a\n{$IFDEF D}\n+ b\n{$ENDIF}\n;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a\n{$IFDEF D}\n+ b\n{$ENDIF}\n;\nend;\n\nend.\n"},
    {"class and record keywords join their type name", kRemoveBad,
     "type\n  TFoo =\n  class(TBar)\n  end;\n  TRec =\n  record\n  end;\n",
     "type\n  TFoo = class(TBar)\n  end;\n  TRec = record\n  end;\n"},
    // Breaks after tokens.
    {"procedure headings and if are joined to what follows", kRemoveBad,
     "implementation\n\nprocedure\nFoo(const\na: Integer; var\nb:\nInteger);\nbegin\nif\nx then y;\nend;\n\nend.\n",
     "implementation\n\nprocedure Foo(const a: Integer; var b:Integer);\nbegin\nif x then y;\nend;\n\nend.\n"},
    {"a case-label colon in code keeps its break", kRemoveBad,
     "implementation\n\nprocedure P;\nbegin\ncase k of\n1:\nx;\nend;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\ncase k of\n1:\nx;\nend;\nend;\n\nend.\n"},
    {"a // comment in the brackets of a property keeps its line break", kRemoveBad,
     "type\n  TFoo = class\n    property Items[Index: Integer // c\n      ]: Integer read GetItem;\n  end;\n",
     "type\n  TFoo = class\n    property Items[Index: Integer // c\n      ]: Integer read GetItem;\n  end;\n"},
    {"an expression split after an operator is joined, unless a comment stands at the break",
     With({&TSetReturns::RemoveExpressionReturns}),
     "implementation\n\nprocedure P;\nbegin\nx := a +\nb;\nx := a + // c\nb;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\nx := a +b;\nx := a + // c\nb;\nend;\n\nend.\n"},
    {"a statement without a semicolon ends its expression at except, finally, else or until",
     With({&TSetReturns::RemoveExpressionReturns}),
     "implementation\n\nprocedure P;\nbegin\ntry\nx := f(a)\nexcept\ny := 1\nend;\n"
     "repeat\nx := a\nuntil b;\nend;\n\nend.\n",
     "implementation\n\nprocedure P;\nbegin\ntry\nx := f(a)\nexcept\ny := 1\nend;\n"
     "repeat\nx := a\nuntil b;\nend;\n\nend.\n"},
    {"class heads a method heading after a type section and joins nothing", kRemoveBad,
     "implementation\n\ntype\n  T = array of Byte;\n\nclass function TFoo.Hash: Integer;\nbegin\nend;\n\nend.\n",
     "implementation\n\ntype\n  T = array of Byte;\n\nclass function TFoo.Hash: Integer;\nbegin\nend;\n\nend.\n"},
    {"variable lists are joined, declarations stay apart", With({&TSetReturns::RemoveVarReturns}),
     "var\n  a,\n  b: Integer;\n  c: Integer;\n",
     "var\n  a, b: Integer;\n  c: Integer;\n"},
    {"a parameter list split across lines is joined", With({&TSetReturns::RemoveProcedureDefReturns}),
     "implementation\n\nprocedure Foo(a: Integer;\nb: Integer);\nbegin\nend;\n\nend.\n",
     "implementation\n\nprocedure Foo(a: Integer;b: Integer);\nbegin\nend;\n\nend.\n"},
    {"a property is put on one line", With({&TSetReturns::NoReturnsInProperty}),
     "type\n  TFoo = class\n    property X: Integer\n      read FX\n      write FX;\n  end;\n",
     "type\n  TFoo = class\n    property X: Integer read FX write FX;\n  end;\n"},
};
// These rows mix several settings, but each row carries its own, so one instantiation is enough
// for the whole table.
INSTANTIATE_TEST_SUITE_P(Cases, RemovedReturns, ::testing::ValuesIn(kRemovedReturns),
                         TRowName());

// Every family at its defaults (the word lists off): the return rules as users meet them.
void Defaults(TSettings& s) {
  // Unlike With, this does not call NoReturnRules, so what it does not touch keeps the value s
  // came with. The other families therefore act on these cases too: the expected texts are
  // indented, have no blanks at line ends, and spell Integer as integer.
  s.SpecificWordCaps().Enabled = false;
  // Replacing words would alter the text itself, and these rows are about its layout.
  s.Replace().Enabled = false;
}

// For cases where the adding, removing and indenting rules work on the same text, so that a clash
// between them shows. The two tables above switch on one key at a time and cannot show that.
class DefaultReturns : public ::testing::TestWithParam<ReturnsCase> {};
// A failure here with the single-key tables passing points to the way rules work together, or to
// another family, rather than to one return rule.
TEST_P(DefaultReturns, Format) { RunCase(GetParam()); }

// In the first row the one-line "if a = 1 then begin a := 2; end else a := 3;" comes out as six
// lines, with begin, end and else each on its own. The split "x := a\n    + b;" goes the other way
// and becomes one line. The blank lines around var and after begin disappear, while procedure Q
// gains one above it. The source ends without a line break after "end." and so does the result. In
// the second row, private and public move to lines of their own and the property shrinks from two
// lines to one.
const ReturnsCase kDefaultReturns[] = {
    {"a unit", Defaults,
     "unit U;\ninterface\nuses SysUtils;\nprocedure P;\nimplementation\nprocedure P;\n\nvar\n  a: Integer;\n\n"
     "begin\n\n\n  if a = 1 then begin a := 2; end else a := 3;\n  x := a\n    + b;\n\n\nend;\nprocedure Q;\n"
     "begin\nend;\nend.",
     "unit U;\n\ninterface\n\nuses SysUtils;\n\nprocedure P;\n\nimplementation\n\nprocedure P;\nvar\n"
     "  a: integer;\nbegin\n  if a = 1 then\n  begin\n    a := 2;\n  end\n  else\n    a := 3;\n"
     "  x := a + b;\nend;\n\nprocedure Q;\nbegin\nend;\n\nend."},
    {"a class", Defaults,
     "unit U;\n\ninterface\n\ntype\n  TFoo = class(TObject) private FX: Integer; public\n"
     "    property X: Integer\n      read FX write FX;\n  end;\n\nimplementation\n\nend.",
     "unit U;\n\ninterface\n\ntype\n  TFoo = class(TObject)\n  private\n    FX: integer;\n  public\n"
     "    property X: integer read FX write FX;\n  end;\n\nimplementation\n\nend."},
};
// The rows take their settings from the function Defaults itself, so a change to the built-in
// defaults of TSettings can change these results without any edit to this table.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultReturns, ::testing::ValuesIn(kDefaultReturns),
                         TRowName());

}  // namespace
}  // namespace plexor::test
