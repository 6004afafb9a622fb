#pragma once
// Runs the chain as the harness does and keeps what a user reads afterwards: the text, the
// log and the warnings handed to the front end.
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "support/format.h"
#include "support/pipeline_harness.h"

namespace plexor::test {

struct TChainRun {
  std::string text;
  std::string log;
  std::vector<std::string> warnings;

  // The log's lines after its header, without the empty lines between warnings.
  std::vector<std::string> LogLines() const {
    std::vector<std::string> lines;
    std::size_t start = log.find('\n');
    while (start != std::string::npos && start + 1 < log.size()) {
      const std::size_t end = log.find('\n', start + 1);
      std::string line = log.substr(start + 1, end == std::string::npos ? end : end - start - 1);
      if (!line.empty() && line.find(" tokens found") == std::string::npos) lines.push_back(line);
      start = end;
    }
    return lines;
  }
};

inline TChainRun RunChainCapturing(const std::string& source, TSettings& settings) {
  TChainRun run;
  TTestLog log(settings);
  TTestSource src(source, settings, log.Get());
  TTokenProcessPipeline pipeline;
  pipeline.SetOnLogWarning([&run](const std::string& text) { run.warnings.push_back(text); });
  for (const auto& t : PullAll(pipeline, src, settings, log.Get())) run.text += t->SourceCode;
  std::ifstream in(settings.Log().LogFileName(), std::ios::binary);
  run.log.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

// A row of a table whose cases also say what the log holds.
struct TLoggedCase {
  const char* name;
  std::string input;
  std::string expected;
  std::vector<std::string> log;  // the log lines after the header
  std::function<void(TSettings&)> adjust;
  const char* secondPassDiffers = nullptr;  // see TVerifyOptions
};

// Every row formatted with nothing else switched on but what the row switches on.
inline void VerifyLoggedCases(const std::vector<TLoggedCase>& cases) {
  ForEachCase(cases, [](const TLoggedCase& c) {
    TSettings settings("");
    ClarifyNothing(settings);
    c.adjust(settings);
    VerifyFormat(c.expected, c.input, settings, {.secondPassDiffers = c.secondPassDiffers});
    EXPECT_EQ(c.log, RunChainCapturing(c.input, settings).LogLines());
  });
}

}  // namespace plexor::test
