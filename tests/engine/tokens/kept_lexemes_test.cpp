// The constructs a formatter once changed the meaning of, one small fixture each, through
// the whole engine in both modes: every lexeme of the source comes back whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/tokens/token.h"
#include "support/format.h"

namespace plexor::test {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(PLEXOR_FIXTURES) + "/lexemes/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The lexemes a compiler sees: no white space, no line breaks, no comments; case folded
// where the mode may change it.
std::vector<std::string> Solid(const std::string& text, bool fold) {
  std::vector<std::string> out;
  for (auto& t : ReadLexemes(text)) {
    const char c = t.front();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '{' ||
        t.rfind("//", 0) == 0 || t.rfind("(*", 0) == 0)
      continue;
    out.push_back(fold && c != '\'' ? AsciiLowerCase(t) : t);
  }
  return out;
}

// Pairs of lexemes that must stay together but have white space between them.
std::vector<std::string> SplitPairs(const std::string& text) {
  std::vector<std::string> split;
  std::string last;
  bool gap = false;
  for (auto& t : ReadLexemes(text)) {
    const char c = t.front();
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      gap = true;
      continue;
    }
    if (gap && MustStayTogether(last, t)) split.push_back(last + " " + t);
    last = t;
    gap = false;
  }
  return split;
}

struct KeptCase {
  const char* file;
  // Texts that stand unchanged in the clarified result, and in the obfuscated one
  // (Caps left alone).
  std::vector<std::string> kept;
};

void PrintTo(const KeptCase& c, std::ostream* os) { *os << c.file; }

class KeptLexemes : public ::testing::TestWithParam<KeptCase> {};

TEST_P(KeptLexemes, ClarifyKeepsEveryLexeme) {
  const auto& c = GetParam();
  const std::string source = Fixture(c.file);
  TSettings settings("");
  const auto out = Format(source, settings);
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(Solid(source, true), Solid(*out, true)) << *out;
  EXPECT_EQ(std::vector<std::string>{}, SplitPairs(*out)) << *out;
  for (const auto& k : c.kept) EXPECT_NE(out->find(k), std::string::npos) << k << " in\n" << *out;
  // Formatted code stays formatted.
  EXPECT_EQ(*out, Format(*out, settings).value());
}

TEST_P(KeptLexemes, ObfuscationKeepsEveryLexemeAtEveryWidth) {
  const auto& c = GetParam();
  const std::string source = Fixture(c.file);
  TSettings settings("");
  settings.Obfuscate().Enabled = true;
  settings.Obfuscate().Caps = ctLeaveAlone;
  for (int width = 1; width <= 60; ++width) {
    settings.Returns().MaxLineLength = width;
    const auto out = Format(source, settings);
    ASSERT_TRUE(out.has_value());
    ASSERT_EQ(Solid(source, false), Solid(*out, false)) << "width " << width << ":\n" << *out;
    ASSERT_EQ(std::vector<std::string>{}, SplitPairs(*out)) << "width " << width << ":\n" << *out;
    if (width == 60) {
      for (const auto& k : c.kept) EXPECT_NE(out->find(k), std::string::npos) << k << " in\n" << *out;
    }
  }
  // With its own case change, only the case of words differs.
  settings.Obfuscate().Caps = ctLower;
  const auto lower = Format(source, settings);
  ASSERT_TRUE(lower.has_value());
  EXPECT_EQ(Solid(source, true), Solid(*lower, true));
}

const KeptCase kKeptCases[] = {
    {"exponent.pas", {"3.1558464E+009", "1.5e+3", "2E-4"}},
    {"range.pas", {"'0'..'9'", "'a'..'f'", "0..1"}},
    {"binary_literal.pas", {"%100000", "%1010_0101", "1_000_000", "$FF_FF", "&17"}},
    {"multiline_string.pas",
     {"'''\n    SELECT  name,value\n      FROM  t   WHERE x:=1 ;  { not a comment }\n    '''"}},
    {"escaped_end.pas", {"&End", "&begin"}},
    {"currency_property.pas", {"property Currency"}},
    {"currency_enum.pas", {"(Single,", "Double,", "Currency)", "Word:"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, KeptLexemes, ::testing::ValuesIn(kKeptCases),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           n = n.substr(0, n.find('.'));
                           std::string r;
                           for (char ch : n)
                             if (ch != '_') r += ch;
                           return r;
                         });

// Words used as types still take the Types setting; the same words as declared names do not.
TEST(KeptNames, TypesStillTakeTheirCase) {
  TSettings settings("");
  settings.Capitalisation().Types = ctUpper;
  const auto out = Format(Fixture("currency_property.pas"), settings).value();
  EXPECT_NE(out.find("property Currency: BOOLEAN"), std::string::npos) << out;
  EXPECT_NE(out.find("FCurrency: BOOLEAN"), std::string::npos) << out;
  const auto kinds = Format(Fixture("currency_enum.pas"), settings).value();
  EXPECT_NE(kinds.find("(Single, Double, Currency)"), std::string::npos) << kinds;
  EXPECT_NE(kinds.find("Word: INTEGER"), std::string::npos) << kinds;
}

}  // namespace
}  // namespace plexor::test
