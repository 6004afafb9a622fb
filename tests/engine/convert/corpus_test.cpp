// Every Free Pascal source through the converter with every optional process switched off.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/convert/string_converter.h"
#include "support/corpus_files.h"
#include "support/format.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";
const std::string kAllOff = std::string(PLEXOR_FIXTURES) + "/convert/all_optional_off.reg";

// Runs check over every corpus file on several threads, each with its own converter and
// settings; collects the files check complains about. Units beyond the writer's token
// limit cannot be converted by design: they must be reported as such, and are counted.
template <typename Check>
std::vector<std::string> RunCorpus(bool obfuscate, Check check) {
  const auto files = test::FreePascalSourceFiles();
  std::atomic<int> tooLarge{0};
  std::atomic<int> leftAsTheyWere{0};
  const auto failures = test::CheckEveryFile(files, [&](test::TFileQueue& queue) {
    TSettings settings(kAllOff);
    settings.WriteOnDestroy = false;
    EXPECT_EQ(settings.LoadError(), "");
    settings.Obfuscate().Enabled = obfuscate;
    test::TTestLogPlace place(settings);
    TStringConverter converter;
    converter.SetSettings(&settings);
    std::string failure;
    converter.OnStatusMessage = [&](const std::string& s) {
      if (s.rfind("Could not convert the unit: ", 0) == 0) failure = s;
    };
    queue.Each([&](const fs::path& file, const std::string& source) -> std::string {
      converter.FileName = file.string();
      failure.clear();
      const auto result = converter.ConvertText(source);
      if (!result && failure.rfind("Could not convert the unit: Too many tokens (100000)", 0) == 0)
        ++tooLarge;
      else if (!result && failure.find("; the unit is left as it was") != std::string::npos)
        ++leftAsTheyWere;  // a block nesting the context cannot follow: reported, never written
      else
        return result ? check(source, *result) : failure;
      return {};
    });
  });
  std::cout << files.size() << " files, " << tooLarge << " beyond the token limit, " << leftAsTheyWere
            << " left as they were (block nesting), " << failures.size() << " failed\n";
  return failures;
}

// Where two texts first differ, as a line number and the two lines.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::size_t i = 0;
  while (i < expected.size() && i < actual.size() && expected[i] == actual[i]) ++i;
  const auto line = std::count(expected.begin(), expected.begin() + static_cast<std::ptrdiff_t>(i), '\n') + 1;
  auto lineOf = [i](const std::string& s) {
    std::size_t from = i == 0 ? std::string::npos : s.rfind('\n', i - 1);
    from = from == std::string::npos ? 0 : from + 1;
    const std::size_t to = s.find('\n', from);
    return s.substr(from, std::min<std::size_t>(80, (to == std::string::npos ? s.size() : to) - from));
  };
  return "line " + std::to_string(line) + ": expected " + testing::PrintToString(lineOf(expected)) + ", got " +
         testing::PrintToString(lineOf(actual));
}

// The tokens other than white space and line breaks, as type and text.
std::vector<std::pair<int, std::string>> SolidAndComments(const std::string& text, TSettings& settings) {
  std::vector<std::pair<int, std::string>> r;
  for (const auto& t : test::Tokenise(text, settings))
    if (t->TokenType != ttWhiteSpace && t->TokenType != ttReturn) r.emplace_back(t->TokenType, t->SourceCode);
  return r;
}

void Report(const std::vector<std::string>& failures) { test::ReportFailures(failures, 20); }

// The settings file switches every optional process off: obfuscation on with each of its
// keys off, so only the members that always run are left. Every file must come back as it
// was, apart from what the writer trims and appends.
TEST(Corpus, EveryFileComesBackUnchangedWithEveryOptionalProcessOff) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto failures = RunCorpus(true, [](const std::string& source, const std::string& result) {
    const std::string expected = test::WriterTrimmed(source);
    return result == expected ? std::string() : FirstDifference(expected, result);
  });
  EXPECT_TRUE(failures.empty()) << failures.size() << " files changed";
  Report(failures);
}

// Clarifying with the same keys off still runs the processes clarify mode always runs
// (block styles, the colon spacing, the fixed line-break rules): layout may change, the
// words, symbols and comments of every file may not.
TEST(Corpus, ClarifyingWithEveryOptionalKeyOffChangesLayoutOnly) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto failures = RunCorpus(false, [](const std::string& source, const std::string& result) {
    TSettings local("");
    const auto before = SolidAndComments(source, local);
    const auto after = SolidAndComments(result, local);
    if (before == after) return std::string();
    std::size_t i = 0;
    while (i < before.size() && i < after.size() && before[i] == after[i]) ++i;
    return "token " + std::to_string(i) + " was " +
           testing::PrintToString(i < before.size() ? before[i].second : "<end>") + ", is " +
           testing::PrintToString(i < after.size() ? after[i].second : "<end>");
  });
  EXPECT_TRUE(failures.empty()) << failures.size() << " files changed beyond layout";
  Report(failures);
}

}  // namespace
}  // namespace plexor
