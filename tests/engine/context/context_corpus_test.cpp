#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/corpus_files.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

const char* const CorpusRoot = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return FreePascalSourceFiles(); }

const std::string kNestingProblem = "nesting at the end: ";

// Sources whose nesting the token context does not bring back to zero at their end, today:
// an include fragment that ends on a heading without a body (rtl/inc/lstrings.pp), old code
// after the final "end." (the converter keeps it apart; the context alone reads it), and two
// units that are no Pascal the compiler takes (C left in jmemsys.pas, "[C];" headings in
// modeinfo.pas). The list may only shrink: any other source off at its end fails.
const std::set<std::string> kOpenAtTheEnd = {
      "packages/pasjpeg/src/jidct2d.pas",
      "packages/pasjpeg/src/jmemsys.pas",
      "rtl/inc/lstrings.pp",
      "rtl/os2/tests/modeinfo.pas",
};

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
  // Every block, procedure, bracket and record opened in the unit is closed at its end.
  const TToken& end = *tokens.back();
  const std::pair<const char*, int> levels[] = {
      {"block", end.BlockNestingLevel},         {"bare block", end.BareNestingLevel},
      {"procedure", end.ProcedureNestingLevel}, {"round bracket", end.RoundBracketLevel},
      {"square bracket", end.SquareBracketLevel}, {"record", end.RecordNestingLevel},
  };
  std::string open;
  for (const auto& [what, level] : levels)
    if (level != 0) open += std::string(open.empty() ? "" : ", ") + what + " " + std::to_string(level);
  if (!open.empty()) return kNestingProblem + open;
  return {};
}

TEST(TokenContextCorpus, EveryFreePascalSourceRunsThrough) {
  if (!std::filesystem::is_directory(CorpusRoot)) GTEST_SKIP() << CorpusRoot << " is not installed";
  const auto files = CorpusFiles();
  ASSERT_FALSE(files.empty());

  std::mutex mutex;
  std::set<std::string> knownOpen;
  ReportFailures(CheckEveryFile(files, [&](TFileQueue& queue) {
    TSettings settings("");
    queue.Each([&](const std::filesystem::path& file, const std::string& source) {
      std::string problem = CheckFile(source, settings);
      const std::string name = file.lexically_relative(CorpusRoot).string();
      if (problem.rfind(kNestingProblem, 0) == 0 && kOpenAtTheEnd.count(name)) {
        std::lock_guard<std::mutex> lock(mutex);
        knownOpen.insert(name);
        problem.clear();
      }
      return problem;
    });
  }));
  std::cout << knownOpen.size() << " of " << files.size()
            << " sources are known to end with their nesting open\n";
  for (const auto& name : kOpenAtTheEnd)
    if (!knownOpen.count(name)) std::cout << name << " now ends at nesting zero: take it off the list\n";
}

}  // namespace
}  // namespace plexor::test
