/*
 * Checks how Pascal source text is cut into tokens: the kind and exact text of each one, the word
 * and comment style it carries, the log lines written on the way, and the behaviour at and after
 * the end of the text. Most cutting rules sit in one table, whose rows pass through a helper that
 * turns a token list into readable strings. The later tests drive a tokeniser by hand, which needs
 * a reader and a log attached before the first token is asked for. The last test feeds in odd and
 * random text and checks that joining the tokens gives the input back.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

using test::Tokenise;

// Makes control characters visible so that expected values and failure messages can be read. Byte
// 0x1A becomes "<26>" and a carriage return becomes a backslash followed by r. Bytes from 0x80 up
// are copied unchanged, so UTF-8 text stays as it is. A backslash is not escaped either, which
// means a real line break and the two characters that stand for it give the same result.
std::string Escape(const std::string& s) {
  std::string r;
  // The loop variable must be unsigned: where plain char is signed, bytes from 0x80 up would be
  // negative, pass the c < 0x20 test and be printed as numbers.
  for (unsigned char c : s) {
    if (c == '\r') r += "\\r";
    else if (c == '\n') r += "\\n";
    else if (c == '\t') r += "\\t";
    else if (c < 0x20 || c == 0x7F) r += "<" + std::to_string(c) + ">";
    else r += static_cast<char>(c);
  }
  return r;
}

// "ttWord a" per token, the end-of-file token left out.
std::vector<std::string> Kinds(const std::string& source) {
  std::vector<std::string> r;
  // End-of-file tokens are skipped here, so an empty source gives an empty list, as the "Empty"
  // row expects.
  for (const auto& t : Tokenise(source))
    if (t->TokenType != ttEOF)
      r.push_back(std::string(TokenTypeName(t->TokenType)) + " " + Escape(t->SourceCode));
  return r;
}

// One row of the table. The source is a std::string rather than a char pointer so that it can hold
// a zero byte; such a row has to pass the length itself, as in std::string("a\0\x1A", 3). The name
// becomes part of the test name, so it must be unique and made of letters, digits or underscores.
struct KindCase {
  const char* name;
  std::string source;
  std::vector<std::string> kinds;
};

// GoogleTest finds this overload by argument type and uses it when it prints a parameter. Without
// it a failing row would be shown as a dump of the struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class TokeniserKinds : public ::testing::TestWithParam<KindCase> {};

// Compares the whole lists, so a missing, extra or reordered token fails the row just as a wrong
// kind does.
TEST_P(TokeniserKinds, CutsTheTextIntoTheseTokens) {
  const auto& c = GetParam();
  EXPECT_EQ(c.kinds, Kinds(c.source));
}

// Sources are raw text, while the expected strings are in the form Escape produces, hence the
// doubled backslashes. Several rows come in pairs that mark a boundary. "+-" is one punctuation
// token, but "=-" is two operators because "=" ends a run. "1..10" is a single number, while
// "1..ENEMIES" stops after the dots and leaves a word. An unclosed comment runs to the end of the
// text, whereas an unclosed string yields only its quote and the rest is read as ordinary tokens.
const KindCase kKindCases[] = {
    {"CrLfIsOneReturn", "a\r\nb", {"ttWord a", "ttReturn \\r\\n", "ttWord b"}},
    {"LfCrIsOneReturn", "\n\r", {"ttReturn \\n\\r"}},
    {"TwoCrAreTwoReturns", "\r\r", {"ttReturn \\r", "ttReturn \\r"}},
    {"TwoLfAreTwoReturns", "\n\n", {"ttReturn \\n", "ttReturn \\n"}},
    {"LoneCrAtTheEnd", "x;\r", {"ttWord x", "ttSemiColon ;", "ttReturn \\r"}},
    {"CurlyCommentSpansLines", "{ a\r\n b }x", {"ttComment { a\\r\\n b }", "ttWord x"}},
    {"CurlyCommentUnclosed", "{ a\r\nb", {"ttComment { a\\r\\nb"}},
    {"LoneCurlyAtTheEnd", "x{", {"ttWord x", "ttComment {"}},
    {"SlashCommentStopsBeforeTheBreak", "// c\r\nx", {"ttComment // c", "ttReturn \\r\\n", "ttWord x"}},
    {"SlashCommentToTheEnd", "x // c", {"ttWord x", "ttWhiteSpace  ", "ttComment // c"}},
    {"BareSlashSlashAtTheEnd", "//", {"ttComment //"}},
    {"SingleSlashIsAnOperator", "a/b", {"ttWord a", "ttOperator /", "ttWord b"}},
    {"BracketStarComment", "(* a\r\n*)x", {"ttComment (* a\\r\\n*)", "ttWord x"}},
    {"BracketStarShortest", "(*)x", {"ttComment (*)", "ttWord x"}},
    {"BracketStarUnclosed", "(* a", {"ttComment (* a"}},
    {"BracketStarOpenAtTheEnd", "(*", {"ttComment (*"}},
    {"CurlyInsideBracketStar", "(* { *)}", {"ttComment (* { *)", "ttPunctuation }"}},
    {"WhiteSpaceRun", "a \t\v\f b", {"ttWord a", "ttWhiteSpace  \\t<11><12> ", "ttWord b"}},
    {"QuotedString", "'abc';", {"ttLiteralString 'abc'", "ttSemiColon ;"}},
    {"DoubledQuoteInside", "'it''s'", {"ttLiteralString 'it''s'"}},
    {"EmptyStringAndDoubledQuoteOnly", "'''' ''", {"ttLiteralString ''''", "ttWhiteSpace  ", "ttLiteralString ''"}},
    {"PiecesJoinIntoOneString", "'a'#13#$0A'b'", {"ttLiteralString 'a'#13#$0A'b'"}},
    {"UnterminatedStringYieldsItsQuote", "'abc\r\n", {"ttLiteralString '", "ttWord abc", "ttReturn \\r\\n"}},
    {"UnterminatedAtTheEnd", "x 'ab", {"ttWord x", "ttWhiteSpace  ", "ttLiteralString '", "ttWord ab"}},
    {"StringEndsAtTheEnd", "'ab'", {"ttLiteralString 'ab'"}},
    {"LoneHashStays", "#", {"ttPunctuation #"}},
    {"HashBeforeLetters", "#a", {"ttPunctuation #", "ttWord a"}},
    {"HashDollarWithoutHexStays", "#$x", {"ttPunctuation #", "ttNumber $", "ttWord x"}},
    {"HashAfterString", "'a'# ", {"ttLiteralString 'a'", "ttPunctuation #", "ttWhiteSpace  "}},
    {"ReservedWordAnyCase", "BeGiN", {"ttReservedWord BeGiN"}},
    {"UnderscoreAndDigitsInWord", "_x1 a_2", {"ttWord _x1", "ttWhiteSpace  ", "ttWord a_2"}},
    {"Utf8IdentifierStaysWhole", "caf\xC3\xA9:=1", {"ttWord caf\xC3\xA9", "ttAssign :=", "ttNumber 1"}},
    {"AssignMinusNumber", "a:=-1", {"ttWord a", "ttAssign :=", "ttOperator -", "ttNumber 1"}},
    {"PlusMinusIsPunctuation", "a+-b", {"ttWord a", "ttPunctuation +-", "ttWord b"}},
    {"TimesMinusIsPunctuation", "a*-b", {"ttWord a", "ttPunctuation *-", "ttWord b"}},
    {"EqualsEndsARun", "a=-1", {"ttWord a", "ttOperator =", "ttOperator -", "ttNumber 1"}},
    {"TwoCharOperators", "<=>=<>", {"ttOperator <=", "ttOperator >=", "ttOperator <>"}},
    {"PunctuationStopsBeforeBracketsAndQuotes", "+(-['", {"ttOperator +", "ttOpenBracket (", "ttOperator -", "ttOpenSquareBracket [", "ttLiteralString '"}},
    {"OtherPunctuation", "a& b\"c", {"ttWord a", "ttPunctuation &", "ttWhiteSpace  ", "ttWord b", "ttPunctuation \"", "ttWord c"}},
    {"DecimalFraction", "1.5", {"ttNumber 1.5"}},
    {"Exponent", "1.5e-3 2E4", {"ttNumber 1.5e-3", "ttWhiteSpace  ", "ttNumber 2E4"}},
    {"SignedExponent", "3.1558464E+009 1.5e+3", {"ttNumber 3.1558464E+009", "ttWhiteSpace  ", "ttNumber 1.5e+3"}},
    {"PlusAfterExponentNeedsADigit", "1E+x", {"ttNumber 1E", "ttOperator +", "ttWord x"}},
    {"DigitGroups", "1_000_000 1_0.5e1_0", {"ttNumber 1_000_000", "ttWhiteSpace  ", "ttNumber 1_0.5e1_0"}},
    {"HexDigitGroups", "$FF_FF", {"ttNumber $FF_FF"}},
    {"BinaryNumber", "%1010 %10_01", {"ttNumber %1010", "ttWhiteSpace  ", "ttNumber %10_01"}},
    {"PercentWithoutBinaryDigitStays", "%2 %_1", {"ttPunctuation %", "ttNumber 2", "ttWhiteSpace  ", "ttPunctuation %", "ttWord _1"}},
    {"OctalNumber", "&17+&0", {"ttNumber &17", "ttOperator +", "ttNumber &0"}},
    {"EscapedWordIsAPlainWord", "&End:&begin", {"ttWord &End", "ttColon :", "ttWord &begin"}},
    {"LoneAmpersandStays", "& ", {"ttPunctuation &", "ttWhiteSpace  "}},
    {"MultiLineString", "s='''\r\n  a := 1+2; { x } ''\r\n  ''';", {"ttWord s", "ttOperator =", "ttLiteralString '''\\r\\n  a := 1+2; { x } ''\\r\\n  '''", "ttSemiColon ;"}},
    {"MultiLineStringOfFiveQuotes", "'''''\n'''\n'''''x", {"ttLiteralString '''''\\n'''\\n'''''", "ttWord x"}},
    {"MultiLineStringBlanksAfterTheOpening", "''' \t\nab\n'''", {"ttLiteralString ''' \\t\\nab\\n'''"}},
    {"ThreeQuotesWithoutCloseReadAsBefore", "'''\nx", {"ttLiteralString '''", "ttReturn \\n", "ttWord x"}},
    {"SubrangeIsOneNumber", "1..10", {"ttNumber 1..10"}},
    {"RangeBeforeANameWithE", "1..ENEMIES", {"ttNumber 1..", "ttWord ENEMIES"}},
    {"LetterEJoinsANumber", "1else", {"ttNumber 1e", "ttWord lse"}},
    {"HexSubrange", "$0A..$FF", {"ttNumber $0A..", "ttNumber $FF"}},
    {"ReservedWordAfterADotNamesAMember", "R.End:=a.And;X.For", {"ttWord R", "ttDot .", "ttWord End", "ttAssign :=", "ttWord a", "ttDot .", "ttWord And", "ttSemiColon ;", "ttWord X", "ttDot .", "ttWord For"}},
    {"ReservedWordAfterARangeOrASpacedDot", "a..Ord . end", {"ttWord a", "ttDot .", "ttDot .", "ttWord Ord", "ttWhiteSpace  ", "ttDot .", "ttWhiteSpace  ", "ttReservedWord end"}},
    {"ReservedWordAfterABracketDot", "(.not", {"ttOpenBracket (", "ttDot .", "ttOperator not"}},
    {"DirectiveAndSymbolAfterADotStay", "a.Name.+", {"ttWord a", "ttDot .", "ttReservedWordDirective Name", "ttDot .", "ttOperator +"}},
    {"DelphiOperatorNamedIn", "class operator In(", {"ttReservedWord class", "ttWhiteSpace  ", "ttWord operator", "ttWhiteSpace  ", "ttWord In", "ttOpenBracket ("}},
    {"FreePascalOperatorIn", "operator in (", {"ttWord operator", "ttWhiteSpace  ", "ttOperator in", "ttWhiteSpace  ", "ttOpenBracket ("}},
    {"SingleCharacters", ";,()[].", {"ttSemiColon ;", "ttComma ,", "ttOpenBracket (", "ttCloseBracket )", "ttOpenSquareBracket [", "ttCloseSquareBracket ]", "ttDot ."}},
    {"ColonAndAssign", "a: b:=c", {"ttWord a", "ttColon :", "ttWhiteSpace  ", "ttWord b", "ttAssign :=", "ttWord c"}},
    {"HatAndAt", "p^ @q", {"ttWord p", "ttOperator ^", "ttWhiteSpace  ", "ttOperator @", "ttWord q"}},
    {"ControlCharactersAreUnknown", std::string("a\0\x1A", 3), {"ttWord a", "ttUnknown <0>", "ttUnknown <26>"}},
    {"DelIsUnknown", "\x7F", {"ttUnknown <127>"}},
    {"HighBytesAreLetters", "\xFF\x80", {"ttWord \xFF\x80"}},
    {"Empty", "", {}},
    // Free Pascal's own modes nest comments, as its compiler reads them; other modes do not.
    {"NestedCommentsInObjfpcMode", "{$mode objfpc}{ a { b } c }(* d (* e *) f *)x",
     {"ttComment {$mode objfpc}", "ttComment { a { b } c }", "ttComment (* d (* e *) f *)", "ttWord x"}},
    {"NestedCommentsInFpcMode", "{$MODE FPC}{a{b}}x", {"ttComment {$MODE FPC}", "ttComment {a{b}}", "ttWord x"}},
    {"DirectivesDoNotNest", "{$mode objfpc}{$define a}{$i x}", {"ttComment {$mode objfpc}", "ttComment {$define a}", "ttComment {$i x}"}},
    {"NoNestingInDelphiMode", "{$mode objfpc}{$mode delphi}{a{b}x",
     {"ttComment {$mode objfpc}", "ttComment {$mode delphi}", "ttComment {a{b}", "ttWord x"}},
    {"NoNestingWithoutAMode", "{a{b}x", {"ttComment {a{b}", "ttWord x"}},
};

// The lambda names each test after its row, giving for example
// Table/TokeniserKinds.CutsTheTextIntoTheseTokens/CrLfIsOneReturn. Without it the rows would be
// numbered, and inserting one would rename those after it.
INSTANTIATE_TEST_SUITE_P(Table, TokeniserKinds, ::testing::ValuesIn(kKindCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A source that must give exactly one token before the end of the file, with the kind and the word
// expected on that token.
struct WordCase {
  const char* source;
  TTokenType type;
  TWord word;
};

// The word is looked up without regard to case, as "NIL" and "End" show. Text that is not a known
// word or operator gets wUnknown, and so does an escaped word: "&End" is a plain ttWord and does
// not carry wEnd.
TEST(Tokeniser, SetsTheWordOfWordsAndOperators) {
  const WordCase cases[] = {
      {"End", ttReservedWord, wEnd},         {"ByteBool", ttBuiltInType, wByteBool},
      {"mod", ttOperator, wMod},             {"NIL", ttBuiltInConstant, wNil},
      {"virtual", ttReservedWordDirective, wVirtual},
      {"foo", ttWord, wUnknown},             {"^", ttOperator, wHat},
      {"&End", ttWord, wUnknown},            {"&string", ttWord, wUnknown},
      {"@", ttOperator, wAtSign},            {"<>", ttOperator, wNotEqual},
      {"*", ttOperator, wTimes},             {"+-", ttPunctuation, wUnknown},
  };
  for (const auto& c : cases) {
    auto tokens = Tokenise(c.source);
    // Two tokens means the one under test plus the end-of-file token. ASSERT rather than EXPECT
    // leaves the test before tokens[0] is read from a list of the wrong size.
    ASSERT_EQ(2u, tokens.size()) << c.source;
    EXPECT_EQ(c.type, tokens[0]->TokenType) << c.source;
    EXPECT_EQ(c.word, tokens[0]->Word) << c.source;
  }
}

// Only the first token is looked at, so each source has to begin with the comment being tested.
// The plain word shows that a token of another kind carries eNotAComment.
TEST(Tokeniser, SetsTheCommentStyle) {
  const std::pair<const char*, TCommentStyle> cases[] = {
      {"{x}", eCurly}, {"(*x*)", eBracketStar}, {"//x", eDoubleSlash}, {"x", eNotAComment}};
  for (const auto& [source, style] : cases)
    EXPECT_EQ(style, Tokenise(source)[0]->CommentStyle) << source;
}

// Asking for more tokens after the end is allowed: each further call returns another end-of-file
// token with empty text, so a caller that looks ahead needs no check of its own.
TEST(Tokeniser, KeepsHandingOutEndOfFileAfterTheEnd) {
  TSettings settings("");
  test::TTestLog log(settings);
  TStringReader reader("x");
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(log.Get());
  tokeniser.SetSettings(&settings);
  EXPECT_EQ(ttWord, tokeniser.GetNextToken()->TokenType);
  // Three calls rather than one, because the first end-of-file token alone would not show that the
  // state lasts.
  for (int i = 0; i < 3; ++i) {
    auto t = tokeniser.GetNextToken();
    EXPECT_EQ(ttEOF, t->TokenType);
    EXPECT_EQ("", t->SourceCode);
  }
}

// One tokeniser can serve several texts. The order matters: read to the end, call OnFileEnd, which
// sets the count back to zero, then give the reader its new text. No settings are attached here,
// and reading works without them.
TEST(Tokeniser, ReadsTheNextTextAfterTheReaderIsCleared) {
  TSettings settings("");
  test::TTestLog log(settings);
  TStringReader reader("a");
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(log.Get());
  EXPECT_EQ("a", tokeniser.GetNextToken()->SourceCode);
  EXPECT_EQ(ttEOF, tokeniser.GetNextToken()->TokenType);
  tokeniser.OnFileEnd();
  EXPECT_EQ(0, tokeniser.TokenCount);
  reader.SetText("b c");
  EXPECT_EQ("b", tokeniser.GetNextToken()->SourceCode);
  // The count starts afresh for the second text; the tokens of the first one, "a" and the end of
  // the file, are no longer in it.
  EXPECT_EQ(1, tokeniser.TokenCount);
}

// Runs the same text at two log levels. The error about unknown punctuation and the token count
// appear at both, while the line for each token appears only at eLogTokens.
TEST(Tokeniser, LogsUnknownPunctuationTheTokenCountAndOnRequestEveryToken) {
  struct Case {
    TLogLevel level;
    std::vector<std::string> present;
    std::vector<std::string> absent;
  };
  // The text "a+-b\r\n" gives five tokens: a, +-, b, the line break and the end of the file, which
  // is counted too. The break has length 2 because CR and LF form one token. Line feeds around an
  // expected entry pin it to a whole line, while the absent entry has none, so it is caught
  // anywhere in the log.
  const Case cases[] = {
      {eLogFiles,
       {"Error: Unknown punctuation token found: \"+-\" in test.pas\n", "\n5 tokens found\n"},
       {"Word: a"}},
      {eLogTokens,
       {"Error: Unknown punctuation token found: \"+-\" in test.pas\n", "\nWord: a\n",
        "\nPunctuation: +-\n", "\nReturn, length 2\n", "\nEOF: \n", "\n5 tokens found\n"},
       {}},
  };
  for (const auto& c : cases) {
    TSettings settings("");
    // The level is set before the log is built from these settings, so it is in place whenever the
    // log reads it.
    settings.Log().LogLevel = c.level;
    test::TTestLog log(settings);
    test::TTestSource src("a+-b\r\n", settings, log.Get());
    // The body is empty on purpose: reading the tokens is what fills the log.
    while (src.tokeniser.GetNextToken()->TokenType != ttEOF) {
    }
    // The log is read only after this call, so whatever is written when a file ends is in the text
    // being searched.
    src.tokeniser.OnFileEnd();
    const std::string text = log.Contents();
    for (const auto& line : c.present)
      EXPECT_NE(std::string::npos, text.find(line)) << Escape(line) << " in\n" << text;
    for (const auto& line : c.absent)
      EXPECT_EQ(std::string::npos, text.find(line)) << Escape(line) << " in\n" << text;
  }
}

// A reader alone is not enough. The missing log is reported as an EngineError by the first
// GetNextToken, not by SetReader.
TEST(Tokeniser, NeedsALog) {
  TStringReader reader("x");
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  EXPECT_THROW(tokeniser.GetNextToken(), EngineError);
}

// Every byte lands in exactly one token, whatever the input.
TEST(Tokeniser, JoiningTheTokensGivesAnyInputBack) {
  // Hand-picked texts that mostly break off in the middle of something: an opened comment or
  // string, a "#" or "$" without digits, an exponent without its number. The first begins with a
  // byte order mark, and one holds a zero byte, which is why its length is given.
  std::vector<std::string> inputs = {
      "\xEF\xBB\xBFunit a;",  "{", "(*", "'", "#", "#$", "$", "//\r", "'a'#", "'\r'", "1e", "1e-",
      "\r\n\r", std::string("a\0b", 3),       "{(*}*)", "x:=#13#10'y''z"};
  // Pseudo-random text over the characters the tries look at.
  const std::string alphabet = "{}()*/'#$:=<>+-.;,^@_aeE09 \t\r\n\x01\x80\xEF\xBB\xBF\"[]";
  // The fixed seed makes a failure repeatable. The generator's sequence is set by the C++ standard
  // but the distribution's is not, so another standard library may build different texts from the
  // same seed.
  std::mt19937 rng(20240601);
  // Both bounds are inclusive, so the upper one must be size() - 1; size() itself would pick an
  // index past the last character.
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  for (int n = 0; n < 300; ++n) {
    std::string s;
    for (int i = 0; i < 60; ++i) s += alphabet[pick(rng)];
    inputs.push_back(s);
  }
  for (const auto& input : inputs) {
    TSettings settings("");
    test::TTestLog log(settings);
    TStringReader reader(input);
    TTokeniser tokeniser;
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(log.Get());
    std::string joined;
    // Each input gets its own reader and tokeniser, and this loop ends only at the end-of-file
    // token.
    for (;;) {
      auto t = tokeniser.GetNextToken();
      if (t->TokenType == ttEOF) break;
      // An empty token would add nothing to the joined text, so the comparison below could not
      // notice it. It could also mean that the tokeniser no longer moves forward, in which case
      // this loop would never end.
      ASSERT_FALSE(t->SourceCode.empty()) << Escape(input);
      joined += t->SourceCode;
    }
    // The reader keeps a leading byte order mark apart from the text, so no token contains it and
    // it has to be put back in front. Both sides are escaped to keep a failure message readable.
    EXPECT_EQ(Escape(input), Escape(reader.ByteOrderMark + joined));
  }
}

}  // namespace
}  // namespace plexor
