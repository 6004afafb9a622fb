#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/obfuscate/unit_run.h"
#include "support/format.h"

namespace plexor::test {
namespace {

void RunCases(const std::vector<TFormatCase>& cases) { VerifyFormatCases(cases, ObfuscateLayoutOnly); }

// The statements go in unchanged and get a line break after them, so they need none at their end,
// and a // comment may stand last without swallowing the closing end.
std::string InBody(const std::string& statements) {
  return "procedure P;\r\nbegin\r\n" + statements + "\r\nend;\r\n";
}

// In 1 .. 2 only the blank that holds the number apart from the dots is kept. With
// RemoveWhiteSpace off the line breaks still go: the one before the tab leaves nothing, while
// those after b; and end; each become one blank, hence the blank that ends the expected text.
TEST(Obfuscate, WhiteSpaceShrinksToWhatTheCompilerNeeds) {
  RunCases({
      {"identifiers keep one space, punctuation none",
       InBody("  a := b;\r\n  Foo ( 'x' , c ) ;\r\n  r . f := [ 1 ] ;"),
       "procedure P;begin a:=b;Foo('x',c);r.f:=[1];end;"},
      {"a minus before a number keeps none, two operators keep one",
       InBody("  x := - 1;\r\n  y := a + - b;\r\n  z := a * b;"),
       "procedure P;begin x:=-1;y:=a+ -b;z:=a*b;end;"},
      {"word operators keep their spaces", InBody("  if not a and b then x := 1;"),
       "procedure P;begin if not a and b then x:=1;end;"},
      {"blank lines and indentation go", "unit U;\r\n\r\n\r\ninterface\r\n\r\n\tuses A,\r\n\t  B;\r\n",
       "unit U;interface uses A,B;"},
      {"so do runs of line breaks between tokens", "a;\r\n\r\n\r\n\r\nb;\r\n\r\n  \r\nc;",
       "a;b;c;"},
      {"tokens that would run together keep a space",
       InBody("  case x of 1 .. 2: s := 'a' #13 'b';\r\n  end;"),
       "procedure P;begin case x of 1 ..2:s:='a' #13 'b';end;end;"},
      {"with RemoveWhiteSpace off white space keeps its width and content",
       "begin\r\n\ta\t:=  b;\r\nend;\r\n", "begin\ta\t:=  b; end; ",
       [](TSettings& s) { s.Obfuscate().RemoveWhiteSpace = false; }},
      {"the indentation after a kept line break goes",
       "a := 1; // c\r\n    b := 2;", "a := 1; // c\r\nb := 2;",
       [](TSettings& s) {
         // Blanks must stay, so that any loss is the indentation's, and the // comment must stay,
         // because it is what keeps a line break in the output and so a line start to indent.
         s.Obfuscate().RemoveWhiteSpace = false;
         s.Obfuscate().RemoveComments = false;
       }},
      {"with RemoveIndent off it stays", "a := 1; // c\r\n    b := 2;",
       "a := 1; // c\r\n    b := 2;",
       [](TSettings& s) {
         s.Obfuscate().RemoveWhiteSpace = false;
         s.Obfuscate().RemoveComments = false;
         // The input is that of the case before, so the four blanks ahead of b depend on this key
         // alone.
         s.Obfuscate().RemoveIndent = false;
       }},
  });
}

// A kept // comment needs its line break, or the next statement would become part of the comment.
// Joining a directive puts one blank for the line break and keeps the indentation after it, so
// {$define and X} end up three blanks apart. Whether a comment stays is decided for the whole of
// it: {$R+} at the start of a later line does not save the plain comment around it.
TEST(Obfuscate, CommentsGoExceptTheOnesThatMatter) {
  RunCases({
      {"plain comments go with the line breaks after them",
       InBody("  { one }\r\n  (* two *)\r\n  // three\r\n  a := 1;"),
       "procedure P;begin a:=1;end;"},
      {"directives, percent comments and control comments stay",
       InBody("  {$R+} {%x} (*$HPPEMIT 'y'*)\r\n  //kiv:indent=off\r\n  //KIV:indent=on\r\n  a := 1;"),
       "procedure P;begin{$R+} {%x} (*$HPPEMIT 'y'*) //kiv:indent=off\r\n//KIV:indent=on\r\na:=1;end;"},
      {"a directive over several lines is joined into one line",
       "{$define\r\n  X}\r\nunit U;\r\n", "{$define   X} unit U;"},
      {"so is a plain comment whose later line looks like a directive",
       "a; (* one\r\n{$R+} two *)\r\nb;", "a;b;"},
      {"a comment that alone kept two words apart leaves a space", InBody("  a := b{c}div{d}\r\nc;"),
       "procedure P;begin a:=b div c;end;"},
      {"a curly comment in a program's uses clause stays",
       "program P;\r\nuses\r\n  A in 'a.pas' {Form1}, { note } B;\r\nbegin\r\nend.\r\n",
       "program P;uses A in'a.pas'{Form1},{ note } B;begin end."},
      {"an unclosed string runs to the end of its line, which keeps its line break",
       "s := 'abc; { c }\r\nx := 1;\r\n", "s:='abc;\r\nx:=1;"},
      {"with RemoveComments off a // comment keeps its line break",
       InBody("  a := 1; // note\r\n  b := 2;"), "procedure P;begin a:=1;// note\r\nb:=2;end;",
       [](TSettings& s) { s.Obfuscate().RemoveComments = false; }},
  });
}

// Shrinking resumes right after each stretch: the end; that follows the asm block is joined to it,
// and y:=2 loses its blanks and indentation although the line break before it stays.
TEST(Obfuscate, StretchesTheProcessesMustNotTouch) {
  RunCases({
      {"asm blocks keep their lines",
       InBody("  asm\r\n    mov eax, 1\r\n    mov ebx, 2\r\n  end;"),
       "procedure P;begin asm\r\n    mov eax, 1\r\n    mov ebx, 2\r\n  end;end;"},
      {"a region between {(*} and {*)} is left as it stands",
       InBody("  {(*}\r\n  x  :=  1;\r\n  {*)}\r\n  y  :=  2;"),
       "procedure P;begin{(*}\r\n  x  :=  1;\r\n  {*)}\r\ny:=2;end;"},
  });
}

// With a limit of 17 the first line stops at 16 characters, as dddd would bring it to 20, and the
// remaining 15 fit on the second. In the comment case the output is 22 characters long against a
// limit of 14, but stays whole because the two directives take up 10 of them.
TEST(Obfuscate, LinesAreRebrokenAtMaxLineLength) {
  // The inner lambda copies n, because it is called after limit has returned and a reference to
  // the parameter would dangle.
  auto limit = [](int n) { return [n](TSettings& s) { s.Returns().MaxLineLength = n; }; };
  RunCases({
      {"a line begun by the source counts from one, a rebroken one from zero",
       "aaaa := bbbb + cccc + dddd + eeee + ffff;", "aaaa:=bbbb+cccc+\r\ndddd+eeee+ffff;",
       limit(17)},
      {"a token longer than the limit stands alone", "x := 'a string longer than ten';",
       "x:=\r\n'a string longer than ten'\r\n;", limit(10)},
      {"comments are not counted", "a := 1; {$R+} {$I+} b := 2;", "a:=1;{$R+} {$I+} b:=2;",
       limit(14)},
      {"with the Returns section's RebreakLines off the line stays whole",
       "aaaa := bbbb + cccc + dddd + eeee + ffff;", "aaaa:=bbbb+cccc+dddd+eeee+ffff;",
       [](TSettings& s) {
         s.Returns().MaxLineLength = 17;
         s.Returns().RebreakLines = false;
       }},
      {"with the Obfuscate section's RebreakLines off the source's lines stay",
       "a := 1;\r\nb := 2;\r\n", "a:=1;\r\nb:=2;\r\n",
       [](TSettings& s) { s.Obfuscate().RebreakLines = false; }},
  });
}

TEST(Obfuscate, OffByDefault) {
  TSettings settings("");
  ClarifyNothing(settings);
  const std::string source = InBody("  a  :=  1;  { note }");
  EXPECT_EQ(source, RunChain(source, settings));
}

// The chain's tokens with their types, so that a comment turned into anything else shows.
std::vector<std::string> TypedTexts(const std::vector<TokenPtr>& tokens) {
  std::vector<std::string> texts;
  // The type name comes first, so that the check for directives can recognise a comment by the
  // start of the text.
  for (const auto& t : tokens) texts.push_back(TokenTypeToString(t->TokenType) + " " + t->SourceCode);
  return texts;
}

// A directory run hands every unit to the same chain: whatever a unit leaves unfinished must
// not reach the next one, which comes out as a chain of its own gives it, directives still
// comments (a line's length leaves them out).
TEST(Obfuscate, EveryUnitOfARunComesOutAsItWouldAlone) {
  const std::vector<std::pair<const char*, std::string>> leftovers = {
      {"an unclosed comment", "unit a;\r\n{ never closed\r\n  (* nor this"},
      {"an unclosed string", "unit a;\r\nconst s = 'open"},
      {"a long last line without its line break",
       "unit a;\r\nconst c = aaaa + bbbb + cccc + dddd + eeee + ffff + gggg + hhhh + iiii + jjjj"},
      {"an asm block", "unit a;\r\nprocedure P;\r\nbegin\r\n  asm\r\n    mov eax, 1\r\n"},
      {"a uses clause, a case and brackets",
       "unit a;\r\ninterface\r\nuses A,\r\nimplementation\r\nbegin case x of 1: f((a[2"},
      {"a class and a record", "unit a;\r\ntype T = class\r\n  r: record\r\n    case b: Integer of"},
      {"a stretch switched off", "unit a;\r\n//kiv:format=off\r\n{(*}\r\nx  :=  1;\r\n"},
      {"a // comment at the very end", "unit a;\r\nx := 1; // note"},
  };
  // Line feeds, where the units before use carriage-return pairs.
  const std::string unit =
      "{ header\n  comment }\n{$mode objfpc}\nunit cpu;\n\n  interface\n\n"
      "  {$ifdef freebsd}                 // a note\n     {$define oldbinutils}\n  {$endif}\n\n"
      "    uses\n      sysutils;\n\n"
      "    function InterlockedCompareExchange128Support : boolean;inline;\n"
      "    function AESSupport : boolean;inline;\n\n"
      "  implementation\n\n{$asmmode att}\n\n"
      "    var\n      _AESSupport,\n      _AVXSupport : boolean;\n\n"
      "    function AESSupport : boolean;inline;\n      begin\n"
      "        if _AESSupport then result := true else result:=false;\n"
      "        case i of\n          1: writeln('one');\n        end;\n      end;\n\n"
      "    procedure P; assembler;\n      asm\n        movl $1, %eax\n      end;\n\n"
      "begin\n  _AESSupport := AESSupport;\nend.\n";
  const std::vector<std::pair<const char*, void (*)(TSettings&)>> modes = {
      {"obfuscating with the defaults", [](TSettings& s) { s.Obfuscate().Enabled = true; }},
      {"obfuscating with every process", ObfuscateEverything},
      {"clarifying with every process", ClarifyEverything},
  };
  for (const auto& [modeName, adjust] : modes) {
    SCOPED_TRACE(modeName);
    TSettings settings("");
    adjust(settings);
    TTestLog log(settings);
    const auto alone = TypedTexts(TUnitRun(settings, log.Get()).Convert(unit));
    for (const auto& text : alone) {
      if (text.find("{$") != std::string::npos) {
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // for a comment and npos for a token of another type.
        EXPECT_EQ(0u, text.rfind("Comment ", 0)) << text;
      }
    }
    for (const auto& [name, before] : leftovers) {
      SCOPED_TRACE(name);
      // A new run for each leftover keeps their effects apart. Both units must go through this
      // same object, since it is its pipeline that carries state over.
      TUnitRun run(settings, log.Get());
      run.Convert(before);
      EXPECT_EQ(alone, TypedTexts(run.Convert(unit)));
    }
  }
}

// The comment breaker runs in clarify mode as well: the text is unchanged, the tokens are
// one comment per line.
TEST(CommentBreaker, SplitsCommentsAtTheUnitsOwnLineBreaks) {
  struct BreakCase {
    const char* name;
    std::string input;
    std::vector<std::string> tokens;  // the comment pieces and line breaks, in order
  };
  // In the third case the line break after x; is a carriage-return pair, so the lone line feed
  // inside the comment stays within one token. Two line breaks in a row still yield a piece
  // between them, with empty text.
  const std::vector<BreakCase> cases = {
      {"three lines in braces", "{ one\r\ntwo\r\nthree }", {"{ one", "\r\n", "two", "\r\n", "three }"}},
      {"bracket-star in a line-feed file", "(* a\nb *)", {"(* a", "\n", "b *)"}},
      {"a lone line feed in a carriage-return file is no split point", "x;\r\n{ a\nb }",
       {"x", ";", "\r\n", "{ a\nb }"}},
      {"an empty line inside gives an empty piece", "{a\r\n\r\nb}", {"{a", "\r\n", "", "\r\n", "b}"}},
      {"an unclosed comment ending in a line break", "{a\r\n", {"{a", "\r\n"}},
  };
  ForEachCase(cases, [](const BreakCase& c) {
    TSettings settings("");
    ClarifyNothing(settings);
    const auto tokens = RunMembers(c.input, settings).tokens;
    std::vector<std::string> texts;
    std::string joined;
    for (const auto& t : tokens) {
      joined += t->SourceCode;
      // The expected lists do not name the end-of-file token, so it is left out here. Its text is
      // still joined above, where anything but an empty one would break the comparison with the
      // input.
      if (t->TokenType != ttEOF) texts.push_back(t->SourceCode);
      if (t->TokenType == ttComment) {
        EXPECT_TRUE(t->HasContext);
      }
    }
    EXPECT_EQ(c.tokens, texts);
    EXPECT_EQ(c.input, joined);
  });
}

}  // namespace
}  // namespace plexor::test
