/*
 * Checks how tabs, line endings, token columns and the breaking of long lines are handled. The
 * tests on text pass pairs of source and expected result through RunCases, with LinesOnly as the
 * common base of settings, while the position tests look at the tokens RunMembers hands back. For
 * the breaker there is also a slow second implementation, which scores a whole line from scratch;
 * both run over the same generated lines and must agree token by token. The breaker works from
 * columns that TPosition has filled in, so member lists name TPosition ahead of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/processes/lines/line_breaker.h"
#include "engine/processes/lines/position.h"
#include "engine/spacing/spacing_settings.h"
#include "support/format.h"

namespace plexor::test {
namespace {

// A case may end with its own change to the settings; one without it, such as "left as is", runs
// on the LinesOnly base.
void RunCases(const std::vector<TFormatCase>& cases) { VerifyFormatCases(cases, LinesOnly); }

// ---- tabs and line endings

TEST(TabsAndLineEndings, Tabs) {
  auto tabsToSpaces = [](TSettings& s) { s.Spaces().TabsToSpaces = true; };
  // Groups of four blanks become tabs and the remainder stays as blanks: nine are 4 + 4 + 1, which
  // gives two tabs and one space.
  auto spacesToTabs = [](TSettings& s) {
    s.Spaces().SpacesToTabs = true;
    s.Spaces().SpacesForTab = 4;
  };
  RunCases({
      {"a tab becomes two spaces by default", "begin\n\tx := 1;\nend.\n",
       "begin\n  x := 1;\nend.\n", tabsToSpaces},
      {"tabs in comments and strings stay", "x := 'a\tb'; {\t}\n", "x := 'a\tb'; {\t}\n",
       tabsToSpaces},
      {"nine spaces become two tabs and a space", "begin\n         x := 1;\nend.\n",
       "begin\n\t\t x := 1;\nend.\n", spacesToTabs},
      {"with both, tabs are expanded first and then regrouped", "begin\n  \t  x := 1;\nend.\n",
       "begin\n\t\tx := 1;\nend.\n",
       [](TSettings& s) {
         // A tab is widened by a fixed count and not to the next tab stop. Two blanks, a tab and
         // two blanks give 2 + 4 + 2 = 8 and so two tabs; with stops at every fourth column it
         // would be 6, one tab and two blanks.
         s.Spaces().TabsToSpaces = true;
         s.Spaces().SpacesToTabs = true;
         s.Spaces().SpacesPerTab = 4;
         s.Spaces().SpacesForTab = 4;
       }},
      {"no spaces for a tab deletes it, but never lets two words touch",
       "begin\n\tx := a\tor\tb;\nend.\n", "begin\n x := a or b;\nend.\n",
       [](TSettings& s) {
         // A width of zero still leaves one blank where the tab stood, at the start of the line as
         // well as between words, so "a", "or" and "b" stay three tokens.
         s.Spaces().TabsToSpaces = true;
         s.Spaces().SpacesPerTab = 0;
       }},
      {"no spaces for tab changes nothing", "begin\n  x := 1;\nend.\n", "begin\n  x := 1;\nend.\n",
       [](TSettings& s) {
         s.Spaces().SpacesToTabs = true;
         // A group of zero blanks has no meaning, so the conversion must leave the text alone.
         s.Spaces().SpacesForTab = 0;
       }},
  });
}

// The two directions are not mirror images. Asking for pairs completes a lone line feed or a lone
// carriage return, while asking for line feeds shortens pairs only and keeps a lone carriage
// return. The reversed order, line feed first, is left as it is in both directions.
TEST(TabsAndLineEndings, ReturnChars) {
  auto crlf = [](TSettings& s) { s.Returns().ReturnChars = rcCrLf; };
  auto lf = [](TSettings& s) { s.Returns().ReturnChars = rcLinefeed; };
  RunCases({
      {"line feeds become pairs", "a;\nb;\n", "a;\r\nb;\r\n", crlf},
      {"lone carriage returns become pairs", "a;\rb;\r", "a;\r\nb;\r\n", crlf},
      {"pairs become line feeds", "a;\r\nb;\r\n", "a;\nb;\n", lf},
      {"a lone carriage return is no pair", "a;\rb;\r\n", "a;\rb;\n", lf},
      {"left as is", "a;\r\nb;\nc;\r", "a;\r\nb;\nc;\r"},
      {"a line feed and carriage return stays with pairs asked", "a;\n\rb;", "a;\n\rb;", crlf},
      {"a line feed and carriage return stays with line feeds asked", "a;\n\rb;", "a;\n\rb;",
       lf},
  });
}

// ---- position

std::vector<TokenPtr> Positioned(const std::string& source, TSettings& settings) {
  // Only these two members run, so the columns are those of the source text before any layout
  // change.
  return RunMembers(source, settings, Members<TTokenContext, TPosition>()).tokens;
}

// Columns and solid counts start again at 0 behind a line break, lines count from 1, and the break
// itself belongs to the line it ends. The comment starts at column 8 and has 5 characters, so the
// break behind it is at 13. A tab takes one column, which puts bb at 1. A comment counts as a
// solid token; blanks and breaks repeat the count reached so far.
TEST(Position, ColumnsLinesAndSolidCounts) {
  TSettings settings("");
  LinesOnly(settings);
  const auto tokens = Positioned("a := 1; { c }\n\tbb;\r\nasm nop end;", settings);
  struct Expect {
    const char* text;
    int x, y, solid;
  };
  const std::vector<Expect> expected = {
      {"a", 0, 1, 1},  {" ", 1, 1, 1},     {":=", 2, 1, 2},   {" ", 4, 1, 2},
      {"1", 5, 1, 3},  {";", 6, 1, 4},     {" ", 7, 1, 4},    {"{ c }", 8, 1, 5},
      {"\n", 13, 1, 5}, {"\t", 0, 2, 0},   {"bb", 1, 2, 1},   {";", 3, 2, 2},
      {"\r\n", 4, 2, 2}, {"asm", 0, 3, 1}, {" ", 3, 3, 1},    {"nop", 4, 3, 2},
  };
  // The loop indexes tokens by the expected list. More tokens may follow, since what comes after
  // "nop" is not compared.
  ASSERT_GE(tokens.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(expected[i].text, tokens[i]->SourceCode);
    EXPECT_EQ(expected[i].x, tokens[i]->XPosition);
    EXPECT_EQ(expected[i].y, tokens[i]->YPosition);
    EXPECT_EQ(expected[i].solid, tokens[i]->SolidTokenOnLineIndex);
  }
}

TEST(Position, SwitchedOffTextIsNotCounted) {
  TSettings settings("");
  LinesOnly(settings);
  const auto tokens = Positioned("a {(*} bb {*)} c", settings);
  // "{(*}" still has the old flags; everything after it up to "{*)}" is passed over.
  ASSERT_EQ(10u, tokens.size());
  // The opening comment starts at 2 and is 4 characters long, so counting goes on at 6 once the
  // passed-over stretch has ended. The tenth token is the end of the file.
  EXPECT_EQ(2, tokens[2]->XPosition);   // {(*}
  EXPECT_EQ(-1, tokens[3]->XPosition);  // " "
  EXPECT_EQ(-1, tokens[4]->XPosition);  // bb
  EXPECT_EQ(-1, tokens[6]->XPosition);  // {*)}, still passed over
  EXPECT_EQ(6, tokens[7]->XPosition);   // " " after it, counting on from "{(*}"
  EXPECT_EQ(7, tokens[8]->XPosition);   // c
}

// ---- line breaker

TEST(LineBreaker, PositionScoresForTheDefaultWidth) {
  TSettings settings("");
  TLineBreaker breaker;
  breaker.SetSettings(&settings);
  breaker.SetIsEnabled();
  // PositionScore is called directly here, without a line in the buffer, so the index of the first
  // solid token has to be set by hand.
  breaker.FirstSolidIndex = 1;  // an indented line: M = 90, w = 89
  // The columns sit at the borders of the rule. Column 44 is the last on the rising part, 300 * 44
  // / 89 - 100 = 48; 67 is the peak; 90 is the last allowed column; and from 91 on each column
  // costs 5 until -100 is reached at 120.
  const std::vector<std::pair<int, int>> columnScores = {
      {10, -67}, {44, 48}, {45, 50}, {67, 53}, {90, 50},
      {91, 45},  {120, -100}, {121, -102}, {130, -115},
  };
  for (const auto& [column, score] : columnScores) {
    SCOPED_TRACE(column);
    EXPECT_EQ(score, breaker.PositionScore(5, column));
  }
  EXPECT_EQ(-100, breaker.PositionScore(0, 0)) << "before the first solid token";
}

// The usable width is the maximum less the index of the first solid token, so a maximum of 2 with
// index 2 gives zero and -5 gives a negative one. Columns 0 to 7 lie on both sides of the positive
// maxima.
TEST(LineBreaker, NarrowOrNegativeWidthsNeverDivideByZero) {
  for (int m : {-5, 0, 1, 2, 3}) {
    TSettings settings("");
    settings.Returns().MaxLineLength = m;
    TLineBreaker breaker;
    breaker.SetSettings(&settings);
    breaker.SetIsEnabled();
    for (int f : {-1, 0, 1, 2}) {
      breaker.FirstSolidIndex = f;
      for (int x = 0; x < 8; ++x) EXPECT_NO_THROW(breaker.PositionScore(3, x)) << m << f << x;
    }
  }
  // Through the chain: every line is examined and split, and only layout changes.
  for (int m : {-5, 0, 1}) {
    TSettings settings("");
    LinesOnly(settings);
    settings.Returns().RebreakLines = true;
    settings.Returns().MaxLineLength = m;
    std::string out;
    EXPECT_NO_THROW(out = RunChain("begin\n  a := b + c;\nend.\n", settings));
    // Where such narrow lines break does not matter here. With blanks and line ends taken out,
    // what is left shows whether a token was lost, doubled or put in another order.
    std::erase_if(out, [](char c) { return c == ' ' || c == '\n' || c == '\r'; });
    EXPECT_EQ("begina:=b+c;end.", out) << m;
  }
}

// Makes a settings change that turns line breaking on with m as the maximum line length.
auto Width(int m) {
  return [m](TSettings& s) {
    s.Returns().RebreakLines = true;
    s.Returns().MaxLineLength = m;
  };
}

// A line is examined once its length reaches the maximum: the worked line has exactly 18
// characters, and with one b less it has 17 and is left alone. The part that moves keeps its
// leading blank, which is why the new line starts at column 1. At width 23, " c" would move two
// characters and stays, while " cc" moves three and goes.
TEST(LineBreaker, WhereItBreaks) {
  RunCases({
      // Width 18, f = 1, w = 17. Scores (position score + token adjustments) for a break
      // after each token: ws -110, a -55, ws -78, := 0, ws -5, bbbb 33, ws 20, + 70,
      // ws 40, cccc 50. The best is after "+"; " cccc" (5 characters) moves.
      {"the worked line", "program P;\nbegin\n  a := bbbb + cccc\nend.\n",
       "program P;\nbegin\n  a := bbbb +\n cccc\nend.\n", Width(18)},
      {"one character shorter is not examined", "program P;\nbegin\n  a := bbb + cccc\nend.\n",
       "program P;\nbegin\n  a := bbb + cccc\nend.\n", Width(18)},
      // Width 23: the best break would move " c", two characters only.
      {"two characters never move", "program P;\nbegin\n  a := bbbbbbbbbbbb + c\nend.\n",
       "program P;\nbegin\n  a := bbbbbbbbbbbb + c\nend.\n", Width(23)},
      {"three characters do", "program P;\nbegin\n  a := bbbbbbbbbbbb + cc\nend.\n",
       "program P;\nbegin\n  a := bbbbbbbbbbbb +\n cc\nend.\n", Width(23)},
      {"the first line of a file is never broken", "a := bbbb + cccc + dddd + eeee\n",
       "a := bbbb + cccc + dddd + eeee\n", Width(18)},
  });
}

TEST(LineBreaker, TheDefaultWidth) {
  // A sum of names of 3 characters: exactly 89 or 90 characters after the indent.
  auto line = [](int length) {
    std::string s = "  x := a00";
    // Each round adds six characters, as the number always has two digits. From 10 characters,
    // thirteen rounds give 88, and one or two z's fill the line up to 89 or 90.
    for (int i = 1; static_cast<int>(s.size()) + 6 <= length; ++i) {
      s += " + a";
      s += std::to_string(10 + i);
    }
    while (static_cast<int>(s.size()) < length) s += "z";
    return s;
  };
  const std::string l89 = line(89), l90 = line(90);
  ASSERT_EQ(89u, l89.size());
  ASSERT_EQ(90u, l90.size());
  RunCases({
      {"89 characters are left alone", "begin\n" + l89 + "\nend.\n", "begin\n" + l89 + "\nend.\n",
       Width(90)},
  });
  TSettings settings("");
  LinesOnly(settings);
  Width(90)(settings);
  const std::string broken = RunChain("begin\n" + l90 + "\nend.\n", settings);
  // Only a difference is asked for, because the test is about the limit and not about the place of
  // the break.
  EXPECT_NE("begin\n" + l90 + "\nend.\n", broken) << "90 characters are examined";
}

// Each open bracket takes 8 from the score behind a token. A comma gives 20, so at depth one it is
// left with 12 and at depth three with -4, and the first break of the second row falls at depth
// one. The rest is still 34 characters long, so it is broken again, now deeper inside.
TEST(LineBreaker, PrefersPlacesOutsideBrackets) {
  RunCases({
      {"after an operator rather than before it or inside the brackets",
       "begin\n  x := aaaaaaaaaa + Foo(Bar(Baz(bbbb, cccc))) + dddd\nend.\n",
       "begin\n  x := aaaaaaaaaa +\n Foo(Bar(Baz(bbbb, cccc))) +\n dddd\nend.\n", Width(30)},
      {"at the shallowest comma",
       "begin\n  x := Foo(aaaa, bbbb, Bar(cccc, Baz(dddd, eeee, ffff)))\nend.\n",
       "begin\n  x := Foo(aaaa, bbbb,\n Bar(cccc, Baz(dddd, eeee,\n ffff)))\nend.\n", Width(30)},
  });
}

// An inserted break starts a new line that is examined in its turn. In the 90 column row the peak
// is at column 67: the plus at 69 scores 53 and the one at 63 scores 52, all else being equal, so
// the first line ends behind jjj.
TEST(LineBreaker, LongLinesAreBrokenAgainAndAgain) {
  RunCases({
      {"each rest is examined again until it is short enough",
       "begin\n  total := first + second + third + fourth + fifth + sixth + seventh + eighth + "
       "ninth + tenth + eleventh + twelfth + thirteenth + fourteenth + fifteenth;\nend.\n",
       "begin\n  total := first + second + third + fourth + fifth +\n sixth + seventh + eighth + "
       "ninth + tenth + eleventh +\n twelfth + thirteenth + fourteenth + fifteenth;\nend.\n",
       Width(60)},
      {"the breaks fall near three quarters of the width",
       "begin\n  total := aaa + bbb + ccc + ddd + eee + fff + ggg + hhh + iii + jjj + kkk + lll + "
       "mmm + nnn + ooo + ppp + qqq + rrr + sss + ttt + uuu + vvv + www + xxx + yyy + zzz;"
       "\nend.\n",
       "begin\n  total := aaa + bbb + ccc + ddd + eee + fff + ggg + hhh + iii + jjj +\n"
       " kkk + lll + mmm + nnn + ooo + ppp + qqq + rrr + sss + ttt + uuu +\n"
       " vvv + www + xxx + yyy + zzz;"
       "\nend.\n",
       Width(90)},
  });
}

// The lines in question are longer than their width, so it is the place alone that keeps them
// whole.
TEST(LineBreaker, PlacesItLeavesAlone) {
  const std::string longAsm = "  mov eax, 123456789; mov ebx, 987654321; mov ecx, 1";
  const std::string programUses =
      "program P;\nuses\n  Aaaa in 'aaaa.pas', Bbbb in 'bbbb.pas', Cccc in 'cccc.pas';\n"
      "begin\nend.\n";
  RunCases({
      {"a line after a line break inside asm",
       "procedure P; assembler;\nasm\n" + longAsm + "\nend;\n",
       "procedure P; assembler;\nasm\n" + longAsm + "\nend;\n", Width(20)},
      {"a one-line asm block after an ordinary line break",
       "procedure P;\nbegin\n  asm mov eax, 123456789; mov ebx, 987654321 end;\nend;\n",
       "procedure P;\nbegin\n  asm mov eax, 123456789; mov ebx, 987654321 end;\nend;\n",
       Width(20)},
      {"a program's uses clause", programUses, programUses, Width(30)},
      {"text where line breaking is switched off",
       "begin\n  a := 1; {(*} bbbb := cccc + dddd + eeee + ffff; {*)}\nend.\n",
       "begin\n  a := 1; {(*} bbbb := cccc + dddd + eeee + ffff; {*)}\nend.\n", Width(20)},
  });
  // The counterpart to the program row: a uses clause as such is no obstacle.
  RunCases({
      {"a unit's uses clause is broken",
       "unit U;\ninterface\nuses\n  Aaaa, Bbbb, Cccc, Dddd, Eeee, Ffff;\nimplementation\nend.\n",
       "unit U;\ninterface\nuses\n  Aaaa, Bbbb, Cccc, Dddd,\n Eeee, Ffff;\nimplementation\nend.\n",
       Width(32)},
  });
}

// The scores as the rules state them, kept apart from the breaker's own, so that the
// comparison below checks the scoring as well as the bookkeeping.

// A break in front of the token at index j of a line, starting at column x, where the line's
// first solid token has index f and the maximum is m.
long long ReferencePositionScore(long long j, long long x, long long f, long long m) {
  // With m = 90 and f = 1 this is 89. The score then climbs from -100 to 48 over columns 0 to 44,
  // stays between 50 and 53 up to column 90, and falls after that.
  const long long w = m - f;
  if (j < f) return -100;
  if (w <= 0) {
    if (x <= m) return 50;  // no usable width: flat up to the maximum
  } else if (x < f + w / 2) {
    // Multiplying before dividing keeps the precision: at column 10, 3000 / 89 is 33, whereas 300
    // / 89 * 10 would give 30.
    return (300 * x) / w - 100;
  } else if (x <= m) {
    const long long peak = f + (3 * w) / 4;
    return 50 + (w / 4 - (x > peak ? x - peak : peak - x) + 1) / 7;
  }
  // Columns past the maximum come here, those of a line without usable width included.
  const long long p = 50 - 5 * (x - m);
  if (p >= -100) return p;
  // 0.3 of the shortfall below -100, to the nearest integer, halves to the even one.
  return -100 - std::lrint(3.0 * static_cast<double>(-100 - p) / 10.0);
}

struct TScoreRow {
  std::function<bool(const TToken&)> applies;
  int before;  // added to the score of a break in front of the token
  int after;   // added to the score of a break behind it
};

bool Is(const TToken& t, TTokenType type, std::initializer_list<TWord> words) {
  return t.TokenType == type && std::find(words.begin(), words.end(), t.Word) != words.end();
}

// By token; the first row that applies counts.
const std::vector<TScoreRow>& TokenScores() {
  // Order matters: a narrow row has to come before the general one for the same type. An operator
  // behind an operand prefers the break behind it, while a prefix operator such as the minus in
  // "-e" gets -20 there, to stay with its operand. The general operator row would hide the first
  // case if it came earlier.
  static const std::vector<TScoreRow> rows = {
      {[](const TToken& t) { return t.TokenType == ttWhiteSpace; }, 10, -10},
      {[](const TToken& t) { return Is(t, ttReservedWord, {wBegin, wEnd}); }, 10, 30},
      {[](const TToken& t) { return Is(t, ttReservedWord, {wDo, wOf, wThen}); }, -20, 30},
      {[](const TToken& t) {
         return Is(t, ttReservedWord, {wConst}) && t.ProcedureSection == psProcedureDefinition &&
                t.RoundBracketLevel == 1;
       },
       10, -10},
      {[](const TToken& t) { return Is(t, ttReservedWordDirective, {wWrite, wImplements}) && t.InProperty; },
       20, -20},
      {[](const TToken& t) { return Is(t, ttReservedWordDirective, {wRead}) && t.InProperty; }, 30, -20},
      {[](const TToken& t) { return t.TokenType == ttOperator && t.AfterOperand; }, -20, 10},
      {[](const TToken& t) { return t.TokenType == ttOperator; }, 0, -20},
      {[](const TToken& t) { return t.TokenType == ttSemiColon; }, -20, 30},
      {[](const TToken& t) {
         return t.TokenType == ttColon &&
                (t.DeclarationSection == dsVar || t.ProcedureSection == psProcedureDefinition);
       },
       -10, -20},
      {[](const TToken& t) { return t.TokenType == ttColon; }, -5, 5},
      {[](const TToken& t) { return t.TokenType == ttComma || t.TokenType == ttAssign; }, -20, 20},
      {[](const TToken& t) { return t.TokenType == ttCloseBracket || t.TokenType == ttCloseSquareBracket; },
       -20, 10},
      {[](const TToken& t) { return t.TokenType == ttDot; }, -20, -10},
  };
  return rows;
}

// Added on top inside a procedure's parameter list, by word.
const std::vector<TScoreRow>& ParameterListScores() {
  // These come on top of the token's own row. For "const" at bracket level one that makes 10 + 10
  // = 20 in front and -10 - 10 = -20 behind, so a break goes ahead of the parameter and not after
  // its first word.
  static const std::vector<TScoreRow> rows = {
      {[](const TToken& t) { return t.Word == wArray || t.Word == wOf; }, -10, -10},
      {[](const TToken& t) { return t.Word == wConst || t.Word == wOut || t.Word == wVar; }, 10, -10},
  };
  return rows;
}

// Taken from the score behind every token per open round or square bracket around it.
constexpr int kBracketDepthPenalty = 8;

// The rule as it reads: at every line break the whole next line is scored afresh, so a long
// line costs time in the square of its length. The breaker must choose exactly these breaks
// and leave exactly these columns.
class TReferenceBreaker : public TLineBreaker {
 public:
  // Looks ahead in the buffer from the line break being processed: index 0 is the first token of
  // the next line. Nothing is consumed, so a rest cut off here is looked at again when the
  // inserted break comes up.
  void OnProcessToken(TokenPtr& /*token*/) override {
    int n = 0;
    long long length = 0;
    int firstSolid = -1;
    for (;; ++n) {
      const TToken* t = BufferTokens(n);
      if (t->TokenType == ttReturn || t->TokenType == ttEOF) break;
      length += static_cast<long long>(t->SourceCode.size());
      // Anything but white space counts, comments too. On a line of blanks firstSolid stays -1.
      if (firstSolid < 0 && t->TokenType != ttWhiteSpace) firstSolid = n;
    }
    if (length < MaxLineLength) return;
    std::vector<long long> scores;
    long long column = 0;
    // Position scores come first, for all tokens, because the next loop also adds to the entry of
    // the token before the current one.
    for (int j = 0; j < n; ++j) {
      scores.push_back(ReferencePositionScore(j, column, firstSolid, MaxLineLength));
      column += static_cast<long long>(BufferTokens(j)->SourceCode.size());
    }
    // scores[j] rates a break between token j and token j + 1. What a token adds in front of
    // itself therefore goes to the entry before it, and what it adds behind itself to its own.
    for (int j = 0; j < n; ++j) {
      const TToken& t = *BufferTokens(j);
      int before = 0, after = 0;
      for (const auto& row : TokenScores())
        if (row.applies(t)) {
          before = row.before;
          after = row.after;
          break;
        }
      if (t.InProcedureParamList())
        for (const auto& row : ParameterListScores())
          if (row.applies(t)) {
            before += row.before;
            after += row.after;
            break;
          }
      after -= kBracketDepthPenalty * (t.RoundBracketLevel + t.SquareBracketLevel);
      // The first token has a line break in front of it already, so its score there is dropped.
      if (j > 0) scores[static_cast<std::size_t>(j - 1)] += before;
      scores[static_cast<std::size_t>(j)] += after;
    }
    // The best place; the last of equal best ones.
    int b = -1;
    for (int j = 0; j < n; ++j)
      if (b < 0 || scores[static_cast<std::size_t>(j)] >= scores[static_cast<std::size_t>(b)]) b = j;
    // A break ahead of the first solid token would leave a blank line, and behind the last token
    // there is a break or the end of the file. An empty line gives b = -1 and n - 1 = -1, so it
    // fails the second test.
    if (b >= firstSolid && b < n - 1) {
      const TToken* moved = BufferTokens(b + 1);
      if (length - moved->XPosition > 2 && !moved->InAsm &&
          !moved->FormatFlags.Intersects(FormatFlags)) {
        int at = b + 1;
        InsertTokenInBuffer(at, NewReturnToken());
        // No blank is left at the end of the line.
        for (const TToken* t; at > 0 && (t = BufferTokens(at - 1))->TokenType == ttWhiteSpace &&
                              !t->InAsm && !t->FormatFlags.Intersects(FormatFlags);) {
          // Each removal shifts the inserted break and the end of the line down by one, so at and
          // n must go down together.
          RemoveBufferToken(at - 1);
          --at;
          --n;
        }
        // The moved tokens need columns counted from the new line start, since the next look at
        // this rest reads XPosition again.
        FixPos(at, n);
      }
    }
  }
};

// Type, text and column of every token leaving the breaker, one line each.
std::vector<std::string> BrokenTokens(const std::string& source, int width, bool reference) {
  // Both variants share settings and members except for the breaker at the end, so a difference
  // can come only from it. The column is part of the text compared, because wrong bookkeeping
  // might still yield the same layout.
  TSettings settings("");
  LinesOnly(settings);
  Width(width)(settings);
  const TMembers members = reference ? Members<TTokenContext, TPosition, TReferenceBreaker>()
                                     : Members<TTokenContext, TPosition, TLineBreaker>();
  std::vector<std::string> lines;
  for (const auto& t : RunMembers(source, settings, members).tokens)
    lines.push_back(std::to_string(t->TokenType) + " " + std::to_string(t->XPosition) + " [" +
                    t->SourceCode + "]");
  return lines;
}

// Long lines of every kind of place the scores tell apart, some of them where breaking
// must stop part way (a program's uses clause, text with line breaking off, asm).
std::vector<std::string> LongLines() {
  // The fixed seed makes a failure repeatable. The standard fixes the generator's numbers but not
  // how the distributions map them, so another standard library may build other lines.
  std::mt19937 random(20250101);
  auto pick = [&](const std::vector<std::string>& from) {
    return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
  };
  auto chance = [&](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  // The quoted text of 122 characters is longer than the widest line tested, so no break can bring
  // its line below the maximum.
  const std::vector<std::string> atoms = {
      "a", "bb", "Foo(x, y)", "Bar[i, j]", "'text'", "'" + std::string(120, 'q') + "'", "12",
      "not d", "-e", "g.h", "{ note }", "(* note *)", "nil", "x.y.z", "@f", "i^"};
  const std::vector<std::string> ops = {" + ", " - ", " * ", " and ", " = ", " <> ", ", ", ",",
                                        "+",   " := ", "; ", ": ", " then ", " do ", " of "};
  std::function<std::string(int, int)> expression = [&](int terms, int depth) {
    std::string s;
    for (int i = 0; i < terms; ++i) {
      // The depth limit ends the recursion however the random choices fall.
      if (depth < 8 && chance(12))
        s += pick({"F(", "(", "G["}) + expression(1 + static_cast<int>(random() % 6), depth + 1) +
             ")";
      else
        s += pick(atoms);
      if (i + 1 < terms) s += pick(ops);
    }
    return s;
  };
  std::vector<std::string> units;
  for (int i = 0; i < 40; ++i) {
    // Between 10 and 209 terms. The indent may be empty, and then the first solid token has index
    // 0 instead of 1.
    const int terms = 10 + static_cast<int>(random() % 200);
    const std::string indent(random() % 12, chance(30) ? '\t' : ' ');
    units.push_back("program P;\nbegin\n" + indent + "x := " + expression(terms, 0) + ";\nend.\n");
  }
  std::string args, params, props, vars, uses, statements;
  for (int i = 0; i < 150; ++i) {
    args += (i ? "," : "") + std::string("a");
    params += (i ? "; " : "") + pick({"const a: Integer", "var b: string", "out c: Byte",
                                      "d: array of Integer", "const e: array of const"});
    props += "property P" + std::to_string(i) + ": Integer read F write F; ";
    vars += "v" + std::to_string(i) + ": Integer; ";
    uses += (i ? ", " : "") + std::string("U") + std::to_string(i) + " in 'u.pas'";
    statements += pick({"a := b; ", "if a then b else c; ", "begin end; ", "while x do y; ",
                        "case a of 1: b; end; ", "with a do b; "});
  }
  units.push_back("program P;\nbegin\n  x := f(" + args + ");\nend.\n");
  units.push_back("procedure P;\nprocedure Q(" + params + ");\nbegin\nend;\n");
  units.push_back("unit U;\ninterface\ntype\n  T = class\n    " + props + "\n  end;\n");
  units.push_back("unit U;\ninterface\nvar\n  " + vars + "\nimplementation\nend.\n");
  units.push_back("program P;\nuses " + uses + ";\nbegin\nend.\n");
  units.push_back("program P;\nbegin\n  " + statements + "\nend.\n");
  // The same statements with pairs as line endings.
  units.push_back("program P;\r\nbegin\r\n  " + statements + "\r\nend.\r\n");
  // Line breaking is off for the middle stretch only, so the breaker has to stop there in the
  // midst of a long line.
  units.push_back("program P;\nbegin\n  a := " + args + "; {(*} b := " + args + "; {*)} c := " +
                  args + ";\nend.\n");
  units.push_back("program P;\nbegin\n  a := " + args + "; asm mov eax, 1; mov ebx, 2 end; b := " +
                  args + ";\nend.\n");
  // Long enough to be examined at every width tested, yet without any solid token.
  units.push_back("program P;\n" + std::string(300, ' ') + "\nend.\n");
  return units;
}

TEST(LineBreaker, ChoosesTheBreaksOfScoringEveryPlaceAfresh) {
  int breaks = 0;
  for (const auto& unit : LongLines()) {
    // The first three widths leave no usable width behind an indent; 90 is the default.
    for (int width : {-3, 0, 1, 5, 18, 40, 90}) {
      SCOPED_TRACE(testing::Message() << "width " << width << ": " << unit.substr(0, 80));
      const auto expected = BrokenTokens(unit, width, true);
      const auto actual = BrokenTokens(unit, width, false);
      // Finds the first difference, so that a failure names one token instead of printing two long
      // lists.
      std::size_t i = 0;
      while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
      if (i < expected.size() || i < actual.size()) {
        ADD_FAILURE() << "token " << i << ": expected "
                      << (i < expected.size() ? expected[i] : "the end") << ", got "
                      << (i < actual.size() ? actual[i] : "the end");
        continue;
      }
      // An inserted break is listed with column 0, whereas one that ends a line of text has the
      // column behind that text. This tells the two apart when breaks are counted.
      const std::string newReturn = std::to_string(ttReturn) + " 0 ";
      for (const auto& line : actual) breaks += line.rfind(newReturn, 0) == 0;
    }
  }
  // Two breakers that never broke a line would agree as well, so the count shows that the
  // comparison had something to compare.
  EXPECT_GT(breaks, 20000) << "the lines must be broken many times over";
}

TEST(LineBreaker, MovedTokensCountFromColumnZero) {
  TSettings settings("");
  LinesOnly(settings);
  Width(18)(settings);
  const std::string source = "program P;\nbegin\n  a := bbbb + cccc\nend.\n";
  const TMembers breaker = Members<TTokenContext, TPosition, TLineBreaker>();
  // The breaker alone breaks the line as the whole chain does.
  VerifyFormat("program P;\nbegin\n  a := bbbb +\n cccc\nend.\n", source, settings,
               {.format = ThroughChain(breaker)});
  const auto tokens = RunMembers(source, settings, breaker).tokens;
  std::size_t plus = 0;
  while (plus < tokens.size() && tokens[plus]->SourceCode != "+") ++plus;
  // Fails both when there is no plus and when fewer than three tokens follow it, before those are
  // read.
  ASSERT_LT(plus + 3, tokens.size());
  EXPECT_EQ(ttReturn, tokens[plus + 1]->TokenType);
  EXPECT_EQ(" ", tokens[plus + 2]->SourceCode);
  // In the source this blank was at column 13; behind the inserted break it starts the line, and
  // cccc follows at 1.
  EXPECT_EQ(0, tokens[plus + 2]->XPosition);
  EXPECT_EQ("cccc", tokens[plus + 3]->SourceCode);
  EXPECT_EQ(1, tokens[plus + 3]->XPosition);
}

}  // namespace
}  // namespace plexor::test
