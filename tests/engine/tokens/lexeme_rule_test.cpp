#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tokens/lexeme_rule.h"

namespace plexor {
namespace {

struct PairCase {
  const char* left;
  const char* right;
  bool runTogether;  // written touching, they read back as other tokens
  bool stayTogether;  // a blank or line break between them changes what is read
};

// Every pair the three former rules (spacing, returns, obfuscation) were asked about, the
// pairs they disagreed on, and the lexemes a process once split.
const PairCase kPairs[] = {
    // Words and numbers run on.
    {"a", "b", true, false},
    {"end", "1", true, false},
    {"end", "x", true, false},
    {"1", "e5", true, false},
    {"1.", "e5", true, false},
    {"$F", "F", true, false},
    {"$", "FF", true, false},
    {"$", "end", true, false},
    {"$", ".", true, false},
    {"1", ".", true, false},
    {"1e", "-", true, false},
    {"1e", "+5", true, false},
    {"&", "begin", true, false},
    {"&", "17", true, false},
    {"%", "1010", true, false},
    {"1", "_000", true, false},
    // String pieces join into one constant.
    {"#", "13", true, false},
    {"#", "$0D", true, false},
    {"#", "$", false, false},
    {"'a'", "#13", true, false},
    {"#13", "'b'", true, false},
    {"'a'", "'b'", true, false},
    // Symbols that pair up, or open a comment.
    {":", "=", true, false},
    {"(", "*", true, true},
    {"/", "/", true, false},
    {"-", "-", true, false},
    {"+", "-", true, false},
    {"<", ">", true, false},
    {"+", ")", false, false},  // a run of symbols stops before a closing bracket
    {"#", ":=", true, false},
    {"\"", ";", false, false},
    {"-", "//kiv:RemoveSpace=on", true, false},
    {"// note", "a", true, false},
    // The compiler's two-character symbols that the tokeniser cuts in two.
    {".", ".", true, true},
    {"'a'", ".", false, false},
    {".", "'f'", false, false},
    {"(", ".", true, true},
    {".", ")", true, true},
    {"1.", ")", true, true},
    {"*", ")", true, true},
    {"@", "@", true, true},
    // A control character.
    {"^", "M", false, true},
    {"^", "[", false, true},
    {"^", ";", false, false},
    {"^", ")", false, false},
    // Pairs that may be written touching or apart.
    {"a", ".", false, false},
    {"a", "+", false, false},
    {".", "5", false, false},
    {"=", "-", false, false},
    {"-", "(", false, false},
    {"-", "$1", false, false},
    {"-", "1", false, false},
    {"+", "%1010", false, false},
    {"-", "&17", false, false},
    {"p", "^", false, false},
    {"a", ";", false, false},
    {")", "b", false, false},
    {")", "*", false, false},
    {"and", "(", false, false},
    {"a", "'x'", false, false},
    {"$", ";", false, false},
    {"#", "'a'", false, false},
    {"#13", ";", false, false},
    {"#13", ":=", false, false},
    {"end", ";", false, false},
    {"=", "// c", false, false},
    {"{$R+}", "a", false, false},
    {"a", "{c}", false, false},
    {"1.5e+3", ";", false, false},
    {"&End", ":", false, false},
    {"'''\n  a\n  '''", ";", false, false},
    // Blanks and line breaks never join.
    {" ", "a", false, false},
    {"a", "\r\n", false, false},
};

std::string Show(const PairCase& c) { return std::string("\"") + c.left + "\" \"" + c.right + "\""; }

TEST(LexemeRule, AnswersEachPair) {
  for (const auto& c : kPairs) {
    SCOPED_TRACE(Show(c));
    EXPECT_EQ(c.runTogether, WouldRunTogether(c.left, c.right));
    EXPECT_EQ(c.stayTogether, MustStayTogether(c.left, c.right));
    // Asked again, the remembered answer is the same.
    EXPECT_EQ(c.runTogether, WouldRunTogether(c.left, c.right));
  }
}

// Where the tokeniser itself tells the joined text from the two apart, the rule says so;
// the compiler's symbols (".." "(." ".)" "*)" "@@") are the only answers it adds.
TEST(LexemeRule, AgreesWithTheTokeniser) {
  const std::vector<std::string> compilerPairs = {"..", "(.", ".)", "*)", "@@"};
  for (const auto& c : kPairs) {
    SCOPED_TRACE(Show(c));
    const std::string left = c.left, right = c.right;
    std::vector<std::string> apart = ReadLexemes(left);
    for (auto& t : ReadLexemes(right)) apart.push_back(t);
    const bool differs = ReadLexemes(left + right) != apart;
    const std::string edge = std::string(1, left.back()) + right.front();
    bool compilerPair = false;
    for (const auto& p : compilerPairs) compilerPair = compilerPair || p == edge;
    EXPECT_EQ(differs || compilerPair, WouldRunTogether(left, right));
  }
}

// Each thread remembers a bounded number of texts and answers: past that it forgets and
// reads again, and the answers stay the same.
TEST(LexemeRule, AnswersStayTheSameOnceTheRememberedTextsRunOver) {
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < 30000; ++i) {
      const std::string name = "n" + std::to_string(i);
      ASSERT_FALSE(MustStayTogether(name, ";"));
      ASSERT_TRUE(WouldRunTogether(name, "x"));
    }
    for (const auto& c : kPairs) {
      SCOPED_TRACE(Show(c));
      EXPECT_EQ(c.runTogether, WouldRunTogether(c.left, c.right));
      EXPECT_EQ(c.stayTogether, MustStayTogether(c.left, c.right));
    }
  }
}

TEST(LexemeRule, LongTextsAreReadWhole) {
  // Longer than the texts whose answers are kept: read every time.
  const std::string comment = "// " + std::string(200, 'x');
  EXPECT_TRUE(WouldRunTogether(comment, "a"));
  EXPECT_FALSE(WouldRunTogether("{" + std::string(200, 'x') + "}", "a"));
  EXPECT_TRUE(WouldRunTogether(std::string(100, 'a'), std::string(100, 'b')));
  EXPECT_FALSE(MustStayTogether(std::string(100, 'a'), ";"));
}

}  // namespace
}  // namespace plexor
