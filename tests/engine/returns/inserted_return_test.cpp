// A line break inserted in the look-ahead buffer never goes between two tokens the compiler
// reads as one lexeme, whatever process asks for it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/framework/buffered_token_processor.h"
#include "engine/tokens/lexeme_rule.h"
#include "support/pipeline_harness.h"

namespace plexor::test {
namespace {

// Asks for a line break after every token.
class TReturnAfterEveryToken : public TBufferedTokenProcessor {
 public:
  void OnProcessToken(TokenPtr& token) override {
    if (token->TokenType != ttEOF && token->TokenType != ttReturn) InsertReturnInBuffer(*token);
  }
};

TEST(InsertedReturn, NeverSplitsALexeme) {
  const char* const sources[] = {
      "a := b[1..2];",      // a range
      "x := (.1, 2.);",     // bracket digraphs
      "asm jmp @@l end;",   // a local label
      "s := 'a'^M^J;",      // control characters
      "y := 1.5e+10;",      // an exponent
  };
  for (const char* source : sources) {
    SCOPED_TRACE(source);
    TSettings settings("");
    TTestLog log(settings);
    TTestSource src(source, settings, log.Get());
    TPipeline pipeline;
    pipeline.Add(std::make_unique<TTokenContext>());
    pipeline.Add(std::make_unique<TReturnAfterEveryToken>());
    const auto tokens = PullAll(pipeline, src, settings, log.Get());
    std::string text;
    for (const auto& t : tokens) text += t->SourceCode;
    EXPECT_NE(text.find('\n'), std::string::npos) << text;  // line breaks do go in elsewhere
    for (std::size_t i = 1; i + 1 < tokens.size(); ++i)
      if (tokens[i]->TokenType == ttReturn) {
        EXPECT_FALSE(MustStayTogether(tokens[i - 1]->SourceCode, tokens[i + 1]->SourceCode)) << text;
      }
  }
}

}  // namespace
}  // namespace plexor::test
