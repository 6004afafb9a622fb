#pragma once
// Runs source text through the tokeniser and the chain, as the converter does, for tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/process_pipeline.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"

namespace plexor::test {

// A log directory of this process and thread, so tests running side by side never
// share a log file; removed when the process ends.
inline std::string TestLogDirectory() {
  struct Dirs {
    std::filesystem::path root;
    Dirs() {
      root = std::filesystem::temp_directory_path() /
             ("plexor-test-" + std::to_string(static_cast<long>(::getpid())));
    }
    ~Dirs() {
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    }
  };
  static Dirs dirs;
  static std::atomic<int> next{0};
  thread_local const std::string dir = [] {
    std::filesystem::path p = dirs.root / std::to_string(next++);
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p.string();
  }();
  return dir;
}

// Points the settings' log at the test directory for its lifetime and opens a log there;
// the settings get their own log place back afterwards.
class TTestLog {
 public:
  explicit TTestLog(TSettings& settings)
      : settings_(settings),
        place_(settings.Log().LogPlace),
        directory_(settings.Log().SpecifiedDirectory) {
    settings_.Log().LogPlace = eLogSpecifiedDir;
    settings_.Log().SpecifiedDirectory = TestLogDirectory();
    log_.SetSettings(&settings_);
    log_.OpenLog();
  }
  ~TTestLog() {
    log_.CloseLog();
    settings_.Log().LogPlace = place_;
    settings_.Log().SpecifiedDirectory = directory_;
  }
  TTestLog(const TTestLog&) = delete;
  TTestLog& operator=(const TTestLog&) = delete;
  TLog* Get() { return &log_; }
  // Everything logged so far; closes the log.
  std::string Contents() {
    log_.CloseLog();
    std::ifstream in(settings_.Log().LogFileName(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  TSettings& settings_;
  TLogPlace place_;
  std::string directory_;
  TLog log_;
};

// Reader and tokeniser over one text, wired as the converter wires them.
struct TTestSource {
  TTestSource(const std::string& source, TSettings& settings, TLog* log) : reader(source) {
    SetUnitLineBreak(DetectLineBreak(source));
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(log);
    tokeniser.SetSettings(&settings);
    tokeniser.SetGetFileName([] { return std::string("test.pas"); });
  }
  TStringReader reader;
  TTokeniser tokeniser;
};

// The tokeniser's tokens, up to and including the end-of-file token.
inline std::vector<TokenPtr> Tokenise(const std::string& source, TSettings& settings) {
  TTestLog log(settings);
  TTestSource src(source, settings, log.Get());
  std::vector<TokenPtr> tokens;
  for (;;) {
    tokens.push_back(src.tokeniser.GetNextToken());
    if (tokens.back()->TokenType == ttEOF) break;
  }
  src.tokeniser.OnFileEnd();
  return tokens;
}

inline std::vector<TokenPtr> Tokenise(const std::string& source) {
  TSettings settings("");
  return Tokenise(source, settings);
}

// Pulls the chain's tokens up to and including the end-of-file token, then closes the file.
// A chain that keeps adding tokens without reaching the end fails the test instead of hanging.
inline std::vector<TokenPtr> PullAll(TPipeline& pipeline, TTestSource& src, TSettings& settings,
                                     TLog* log) {
  const std::size_t limit = 16 * (src.reader.Text().size() + 64);
  pipeline.SetSettings(&settings);
  pipeline.SetLog(log);
  pipeline.SetGetFileName(src.tokeniser.GetFileName);
  pipeline.SetTokenSource(&src.tokeniser);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  pipeline.OnFileStart();
  std::vector<TokenPtr> tokens;
  for (;;) {
    tokens.push_back(pipeline.GetNextToken());
    if (tokens.back()->TokenType == ttEOF) break;
    if (tokens.size() > limit) {
      ADD_FAILURE() << "the chain handed out " << tokens.size()
                    << " tokens without reaching the end of the file";
      break;
    }
  }
  pipeline.Flush();
  pipeline.OnFileEnd();
  src.tokeniser.OnFileEnd();
  pipeline.FinalSummary();
  return tokens;
}

// The whole chain over the source; the text as the writer would write it (no trimming).
inline std::string RunChain(const std::string& source, TSettings& settings) {
  TTestLog log(settings);
  TTestSource src(source, settings, log.Get());
  TTokenProcessPipeline pipeline;
  const auto tokens = PullAll(pipeline, src, settings, log.Get());
  // The reader keeps a byte-order mark aside; the writer puts it back in front.
  std::string text = src.reader.ByteOrderMark;
  for (const auto& t : tokens) text += t->SourceCode;
  return text;
}

// The tokens as they leave the token context, the first member of the chain.
inline std::vector<TokenPtr> ContextTokens(const std::string& source, TSettings& settings) {
  TTestLog log(settings);
  TTestSource src(source, settings, log.Get());
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TTokenContext>());
  return PullAll(pipeline, src, settings, log.Get());
}

// Formatting the input gives the expected text; in clarify mode formatting the expected
// text again changes nothing.
inline void VerifyChain(const std::string& expected, const std::string& input,
                        TSettings& settings) {
  EXPECT_EQ(expected, RunChain(input, settings)) << "formatting the input";
  if (!settings.Obfuscate().Enabled) {
    EXPECT_EQ(expected, RunChain(expected, settings)) << "formatting the expected text again";
  }
}

}  // namespace plexor::test
