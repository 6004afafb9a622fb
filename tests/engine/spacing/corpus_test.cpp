/*
 * Formats the installed Free Pascal sources and checks each result against its source by shared
 * invariants instead of expected texts. RunCorpus hands CheckEveryFile a callback that builds
 * settings, log, tokeniser and pipeline, then draws files from a queue and pulls tokens until the
 * end of each. The pipeline outlives the single file, so its start, flush and end calls must stay
 * paired, also when a file throws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/process_pipeline.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"
#include "corpus/invariants.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

// PLEXOR_CORPUS_ONLY narrows the run to paths containing its text. A filter that matches nothing
// leaves an empty list, which RunCorpus treats as a failure.
std::vector<std::filesystem::path> CorpusFiles() {
  auto files = FreePascalSourceFiles(kCorpus);
  if (const char* only = std::getenv("PLEXOR_CORPUS_ONLY")) {
    std::erase_if(files, [&](const std::filesystem::path& p) {
      return p.string().find(only) == std::string::npos;
    });
  }
  return files;
}

// Runs the whole chain over every Free Pascal source with the given settings: nothing
// throws, and each result keeps what it must (tests/corpus/invariants.h).
void RunCorpus(const std::function<void(TSettings&)>& adjust) {
  // The skip returns from this helper only, so a test should do nothing after calling it.
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  const auto failures = CheckEveryFile(files, [&](TFileQueue& queue) {
    TSettings settings("");
    // Set before adjust runs, so a test could still switch either of them on.
    settings.SpecificWordCaps().Enabled = false;
    settings.Replace().Enabled = false;
    adjust(settings);
    TTestLog log(settings);
    std::string fileName;
    TStringReader reader;
    TTokeniser tokeniser;
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(log.Get());
    tokeniser.SetSettings(&settings);
    tokeniser.SetGetFileName([&] { return fileName; });

    // One chain serves every unit of the run, as in a converter.
    TTokenProcessPipeline pipeline;
    pipeline.SetSettings(&settings);
    pipeline.SetLog(log.Get());
    pipeline.SetGetFileName([&] { return fileName; });
    pipeline.SetTokenSource(&tokeniser);
    pipeline.OnRunStart();
    pipeline.SetIsEnabled();
    queue.Each([&](const std::filesystem::path& file, const std::string& source) -> std::string {
      // The tokeniser and the pipeline ask for the name through lambdas that refer to this
      // variable, so it has to change before the new text is read.
      fileName = file.string();
      std::string result;
      try {
        reader.SetText(source);
        SetUnitLineBreak(DetectLineBreak(source));
        pipeline.OnFileStart();
        for (;;) {
          auto t = pipeline.GetNextToken();
          if (t->TokenType == ttEOF) break;
          result += t->SourceCode;
        }
        pipeline.Flush();
        pipeline.OnFileEnd();
        tokeniser.OnFileEnd();
      } catch (const std::exception& e) {
        // The chain goes on to the next file, so it is flushed and ended here just as after a good
        // run; tokens left over would otherwise end up in that file's result.
        pipeline.Flush();
        pipeline.OnFileEnd();
        tokeniser.OnFileEnd();
        return e.what();
      }
      return invariants::Check(source, result, settings, *log.Get());
    });
    pipeline.FinalSummary();
  });
  ReportFailures(failures, 40);
  EXPECT_TRUE(failures.empty()) << failures.size() << " files failed";
}

TEST(SpacingCorpus, DefaultSettings) {
  RunCorpus([](TSettings&) {});
}

TEST(SpacingCorpus, SpacingAndLineOptionsOn) {
  RunCorpus([](TSettings& s) {
    auto& sp = s.Spaces();
    // Conversion in both directions is on at once, with a tab width of zero, and the 40-column
    // limit below makes long lines common.
    sp.TabsToSpaces = true;
    sp.SpacesPerTab = 0;
    sp.SpacesToTabs = true;
    sp.SpacesForTab = 3;
    sp.SpaceBeforeClassHeritage = true;
    sp.SpacesBeforeColonVar = 1;
    sp.SpacesBeforeColonParam = 2;
    sp.SpacesBeforeColonFn = 3;
    sp.SpacesBeforeColonClass = 1;
    sp.SpacesBeforeColonCaseLabel = 2;
    sp.SpacesBeforeColonLabel = 1;
    s.Returns().ReturnChars = rcCrLf;
    s.Returns().MaxLineLength = 40;
  });
}

}  // namespace
}  // namespace plexor::test
