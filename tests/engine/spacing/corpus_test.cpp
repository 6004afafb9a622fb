#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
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

std::vector<std::filesystem::path> CorpusFiles() {
  auto files = FreePascalSourceFiles(kCorpus);
  if (const char* only = std::getenv("PLEXOR_CORPUS_ONLY")) {
    std::erase_if(files, [&](const std::filesystem::path& p) {
      return p.string().find(only) == std::string::npos;
    });
  }
  return files;
}

std::string ReadFile(const std::filesystem::path& path) { return ReadWholeFile(path); }

// Runs the whole chain over every Free Pascal source with the given settings: nothing
// throws, and each result keeps what it must (tests/corpus/invariants.h).
void RunCorpus(const std::function<void(TSettings&)>& adjust) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::atomic<std::size_t> next{0};
  std::mutex failuresLock;
  std::vector<std::string> failures;
  auto fail = [&](const std::string& text) {
    std::lock_guard<std::mutex> lock(failuresLock);
    failures.push_back(text);
  };
  auto work = [&] {
    TSettings settings("");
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
    for (std::size_t i; (i = next++) < files.size();) {
      fileName = files[i].string();
      const std::string source = ReadFile(files[i]);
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
        fail(fileName + ": " + e.what());
        pipeline.Flush();
        pipeline.OnFileEnd();
        tokeniser.OnFileEnd();
        continue;
      }
      if (const auto problem = invariants::Check(source, result, settings, *log.Get()); !problem.empty())
        fail(fileName + ": " + problem);
    }
    pipeline.FinalSummary();
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 16u);
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  std::sort(failures.begin(), failures.end());
  for (std::size_t i = 0; i < failures.size() && i < 40; ++i) ADD_FAILURE() << failures[i];
  EXPECT_TRUE(failures.empty()) << failures.size() << " files failed";
}

TEST(SpacingCorpus, DefaultSettings) {
  RunCorpus([](TSettings&) {});
}

TEST(SpacingCorpus, SpacingAndLineOptionsOn) {
  RunCorpus([](TSettings& s) {
    auto& sp = s.Spaces();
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
