// Obfuscation over every Free Pascal source: nothing throws; every solid token other than
// comments survives in order (letter case aside), and so do the compiler directives and
// control comments; no line is longer than MaxLineLength unless it holds a single longer
// token. A second pass switches every process of both modes on at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/obfuscate/unit_run.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return FreePascalSourceFiles(); }

std::string ReadFile(const std::filesystem::path& path) { return ReadWholeFile(path); }

bool IsKeptComment(const std::string& s) {
  return s.compare(0, 2, "{$") == 0 || s.compare(0, 3, "(*$") == 0 ||
         (s.size() >= 6 && SameText(s.substr(0, 6), "//kiv:"));
}

// What obfuscation must keep: the solid tokens in lower case, then the directives and
// control comments without their white space.
std::vector<std::string> Substance(const std::string& text, TSettings& settings, TLog* log) {
  TTestSource src(text, settings, log);
  std::vector<std::string> solids, comments;
  for (;;) {
    TokenPtr t = src.tokeniser.GetNextToken();
    if (t->TokenType == ttEOF) break;
    if (t->TokenType == ttComment) {
      if (!IsKeptComment(t->SourceCode)) continue;
      std::string c;
      for (char ch : t->SourceCode)
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') c += ch;
      comments.push_back(std::move(c));
    } else if (t->IsSolid()) {
      solids.push_back(AsciiLowerCase(t->SourceCode));
    }
  }
  src.tokeniser.OnFileEnd();
  solids.push_back("<comments>");
  solids.insert(solids.end(), comments.begin(), comments.end());
  return solids;
}

std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  const auto d = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  std::ostringstream msg;
  msg << "item " << (d.first - a.begin()) << ": source \"" << (d.first != a.end() ? *d.first : "<end>")
      << "\", result \"" << (d.second != b.end() ? *d.second : "<end>") << "\"";
  return msg.str();
}

// The first line, counted in the chain's own tokens, that is longer than the limit without
// being a single token after its leading white space. Comments are not counted, and the
// lines of asm blocks are the source's own.
std::string LongLine(const std::vector<TokenPtr>& tokens, int limit) {
  int line = 1, length = 0, solids = 0;
  bool asmLine = false, textAfterSolid = false;
  for (const auto& t : tokens) {
    if (t->TokenType == ttReturn || t->TokenType == ttEOF) {
      if (!asmLine && length > limit && (solids > 1 || textAfterSolid))
        return "line " + std::to_string(line) + " has " + std::to_string(length) + " characters";
      ++line;
      length = solids = 0;
      asmLine = textAfterSolid = false;
      continue;
    }
    if (t->InAsm) asmLine = true;
    if (t->TokenType == ttComment) continue;
    length += static_cast<int>(t->SourceCode.size());
    if (t->TokenType == ttWhiteSpace) {
      if (solids > 0) textAfterSolid = true;
    } else {
      ++solids;
    }
  }
  return {};
}

struct CorpusPass {
  const char* name;
  std::function<void(TSettings&)> adjust;
  bool checkResult;
};

const CorpusPass kPasses[] = {
    {"obfuscate with the defaults", [](TSettings& s) { s.Obfuscate().Enabled = true; }, true},
    {"every process, obfuscating", ObfuscateEverything, false},
    {"every process, clarifying", ClarifyEverything, false},
};

class ObfuscateCorpus : public ::testing::TestWithParam<CorpusPass> {};

TEST_P(ObfuscateCorpus, EveryFile) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::atomic<std::size_t> next{0};
  std::mutex failuresLock;
  std::vector<std::string> failures;
  auto work = [&] {
    TSettings settings("");
    GetParam().adjust(settings);
    TTestLog log(settings);
    TUnitRun run(settings, log.Get());  // one chain serves many units, as in a directory run
    for (std::size_t i; (i = next++) < files.size();) {
      const std::string source = ReadFile(files[i]);
      std::string failure;
      try {
        const auto tokens = run.Convert(source);
        if (GetParam().checkResult) {
          std::string result = run.ByteOrderMark();
          for (const auto& t : tokens) result += t->SourceCode;
          const auto before = Substance(source, settings, log.Get());
          const auto after = Substance(result, settings, log.Get());
          if (before != after) failure = FirstDifference(before, after);
          if (failure.empty()) failure = LongLine(tokens, settings.Returns().MaxLineLength);
        }
      } catch (const std::exception& e) {
        failure = std::string("exception: ") + e.what();
      }
      if (!failure.empty()) {
        std::lock_guard<std::mutex> lock(failuresLock);
        failures.push_back(files[i].string() + ": " + failure);
      }
    }
    run.Finish();
  };
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  std::vector<std::thread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (auto& t : pool) t.join();

  std::sort(failures.begin(), failures.end());
  for (const auto& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(Passes, ObfuscateCorpus, ::testing::ValuesIn(kPasses),
                         [](const auto& info) {
                           std::string n;
                           for (const char* c = info.param.name; *c; ++c)
                             n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return n;
                         });

}  // namespace
}  // namespace plexor::test
