/*
 * Checks the spacing processes by formatting short Pascal texts and comparing the whole output.
 * Most tests are tables passed to RunCases, which runs them with SpacingOnly so that other
 * processes do not blur the result; a case may add its own settings change. Inputs that are
 * already right, or that must be left alone, appear with the same text on both sides. The last two
 * tests run the chain directly, one with the default settings and one to read the log.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/spacing/spacing_settings.h"
#include "support/format.h"

namespace plexor::test {
namespace {

// A case holds a description, the source, the expected text and, if needed, a function that
// changes the settings.
void RunCases(const std::vector<TFormatCase>& cases) { VerifyFormatCases(cases, SpacingOnly); }

const std::string kBody = "procedure P;\nbegin\n";
const std::string kEnd = "\nend;\n";

// Statements need a procedure around them to be seen as code. The frame is put around source and
// expected text alike, so it must also come through unchanged itself.
std::string InBody(const std::string& statements) { return kBody + statements + kEnd; }

// A minus is judged by what stands before it: after a name it is infix and gets two blanks, after
// := or an opening bracket it is a sign and stays tight to its operand. The blank in ":= -b"
// belongs to the assignment. In the case with "then", the two blanks after the word stay, because
// only the missing one before it is added.
TEST(SpaceProcesses, OperatorsAndSeparators) {
  RunCases({
      {"assignment and infix operators", InBody("a:=b*c+d;"), InBody("a := b * c + d;")},
      {"infix minus gets a blank on both sides", InBody("a:=b-c;"), InBody("a := b - c;")},
      {"prefix minus after an assignment keeps none after it", InBody("a:=-b;"),
       InBody("a := -b;")},
      {"prefix minus in brackets", InBody("Foo( -1);"), InBody("Foo(-1);")},
      {"comparison words and symbols", InBody("if a<>b then x:=1;"),
       InBody("if a <> b then x := 1;")},
      {"then after a bracket gets a blank before, the token after it none",
       InBody("if (a)then  x:=1;"), InBody("if (a) then  x := 1;")},
      {"word operators", InBody("x:=a div b mod c;"), InBody("x := a div b mod c;")},
      {"comma", InBody("Foo(a,b,c);"), InBody("Foo(a, b, c);")},
      {"blanks before closing punctuation go", InBody("Foo(a , b ) ;"), InBody("Foo(a, b);")},
      {"square brackets and dots", InBody("x:=a [ 1 ] . b;"), InBody("x := a[1].b;")},
      {"a name before its argument list", InBody("Foo (a);"), InBody("Foo(a);")},
      {"address-of", InBody("p:=@ x;"), InBody("p := @x;")},
  });
}

// The same characters need different spacing here than in statements. A closing square bracket is
// followed by a blank after an attribute, while in a[1].b it is not, and a caret after an equals
// sign keeps its blank.
TEST(SpaceProcesses, Declarations) {
  RunCases({
      {"the blank before a colon goes with the defaults", "var\n  a : Integer;\n",
       "var\n  a: Integer;\n"},
      {"a procedure heading and its parameters",
       "procedure Foo (a:Integer;var b:string);\n",
       "procedure Foo(a: Integer; var b: string);\n"},
      {"a directive gets a blank before it", "procedure Foo;stdcall;\n",
       "procedure Foo; stdcall;\n"},
      {"inline and the directives typed as words get a blank before and after",
       "type\n  T = class\n    class function M: T;static;inline;\n    procedure Y;virtual;final;\n  end;\n",
       "type\n  T = class\n    class function M: T; static; inline;\n    procedure Y; virtual; final;\n  end;\n"},
      {"an attribute and the member or parameter after it",
       "type\n  T = class\n    [Weak]F: T;\n    procedure Z([Ref]const A: T);\n  end;\n",
       "type\n  T = class\n    [Weak] F: T;\n    procedure Z([Ref] const A: T);\n  end;\n"},
      {"a caret in a type keeps the blank before it", "type\n  P=^T;\n",
       "type\n  P = ^T;\n"},
      {"a procedural type's parameter list", "type\n  F=procedure (a:Integer;b:Integer);\n",
       "type\n  F = procedure(a: Integer; b: Integer);\n"},
  });
}

// The caret has three roles: after a name it dereferences and sits tight, in ^M it starts a
// character constant, and after a colon it makes a pointer type. A minus after a dereference must
// count as infix, so p^^-q^ becomes p^^ - q^.
TEST(SpaceProcesses, CaretInCode) {
  RunCases({
      {"a dereference in code loses the blank before it", InBody("p ^.x:=1;"),
       InBody("p^.x := 1;")},
      {"an operator after a dereference is infix", InBody("x:=p^+1;\n  y:=p^^-q^;"),
       InBody("x := p^ + 1;\n  y := p^^ - q^;")},
      {"a control character keeps the blank before it", InBody("c:= ^M;"), InBody("c := ^M;")},
      {"the pointer type of an inline declaration", InBody("var p: ^Integer:=@x;"),
       InBody("var p: ^Integer := @x;")},
  });
}

// Index, Name, Read and Message are directive words elsewhere but operands here, so a minus after
// them is infix. After a star it is still a sign, as in "* -Message", and after a property's
// default it is one too.
TEST(SpaceProcesses, OperatorsAfterWordsTheTableKnows) {
  RunCases({
      {"after directive words, constants and types used as operands",
       InBody("x:=Index-1;\n  y:=Name+Read * -Message;\n  z:=True-1;"),
       InBody("x := Index - 1;\n  y := Name + Read * -Message;\n  z := True - 1;")},
      {"a signed default of a property",
       "type\n  T = class\n    property X: Integer read FX default -1;\n  end;\n",
       "type\n  T = class\n    property X: Integer read FX default -1;\n  end;\n"},
  });
}

// A line break before a semicolon may go only if no slash comment ends the line, since the
// semicolon would otherwise become part of the comment. The control comment case checks this where
// the comment itself is passed over by the processes. A break before an operator is kept, and the
// operator then gets its leading blank on the new line.
TEST(SpaceProcesses, LineBreaksAndComments) {
  RunCases({
      {"a line break straight before a semicolon goes", InBody("x:=1\n;"), InBody("x := 1;")},
      {"the line break after a slash comment stays", InBody("x:=1 // note\n;"),
       InBody("x := 1 // note\n;")},
      {"no blank stays at the end of a line", InBody("x:=1;  \n  y:=2; \t"),
       InBody("x := 1;\n  y := 2;")},
      {"also after a control comment that is itself passed over",
       InBody("x:=1 {(*}\n//kiv:format=on\n;"), InBody("x := 1 {(*}\n//kiv:format=on\n;")},
      {"with blanks between, line break and blanks go", InBody("x:=1\n  ;"), InBody("x := 1;")},
      {"several line breaks and blanks before a comma go", InBody("Foo(a  \n\n  , b);"),
       InBody("Foo(a, b);")},
      {"an opening bracket is followed by no blank or line break", InBody("Foo(\n  a);"),
       InBody("Foo(a);")},
      {"unless a comment comes next", InBody("Foo( { first } a);"),
       InBody("Foo( { first } a);")},
      {"no trailing blank after a comma at the end of a line", InBody("Foo(a,\n  b);"),
       InBody("Foo(a,\n  b);")},
      {"a comment after a comma keeps its blanks", InBody("Foo(a,   { b } c);"),
       InBody("Foo(a,   { b } c);")},
      {"an operator that starts a line gets a leading blank", InBody("x:=a\n+b;"),
       InBody("x := a\n + b;")},
  });
}

TEST(SpaceProcesses, ClassHeritage) {
  const std::string tight = "type\n  TFoo = class(TObject)\n  end;\n";
  const std::string spaced = "type\n  TFoo = class (TObject)\n  end;\n";
  // Used for the forward declaration as well, to show that the option acts on the bracket after
  // "class" and not on a semicolon.
  auto heritage = [](TSettings& s) { s.Spaces().SpaceBeforeClassHeritage = true; };
  RunCases({
      {"heritage spaced when asked", tight, spaced, heritage},
      {"heritage tight by default", spaced, tight},
      {"a forward class declaration never gets a blank before its semicolon",
       "type\n  TFoo = class ;\n", "type\n  TFoo = class;\n", heritage},
  });
}

TEST(SpaceProcesses, ColonSettingsByContext) {
  // Six different counts, so a colon taken for the wrong context shows by its number of blanks. A
  // parameter gets 2 and the function result 3 within one heading. Constants share the var count
  // of 1. The first record field gets 3, the function count, and the next one 1.
  auto distinct = [](TSettings& s) {
    auto& sp = s.Spaces();
    sp.SpacesBeforeColonVar = 1;
    sp.SpacesBeforeColonParam = 2;
    sp.SpacesBeforeColonFn = 3;
    sp.SpacesBeforeColonClass = 4;
    sp.SpacesBeforeColonCaseLabel = 5;
    sp.SpacesBeforeColonLabel = 6;
  };
  // Tried from no blanks and from five, as the setting is an exact count and must remove blanks as
  // well as add them.
  auto varTwo = [](TSettings& s) { s.Spaces().SpacesBeforeColonVar = 2; };
  RunCases({
      {"var without a blank gets two", "var\n  a: Integer;\n", "var\n  a  : Integer;\n", varTwo},
      {"var with five blanks gets two", "var\n  a     : Integer;\n", "var\n  a  : Integer;\n",
       varTwo},
      {"const", "const\n  a: Integer = 1;\n", "const\n  a : Integer = 1;\n", distinct},
      {"parameter and function result", "function F(a: Integer): Integer;\n",
       "function F(a  : Integer)   : Integer;\n", distinct},
      {"local var", "procedure P;\nvar\n  a: Integer;\nbegin\nend;\n",
       "procedure P;\nvar\n  a : Integer;\nbegin\nend;\n", distinct},
      {"class field", "type\n  TFoo = class\n    a: Integer;\n  end;\n",
       "type\n  TFoo = class\n    a    : Integer;\n  end;\n", distinct},
      {"record fields: the first still follows the type's equals sign",
       "type\n  R = record\n    a: Integer;\n    b: Integer;\n  end;\n",
       "type\n  R = record\n    a   : Integer;\n    b : Integer;\n  end;\n", distinct},
      {"case label and statement label",
       InBody("case x of\n  1: y := 2;\nend;\nL1: y := 3;"),
       InBody("case x of\n  1     : y := 2;\nend;\nL1      : y := 3;"), distinct},
  });
}

// Blanks that would normally go are kept where the neighbours could read differently once joined:
// "( *y" would turn into the opening of a comment. In the subrange only the blank before the dots
// is needed, so the one after them goes.
TEST(SpaceProcesses, NeverRunTokensTogether) {
  RunCases({
      {"a number keeps its blank before a subrange's dots", "type\n  R = 0 .. 9;\n",
       "type\n  R = 0 ..9;\n"},
      {"two signs stay apart", InBody("x:=- -1;"), InBody("x := - -1;")},
      {"an opening bracket and a star stay apart", InBody("x:=( *y);"), InBody("x := ( * y);")},
  });
}

// The same statement stands on both sides of the switch, so only the control comment can account
// for the difference.
TEST(SpaceProcesses, ControlCommentsSwitchThemOff) {
  RunCases({
      {"space off", InBody("//kiv:space=off\na:=b*c;\n//kiv:space=on\na:=b*c;"),
       InBody("//kiv:space=off\na:=b*c;\n//kiv:space=on\na := b * c;")},
  });
}

TEST(SpaceProcesses, SwitchedOffByTheirKeys) {
  auto off = [](TSettings& s) { s.Spaces().FixSpacing = false; };
  auto obfuscate = [](TSettings& s) {
    auto& o = s.Obfuscate();
    o.Enabled = true;
    o.RemoveComments = o.RemoveWhiteSpace = o.RemoveIndent = o.RebreakLines = false;
    o.Caps = ctLeaveAlone;
    s.Returns().RebreakLines = false;
  };
  RunCases({
      {"FixSpacing off leaves all but the colons alone", InBody("a :=b*c ;"),
       InBody("a :=b*c ;"), off},
      {"FixSpacing off still settles colons", "var\n  a : Integer;\n", "var\n  a: Integer;\n",
       off},
      {"obfuscation leaves colons to its own processes", "var\n  a : Integer;\n",
       "var\n  a : Integer;\n", obfuscate},
  });
}

// With every default on, the other families shape the unit too; the spacing inside each
// line is still this family's.
TEST(SpaceProcesses, WithTheDefaults) {
  TSettings settings("");
  const std::string out = RunChain(
      "procedure Foo (a:Integer;b:Integer);\nvar\n  x : Integer;\nbegin\n"
      "  x:=a+b*Foo (a,b) ;\n  p ^.f:=@ x;\nend;\n",
      settings);
  // Looks for fragments and not the whole text, since other processes may rearrange lines. The
  // leading blanks and line feeds in some of them still pin where a line starts and ends.
  for (const char* line : {"Foo(a: ", "; b: ", "  x: ", "  x := a + b * Foo(a, b);\n",
                           "  p^.f := @x;\n"})
    EXPECT_NE(std::string::npos, out.find(line)) << line << " in\n" << out;
}

// The colon follows a unit heading with no var or other section to place it, so it falls back to
// zero blanks and leaves a message.
TEST(SpaceProcesses, ColonWithoutContextIsLogged) {
  TSettings settings("");
  SpacingOnly(settings);
  TTestLog log(settings);
  const std::string source = "unit U;\nx : Integer;\n";
  TTestSource src(source, settings, log.Get());
  TTokenProcessPipeline pipeline;
  std::string text;
  // The pipeline is driven by hand to keep hold of the log, and the tokens must be pulled before
  // the message can be there to find.
  for (const auto& t : PullAll(pipeline, src, settings, log.Get())) text += t->SourceCode;
  EXPECT_EQ("unit U;\nx: Integer;\n", text);
  EXPECT_NE(std::string::npos,
            log.Contents().find("No context for colon at test.pas line 2: , using zero spaces"));
}

}  // namespace
}  // namespace plexor::test
