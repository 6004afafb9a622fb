// The whole chain with the default settings over the Free Pascal sources: nothing throws, the
// result keeps what it must (tests/corpus/invariants.h), and the files whose second pass still changes the
// first pass's result are counted and printed.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <iostream>
#include <string>

#include "corpus/invariants.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

namespace fs = std::filesystem;

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

TEST(Corpus, DefaultSettingsKeepTheProgram) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = FreePascalSourceFiles();
  std::atomic<int> secondPassChanges{0};
  ReportFailures(CheckEveryFile(files, [&](TFileQueue& queue) {
    queue.Each([&](const std::filesystem::path&, const std::string& source) {
      TSettings settings("");
      const std::string once = RunChain(source, settings);
      std::string problem;
      {
        TTestLog log(settings);
        problem = invariants::Check(source, once, settings, *log.Get());
      }
      if (RunChain(once, settings) != once) ++secondPassChanges;
      return problem;
    });
  }));
  std::cout << "corpus: " << files.size() << " files, " << secondPassChanges
            << " changed again by a second pass\n";
  RecordProperty("files", static_cast<int>(files.size()));
  RecordProperty("second_pass_changes", secondPassChanges.load());
}

}  // namespace
}  // namespace plexor::test
