#pragma once
// Runs source text through the tokeniser and the chain (or some of its members), as the
// converter does, for tests.
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/process_pipeline.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"
#include "support/test_log.h"

namespace plexor::test {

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

// Some members of the chain, added in order to a pipeline of a test's own.
using TMembers = std::function<void(TPipeline&)>;

template <class... Member>
TMembers Members() {
  return [](TPipeline& pipeline) { (pipeline.Add(std::make_unique<Member>()), ...); };
}

// Hands the chain the settings, the log and the source of one unit.
inline void WireChain(TPipeline& pipeline, TTestSource& src, TSettings& settings, TLog* log) {
  pipeline.SetSettings(&settings);
  pipeline.SetLog(log);
  pipeline.SetGetFileName(src.tokeniser.GetFileName);
  pipeline.SetTokenSource(&src.tokeniser);
}

// One unit through a wired chain whose run has started: its tokens up to and including the
// end-of-file token. A chain that keeps adding tokens without reaching the end fails the test
// instead of hanging; as in the converter, nothing of a failed unit stays in the look-ahead.
inline std::vector<TokenPtr> PullFile(TPipeline& pipeline, TTestSource& src) {
  const std::size_t limit = 16 * (src.reader.Text().size() + 64);
  std::vector<TokenPtr> tokens;
  try {
    pipeline.OnFileStart();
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
  } catch (const std::exception&) {
    pipeline.Flush();
    throw;
  }
  src.tokeniser.OnFileEnd();
  return tokens;
}

// A whole run of one unit: the chain's tokens up to and including the end-of-file token.
inline std::vector<TokenPtr> PullAll(TPipeline& pipeline, TTestSource& src, TSettings& settings,
                                     TLog* log) {
  WireChain(pipeline, src, settings, log);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  auto tokens = PullFile(pipeline, src);
  pipeline.FinalSummary();
  return tokens;
}

// What one run of a chain made of a unit.
struct TChainOutput {
  std::string byteOrderMark;  // kept aside by the reader; the writer puts it back in front
  std::vector<TokenPtr> tokens;
  // The text as the writer would write it (no trimming).
  std::string Text() const {
    std::string text = byteOrderMark;
    for (const auto& t : tokens) text += t->SourceCode;
    return text;
  }
};

// The source through the given members, or through the whole chain where there are none.
inline TChainOutput RunMembers(const std::string& source, TSettings& settings,
                               const TMembers& members = nullptr) {
  TTestLog log(settings);
  TTestSource src(source, settings, log.Get());
  std::unique_ptr<TPipeline> pipeline;
  if (members) {
    pipeline = std::make_unique<TPipeline>();
    members(*pipeline);
  } else {
    pipeline = std::make_unique<TTokenProcessPipeline>();
  }
  TChainOutput out;
  out.tokens = PullAll(*pipeline, src, settings, log.Get());
  out.byteOrderMark = src.reader.ByteOrderMark;
  return out;
}

// The text of one run of the whole chain (or of the given members).
inline std::string RunChain(const std::string& source, TSettings& settings,
                            const TMembers& members = nullptr) {
  return RunMembers(source, settings, members).Text();
}

// The tokens as they leave the token context, the first member of the chain.
inline std::vector<TokenPtr> ContextTokens(const std::string& source, TSettings& settings) {
  return RunMembers(source, settings, Members<TTokenContext>()).tokens;
}

}  // namespace plexor::test
