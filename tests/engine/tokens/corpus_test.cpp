#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return plexor::test::FreePascalSourceFiles(); }

std::string ReadFile(const std::filesystem::path& path) { return plexor::test::ReadWholeFile(path); }

// Every Free Pascal source comes back byte for byte from its tokens.
TEST(TokeniserCorpus, JoiningTheTokensGivesEveryFileBack) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::atomic<std::size_t> next{0};
  std::atomic<std::uintmax_t> bytes{0};
  std::mutex failuresLock;
  std::vector<std::string> failures;
  auto work = [&] {
    // One reader and tokeniser serve many units, as in a converter.
    TSettings settings("");
    test::TTestLog log(settings);
    TStringReader reader;
    TTokeniser tokeniser;
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(log.Get());
    tokeniser.SetSettings(&settings);
    for (std::size_t i; (i = next++) < files.size();) {
      const std::string source = ReadFile(files[i]);
      reader.SetText(source);
      std::string joined;
      joined.reserve(source.size());
      for (;;) {
        auto t = tokeniser.GetNextToken();
        if (t->TokenType == ttEOF) break;
        joined += t->SourceCode;
      }
      tokeniser.OnFileEnd();
      joined.insert(0, reader.ByteOrderMark);
      bytes += source.size();
      if (joined != source) {
        const auto diff = std::mismatch(source.begin(), source.end(), joined.begin(), joined.end());
        std::ostringstream msg;
        msg << files[i].string() << ": " << source.size() << " bytes in, " << joined.size()
            << " bytes out, first difference at byte " << (diff.first - source.begin());
        std::lock_guard<std::mutex> lock(failuresLock);
        failures.push_back(msg.str());
      }
    }
  };
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  for (const auto& f : failures) ADD_FAILURE() << f;
  std::cout << "tokenised " << files.size() << " files, " << bytes.load() << " bytes\n";
}

}  // namespace
}  // namespace plexor
