// Obfuscation over every Free Pascal source: nothing throws; the result keeps what it must
// (tests/corpus/invariants.h: the program's tokens, the compiler directives and control
// comments); no line is longer than MaxLineLength unless it holds a single longer
// token. A second pass switches every process of both modes on at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "corpus/invariants.h"
#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/obfuscate/unit_run.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"
#include "support/table.h"

namespace plexor::test {
namespace {

const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return FreePascalSourceFiles(); }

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

  ReportFailures(CheckEveryFile(files, [&](TFileQueue& queue) {
    TSettings settings("");
    GetParam().adjust(settings);
    TTestLog log(settings);
    TUnitRun run(settings, log.Get());  // one chain serves many units, as in a directory run
    queue.Each([&](const std::filesystem::path&, const std::string& source) -> std::string {
      const auto tokens = run.Convert(source);
      if (!GetParam().checkResult) return {};
      std::string result = run.ByteOrderMark();
      for (const auto& t : tokens) result += t->SourceCode;
      std::string failure = invariants::Check(source, result, settings, *log.Get());
      if (failure.empty()) failure = LongLine(tokens, settings.Returns().MaxLineLength);
      return failure;
    });
    run.Finish();
  }));
}

INSTANTIATE_TEST_SUITE_P(Passes, ObfuscateCorpus, ::testing::ValuesIn(kPasses), TRowName());

}  // namespace
}  // namespace plexor::test
