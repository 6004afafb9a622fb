// Ordinary layouts of real code bases, each in a small unit of tests/fixtures/layout, through
// the whole engine as users run it: clarify and obfuscate at the defaults and with every
// layout rule on. Each run keeps the program's tokens, shows no mark of a derailed layout,
// and gives a text that formatting again leaves as it is; clarify also keeps every comment's
// text, line breaks and all (written as line feeds where the settings ask for them).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "corpus/invariants.h"
#include "corpus/symptoms.h"
#include "engine/obfuscate/obfuscate_settings.h"
#include "support/corpus_files.h"
#include "support/format.h"

namespace plexor {
namespace {

// The layout rules that move line breaks and blanks, all on; word lists stay empty.
void EveryLayoutRuleOn(TSettings& s) {
  test::EveryLayoutRule(s);
  s.Spaces().SpaceBeforeClassHeritage = true;
}

struct TMode {
  const char* name;
  std::function<void(TSettings&)> adjust;
};

const TMode kModes[] = {
    {"clarify", [](TSettings&) {}},
    {"obfuscate", [](TSettings& s) { s.Obfuscate().Enabled = true; }},
    {"clarify, every layout rule", EveryLayoutRuleOn},
    {"obfuscate, every layout rule",
     [](TSettings& s) {
       EveryLayoutRuleOn(s);
       s.Obfuscate().Enabled = true;
     }},
};

// The comments' texts; with `lineFeeds`, their carriage-return pairs as line feeds.
std::vector<std::string> Comments(const std::vector<TokenPtr>& tokens, bool lineFeeds) {
  std::vector<std::string> comments;
  for (const auto& t : tokens) {
    if (t->TokenType != ttComment) continue;
    std::string text;
    for (std::size_t i = 0; i < t->SourceCode.size(); ++i)
      if (!(lineFeeds && t->SourceCode[i] == '\r' && i + 1 < t->SourceCode.size() && t->SourceCode[i + 1] == '\n'))
        text += t->SourceCode[i];
    comments.push_back(text);
  }
  return comments;
}

TEST(Layout, EveryFixtureKeepsItsProgramAndSettles) {
  const auto files = test::FixtureUnits("layout");
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const std::string source = test::ReadWholeFile(file);
    for (const auto& mode : kModes) {
      SCOPED_TRACE(file.filename().string() + ", " + mode.name);
      TSettings settings("");
      settings.WriteOnDestroy = false;
      mode.adjust(settings);
      test::TTestLog log(settings);
      const auto once = test::Format(source, settings);
      ASSERT_TRUE(once.has_value());
      EXPECT_EQ("", invariants::Check(source, *once, settings, *log.Get(), true)) << *once;
      const auto sourceTokens = invariants::SourceTokens(source, settings, *log.Get());
      const auto resultTokens = invariants::SourceTokens(*once, settings, *log.Get());
      auto marks = symptoms::Find(sourceTokens, resultTokens);
      if (settings.Obfuscate().Enabled) marks[symptoms::sFinalEndIndented] = marks[symptoms::sHeadingIndented] = "";
      for (int s = 0; s < symptoms::SymptomCount; ++s)
        EXPECT_EQ("", marks[static_cast<std::size_t>(s)]) << symptoms::SymptomName(s) << "\n" << *once;
      const bool lineFeeds = settings.Returns().ReturnChars == rcLinefeed;
      if (!settings.Obfuscate().Enabled) {
        EXPECT_EQ(Comments(sourceTokens, lineFeeds), Comments(resultTokens, false)) << *once;
        if (lineFeeds) {
          EXPECT_EQ(std::string::npos, once->find('\r')) << "a carriage return is left";
        }
      }
      const auto twice = test::Format(*once, settings);
      ASSERT_TRUE(twice.has_value());
      EXPECT_EQ(*once, *twice) << "formatting the result again";
    }
  }
}

}  // namespace
}  // namespace plexor
