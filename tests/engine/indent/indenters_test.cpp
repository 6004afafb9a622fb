// The four indenters through the whole chain, with the other families switched off.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/indent/isolated_settings.h"
#include "support/format.h"

namespace plexor::test {
namespace {

using IndentCase = TSettingsCase;

// Gives a row a settings step that changes nothing, so that its result rests on what IndentOnly
// has set.
void Defaults(TSettings&) {}

// A row holds its name, a change to the settings, the source and the expected text, in that order.
// A level is two columns wide by default, so in the first row x, one level for the body and one
// for the branch, lands at column 4. Some rows pin down what must not move: a brace comment that
// spans lines stays put, while a one-line comment goes with the code around it. Two tabs are two
// characters and already fit an indent of two, whereas a tab and three spaces make four and are
// replaced.
const IndentCase kIndentCases[] = {
    {"procedure body with bare statements", Defaults,
     "implementation\nprocedure P;\nvar\na: Integer;\nbegin\nif a then\nx\nelse\ny;\nend;\n",
     "implementation\nprocedure P;\nvar\n  a: Integer;\nbegin\n  if a then\n    x\n  else\n    y;\nend;\n"},
    {"nested procedure", Defaults,
     "implementation\nprocedure Outer;\nvar\na: Integer;\n\nprocedure Inner;\nbegin\na := 1;\nend;\n\n"
     "begin\nInner;\nend;\n",
     "implementation\nprocedure Outer;\nvar\n  a: Integer;\n\n  procedure Inner;\n  begin\n    a := 1;\n"
     "  end;\n\nbegin\n  Inner;\nend;\n"},
    {"try except finally", Defaults,
     "implementation\nprocedure P;\nbegin\ntry\ntry\nx;\nfinally\ny;\nend;\nexcept\non E: Exception do\n"
     "z;\nend;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  try\n    try\n      x;\n    finally\n      y;\n    end;\n"
     "  except\n    on E: Exception do\n      z;\n  end;\nend;\n"},
    {"case with else", Defaults,
     "implementation\nprocedure P;\nbegin\ncase k of\n1:\nx;\nelse\ny;\nend;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  case k of\n    1:\n      x;\n    else\n      y;\n  end;\nend;\n"},
    {"run-on line of a statement", Defaults,
     "implementation\nprocedure P;\nbegin\nx := a +\nb;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  x := a +\n    b;\nend;\n"},
    {"begin and end get extra spaces when nested", [](TSettings& s) { s.Indent().IndentBeginEnd = true; },
     "implementation\nprocedure P;\nbegin\nif a then\nbegin\nx;\nend;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  if a then\n   begin\n    x;\n   end;\nend;\n"},
    {"own first level width",
     [](TSettings& s) {
       // Only the outermost level takes the width of 4 and deeper ones still add two, so the three
       // lines of the body land at columns 4, 6 and 8.
       s.Indent().HasFirstLevelIndent = true;
       s.Indent().FirstLevelIndent = 4;
     },
     "implementation\nprocedure P;\nbegin\nif a then\nif b then\nx;\nend;\n",
     "implementation\nprocedure P;\nbegin\n    if a then\n      if b then\n        x;\nend;\n"},
    {"negative indent is treated as zero", [](TSettings& s) {
       // With this switch alone the nested begin sits one column to the right of its "if", at
       // column 3, as the row about extra spaces shows.
       s.Indent().IndentBeginEnd = true;
       // The nested begin would land at 2 - 5 = -3, and the column is held at 0. The statement
       // inside is not affected and keeps column 4. The source has begin and end at column 2, so
       // the row also shows that blanks already there are taken away.
       s.Indent().IndentbeginEndSpaces = -5;
     },
     "implementation\nprocedure P;\nbegin\nif a then\n  begin\nx;\n  end;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  if a then\nbegin\n    x;\nend;\nend;\n"},
    {"tabs at the right column stay", Defaults,
     "implementation\nprocedure P;\nbegin\n\t\tx;\n\t   y;\nend;\n",
     "implementation\nprocedure P;\nbegin\n\t\tx;\n  y;\nend;\n"},
    {"white space left by a removed blank line", [](TSettings& s) { s.Returns().RemoveReturns = true; },
     "implementation\nprocedure P;\nbegin\n  x;\n     \n   end;\n",
     "implementation\nprocedure P;\nbegin\n  x;\nend;\n"},
    {"comments in procedures", Defaults,
     "implementation\nprocedure P;\nbegin\n// one line\n{ one\n  two }\nx;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  // one line\n{ one\n  two }\n  x;\nend;\n"},
    {"comments after a heading's directives go with what follows", Defaults,
     "unit U;\ninterface\nfunction A: Integer; inline;\n    // B\nfunction B: Integer;\n"
     "procedure C;\n  stdcall;\nimplementation\nprocedure P; stdcall;\n  { the body }\nbegin\nend;\n"
     "procedure Q;\n{$IFDEF X}\nbegin\nend;\n{$ELSE}\nbegin\nend;\n{$ENDIF}\n",
     "unit U;\ninterface\nfunction A: Integer; inline;\n// B\nfunction B: Integer;\n"
     "procedure C;\n  stdcall;\nimplementation\nprocedure P; stdcall;\n{ the body }\nbegin\nend;\n"
     "procedure Q;\n{$IFDEF X}\nbegin\nend;\n{$ELSE}\nbegin\nend;\n{$ENDIF}\n"},
    {"comments kept where they are",
     [](TSettings& s) { s.Indent().KeepCommentsWithCodeInProcs = false; },
     "implementation\nprocedure P;\nbegin\n// one line\nx;\nend;\n",
     "implementation\nprocedure P;\nbegin\n// one line\n  x;\nend;\n"},
    {"indent switched off by a control comment", Defaults,
     "implementation\nprocedure P;\nbegin\n//kiv:indent=off\n      x;\n//kiv:indent=on\ny;\nend;\n",
     "implementation\nprocedure P;\nbegin\n  //kiv:indent=off\n      x;\n//kiv:indent=on\n  y;\nend;\n"},
    {"procedures switched off", [](TSettings& s) { s.Indent().IndentProcedures = false; },
     "implementation\nprocedure P;\nbegin\nx;\n      y;\nend;\n",
     "implementation\nprocedure P;\nbegin\nx;\n      y;\nend;\n"},
    {"globals", Defaults,
     "implementation\nconst\nC = 1 +\n2;\ntype\nTFoo = Integer;\nTProc = procedure(\nconst A: Integer);\n"
     "var\nV: Integer;\n",
     "implementation\nconst\n  C = 1 +\n    2;\ntype\n  TFoo = Integer;\n  TProc = procedure(\n"
     "    const A: Integer);\nvar\n  V: Integer;\n"},
    {"uses clause", Defaults, "unit U;\ninterface\nuses\nA,\n    B in\n'b.pas';\n",
     "unit U;\ninterface\nuses\n  A,\n  B in\n    'b.pas';\n"},
    {"exports clause", Defaults, "library L;\nexports\nFoo,\nBar;\nbegin\nend.\n",
     "library L;\nexports\n  Foo,\n  Bar;\nbegin\nend.\n"},
    {"class with visibility sections and a property", Defaults,
     "unit U;\ninterface\ntype\nTFoo = class(TObject)\nprivate\nFA: Integer;\n// fields\npublic\n"
     "procedure P;\nclass\nfunction F: Integer;\nproperty A: Integer\nread FA;\nend;\n",
     "unit U;\ninterface\ntype\n  TFoo = class(TObject)\n  private\n    FA: Integer;\n    // fields\n"
     "  public\n    procedure P;\n    class\n      function F: Integer;\n    property A: Integer\n"
     "      read FA;\n  end;\n"},
    {"record with a variant part", Defaults,
     "unit U;\ninterface\ntype\nTRec = record\nA: Integer;\ncase Tag: Integer of\n0: (X: Integer);\n"
     "1: (Y: Char);\nend;\n",
     "unit U;\ninterface\ntype\n  TRec = record\n    A: Integer;\n    case Tag: Integer of\n"
     "      0: (X: Integer);\n      1: (Y: Char);\n  end;\n"},
    {"a directive between a heading and its declarations or body goes with them", Defaults,
     "implementation\nprocedure P;\n{$IFDEF X}\nvar\na: Integer;\n{$ENDIF}\nbegin\nend;\n"
     "procedure Q;\nprocedure Inner;\n{$IFDEF X}\nvar\na: Integer;\n{$ENDIF}\nbegin\nend;\n"
     "  {$IFDEF Y}\nbegin\nend;\n",
     "implementation\nprocedure P;\n{$IFDEF X}\nvar\n  a: Integer;\n{$ENDIF}\nbegin\nend;\n"
     "procedure Q;\n  procedure Inner;\n  {$IFDEF X}\n  var\n    a: Integer;\n  {$ENDIF}\n  begin\n  end;\n"
     "{$IFDEF Y}\nbegin\nend;\n"},
    {"a comment after a heading without a body is no part of it", Defaults,
     "unit U;\ninterface\nprocedure F;\n{$IFDEF X}\nprocedure G;\n  {$ENDIF}\n  { the end }\nend.\n",
     "unit U;\ninterface\nprocedure F;\n{$IFDEF X}\nprocedure G;\n{$ENDIF}\n{ the end }\nend.\n"},
    {"a heading's directive on a line of its own stays a continuation", Defaults,
     "unit U;\ninterface\nprocedure F;\n{ C calls }\ncdecl;\nprocedure G;\n",
     "unit U;\ninterface\nprocedure F;\n  { C calls }\n  cdecl;\nprocedure G;\n"},
    {"the unit's own words start their lines", Defaults,
     " unit U;\n  interface\n   procedure F;\n\n    end.\n  program P;\n  begin\n  end.\n",
     "unit U;\ninterface\nprocedure F;\n\nend.\nprogram P;\nbegin\nend.\n"},
    {"classes switched off", [](TSettings& s) { s.Indent().IndentClasses = false; },
     "unit U;\ninterface\ntype\nTFoo = class\nFA: Integer;\nend;\n",
     "unit U;\ninterface\ntype\n  TFoo = class\nFA: Integer;\n  end;\n"},
};

// Carries no state of its own; it gives the rows a suite name and GetParam.
class Indenters : public ::testing::TestWithParam<IndentCase> {};

TEST_P(Indenters, IndentFirstTokensOfLines) {
  // IndentOnly has to take effect before the row's own change to the settings. It sets
  // IndentProcedures and IndentClasses to true, so in the other order it would undo the rows that
  // switch one of them off, and those would then be indented after all.
  VerifyFormatRow(GetParam(), IndentOnly);
}

// Each row becomes a test of its own, so one that fails does not keep the others from running, and
// TRowName supplies the last part of the test's name.
INSTANTIATE_TEST_SUITE_P(Cases, Indenters, ::testing::ValuesIn(kIndentCases), TRowName());

// Obfuscation switches every indenter off.
TEST(IndentersOff, WhileObfuscating) {
  TSettings settings("");
  // The indenters are switched on first; otherwise the text could stay as it is merely because
  // nothing was asked to indent it.
  IndentOnly(settings);
  auto& o = settings.Obfuscate();
  o.Enabled = true;
  // Capitals are left alone because a change of case would also make the result differ from the
  // source, and the comparison could no longer speak for the indenters.
  o.Caps = ctLeaveAlone;
  // The same goes for the other changes to the text: with removal and rebreaking off, the only
  // thing left that could alter this source is indentation.
  o.RemoveComments = o.RemoveWhiteSpace = o.RemoveIndent = o.RebreakLines = false;
  const std::string text = "implementation\nprocedure P;\nbegin\nx;\nend;\n";
  // With the indenters at work, x would move to column 2, as in the first row of the table. Equal
  // text therefore means that none of them touched it.
  EXPECT_EQ(text, RunChain(text, settings));
}

}  // namespace
}  // namespace plexor::test
