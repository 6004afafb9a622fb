#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

const char* const CorpusRoot = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return FreePascalSourceFiles(); }

std::string ReadFile(const std::filesystem::path& path) { return ReadWholeFile(path); }

// What is wrong with the context's stream for this source; empty when nothing is.
std::string CheckFile(const std::string& source, TSettings& settings) {
  const auto tokens = ContextTokens(source, settings);
  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TToken& t = *tokens[i];
    if (t.TokenIndex != static_cast<int>(i) || !t.HasContext)
      return "token " + std::to_string(i) + " has index " + std::to_string(t.TokenIndex);
    if (t.BlockNestingLevel < 0 || t.ProcedureNestingLevel < 0 || t.RoundBracketLevel < 0 ||
        t.SquareBracketLevel < 0 || t.RecordNestingLevel < 0)
      return "token " + std::to_string(i) + " has a negative level";
    text += t.SourceCode;
  }
  // The reader keeps a byte-order mark aside.
  static const std::string bom = "\xEF\xBB\xBF";
  const std::string expected = source.compare(0, 3, bom) == 0 ? source.substr(3) : source;
  if (text != expected) return "the text changed";
  return {};
}

TEST(TokenContextCorpus, EveryFreePascalSourceRunsThrough) {
  if (!std::filesystem::is_directory(CorpusRoot)) GTEST_SKIP() << CorpusRoot << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::vector<std::string> failures;
  auto work = [&] {
    TSettings settings("");
    for (std::size_t i; (i = next++) < files.size();) {
      std::string problem;
      try {
        problem = CheckFile(ReadFile(files[i]), settings);
      } catch (const std::exception& e) {
        problem = std::string("threw: ") + e.what();
      }
      if (!problem.empty()) {
        std::lock_guard<std::mutex> lock(mutex);
        failures.push_back(files[i].string() + ": " + problem);
      }
    }
  };
  const unsigned count = std::max(2u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back(work);
  for (auto& t : threads) t.join();

  std::sort(failures.begin(), failures.end());
  for (const auto& f : failures) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace plexor::test
