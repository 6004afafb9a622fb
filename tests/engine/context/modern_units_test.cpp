// Whole units written as today's Delphi code bases are (tests/fixtures/modern/*.pas): each
// is formatted with the defaults, is not refused for a nesting the context lost, keeps its
// program, shows none of the marks a derailed nesting leaves, and formatting the result
// again changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "corpus/invariants.h"
#include "corpus/symptoms.h"
#include "support/corpus_files.h"
#include "support/format.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

TEST(ModernUnits, FormatWithoutLosingTheNestingAndSettle) {
  const auto units = FixtureUnits("modern");
  ASSERT_GE(units.size(), 3u);
  for (const auto& path : units) {
    SCOPED_TRACE(path.filename().string());
    TSettings settings("");
    settings.WriteOnDestroy = false;
    const std::string source = ReadWholeFile(path);
    const auto once = Format(source, settings);
    ASSERT_TRUE(once.has_value()) << "the unit was left as it was";
    TTestLog log(settings);
    EXPECT_EQ("", invariants::Check(source, *once, settings, *log.Get()));
    const auto found = symptoms::Find(invariants::SourceTokens(source, settings, *log.Get()),
                                      invariants::SourceTokens(*once, settings, *log.Get()));
    for (int s = 0; s < symptoms::SymptomCount; ++s)
      EXPECT_EQ("", found[s]) << symptoms::SymptomName(s);
    const auto twice = Format(*once, settings);
    ASSERT_TRUE(twice.has_value());
    EXPECT_EQ(*once, *twice) << "formatting the result again";
  }
}

}  // namespace
}  // namespace plexor::test
