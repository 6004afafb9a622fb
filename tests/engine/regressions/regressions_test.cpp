// The fuzzer's findings, kept as fixtures (tests/fixtures/regressions/*.fuzz: a header of
// settings bytes, then the source) and replayed in both modes with every check the fuzzer
// makes. Fixtures named "known-..." hold faults not yet mended; the tests below name the
// faults once found.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "corpus/replay.h"
#include "support/format.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

const fs::path kRegressions = fs::path(PLEXOR_FIXTURES) / "regressions";

// A fixture's bytes. A fixture that is missing or empty throws, which fails the test: an
// empty replay would pass and hide that the test checks nothing.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read the fixture " + path.string());
  std::string bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>{});
  if (bytes.empty()) throw std::runtime_error("the fixture " + path.string() + " is empty");
  return bytes;
}

std::vector<fs::path> Findings(bool known) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(kRegressions))
    if (entry.path().extension() == ".fuzz" &&
        (entry.path().filename().string().rfind("known-", 0) == 0) == known)
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

TEST(Regressions, EveryFuzzFindingConvertsAndKeepsItsProgramInBothModes) {
  const auto files = Findings(false);
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const auto input = fuzz::SplitInput(ReadFile(file));
    for (const bool obfuscate : {false, true})
      EXPECT_EQ("", fuzz::Replay(input, obfuscate, test::TestLogDirectory()))
          << file.filename() << (obfuscate ? " obfuscated" : " clarified");
  }
}

// The words of a result, as the tokeniser reads them back.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  for (const auto& t : test::Tokenise(text))
    if (t->TokenType == ttWord) words.push_back(t->SourceCode);
  return words;
}

// The writer skips a token that is a lone NUL byte; the tokens on either side of it must not
// run together ("x\0y" is not the one identifier "xy"). Fixture: nul-joins-words.fuzz.
TEST(Regressions, ALoneNulByteDoesNotJoinTheWordsBesideIt) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "nul-joins-words.fuzz"));
  for (const bool obfuscate : {false, true}) {
    TSettings settings("");
    settings.WriteOnDestroy = false;
    settings.Obfuscate().Enabled = obfuscate;
    const auto result = test::Format(input.source, settings);
    ASSERT_TRUE(result.has_value());
    EXPECT_THAT(Words(*result), testing::IsSupersetOf({"x", "y"})) << *result;
  }
}

// Fault in the clarify processes that remove line breaks (src/engine/processes/returns/,
// at least TNoReturnBefore for a line that starts with an operator, and the removal of
// line breaks in var declarations): a quote left open ends at the end of its line, so
// removing the line break after it lets it pair with a quote of the next line ("'abc"
// then "+ 'def';" comes back as "'abc + 'def';", a string "'abc + '" and then "def").
// The line break after an open string must stay, as the obfuscation processes keep it.
// Fixture: open-string-joins-next-line.fuzz.
TEST(Regressions, TheLineBreakAfterAnOpenStringStays) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "open-string-joins-next-line.fuzz"));
  EXPECT_EQ("", fuzz::Replay(input, false, test::TestLogDirectory(), true));
}

// Fault in TWhiteSpaceEater2 (src/engine/processes/obfuscate/white_space_eater2.cpp): the
// blank between stray punctuation and an assignment is removed, and "#" then ":=" read back
// as the single token "#:=". NeedSpaceBetween lets no space stand next to ttAssign; where
// the two texts would read as one token, the blank must stay (TokensWouldJoin). Fixture:
// stray-punctuation-joins-assign.fuzz.
TEST(Regressions, StrayPunctuationStaysApartFromTheAssignmentAfterIt) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "stray-punctuation-joins-assign.fuzz"));
  EXPECT_EQ("", fuzz::Replay(input, true, test::TestLogDirectory(), true));
}

// Fault in TextsWouldJoin (src/engine/processes/returns/line_break_process.cpp), which the
// removal of line breaks in declarations (TNoReturnAfter, RemoveVarReturns) relies on: it
// misses a stray "$" or "#" before a hex digit or a digit, so "end$" and "end" on the next
// line come back as "end$end.", read as the number "$e" and the word "nd". Fixture:
// stray-dollar-joins-next-line.fuzz.
TEST(Regressions, AStrayDollarStaysApartFromTheWordOnTheNextLine) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "stray-dollar-joins-next-line.fuzz"));
  EXPECT_EQ("", fuzz::Replay(input, false, test::TestLogDirectory(), true));
}

// Fault in the obfuscation processes that remove line breaks and blanks (TLineUnbreaker and
// TWhiteSpaceEater2, src/engine/processes/obfuscate/): the line break between "-" and a
// "//kiv:" control comment on the next line goes, and "a-//kiv:..." reads back as the
// punctuation "-//" followed by code, so a second pass formats the comment's words. Where
// the two would read as one token (TokensWouldJoin), a blank must stay. Fixture:
// operator-joins-control-comment.fuzz.
TEST(Regressions, AnOperatorStaysApartFromTheControlCommentAfterIt) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "operator-joins-control-comment.fuzz"));
  EXPECT_EQ("", fuzz::Replay(input, true, test::TestLogDirectory(), true));
}

// Fault in TNoSpaceAfter (src/engine/processes/spacing/no_space_after.cpp): the line break
// after a "." went even when an unclosed string stood earlier on the line, and the string ran
// on into the next line. The token context now switches that line break off for every
// process that removes line breaks, also those that remove them ahead of their token.
// Fixture: open-string-joins-next-line-2.fuzz.
TEST(Regressions, AnOpenStringNeverReachesTheNextLine) {
  const auto input = fuzz::SplitInput(ReadFile(kRegressions / "open-string-joins-next-line-2.fuzz"));
  EXPECT_EQ("", fuzz::Replay(input, false, test::TestLogDirectory(), true));
  const char* const lines[] = {
      "  x := ' a.\n  b';",        // no space after a dot
      "  x := ' a\n  + b';",       // no line break before an operator
  };
  for (const char* line : lines) {
    fuzz::TFuzzInput unit;
    unit.header.assign(fuzz::kHeaderSize, '\0');
    unit.source = std::string("unit u;\ninterface\nimplementation\nprocedure p;\nbegin\n") + line +
                  "\nend;\nend.\n";
    EXPECT_EQ("", fuzz::Replay(unit, false, test::TestLogDirectory(), true)) << line;
  }
}

}  // namespace
}  // namespace plexor
