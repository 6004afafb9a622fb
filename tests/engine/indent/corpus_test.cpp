// The whole chain with the default settings over the Free Pascal sources: nothing throws, the
// result keeps what it must (tests/corpus/invariants.h), and the files whose second pass still changes the
// first pass's result are counted and printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "corpus/invariants.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

namespace fs = std::filesystem;

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::string> CorpusFiles() {
  std::vector<std::string> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(kCorpus, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string ext = it->path().extension().string();
    if (it->is_regular_file() && (ext == ".pas" || ext == ".pp")) files.push_back(it->path().string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(Corpus, DefaultSettingsKeepTheProgram) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const std::vector<std::string> files = CorpusFiles();
  std::atomic<std::size_t> next{0};
  std::atomic<int> secondPassChanges{0};
  std::mutex mutex;
  std::vector<std::string> failures;

  auto work = [&] {
    for (std::size_t i = next++; i < files.size(); i = next++) {
      const std::string source = ReadFile(files[i]);
      std::string problem;
      try {
        TSettings settings("");
        const std::string once = RunChain(source, settings);
        {
          TTestLog log(settings);
          problem = invariants::Check(source, once, settings, *log.Get());
        }
        if (RunChain(once, settings) != once) ++secondPassChanges;
      } catch (const std::exception& e) {
        problem = std::string("exception: ") + e.what();
      }
      if (!problem.empty()) {
        std::lock_guard<std::mutex> lock(mutex);
        failures.push_back(files[i] + ": " + problem);
      }
    }
  };
  std::vector<std::thread> threads;
  const unsigned n = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned t = 0; t < n; ++t) threads.emplace_back(work);
  for (auto& t : threads) t.join();

  std::sort(failures.begin(), failures.end());
  for (const auto& f : failures) ADD_FAILURE() << f;
  std::cout << "corpus: " << files.size() << " files, " << secondPassChanges
            << " changed again by a second pass\n";
  RecordProperty("files", static_cast<int>(files.size()));
  RecordProperty("second_pass_changes", secondPassChanges.load());
}

}  // namespace
}  // namespace plexor::test
