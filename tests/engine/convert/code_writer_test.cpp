/*
 * Feeds the code writer from two sides, counted tokens through WriteAll and ready text through
 * WriteOut, then compares the delivered string or the error raised. The unit line break is state
 * that outlives a single writer, so the tests that change it put "\r\n" back when they finish.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/convert/string_writer.h"
#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {
namespace {

// Hands out Count word tokens, then end-of-file tokens.
class TCountingSource : public TTokenSource {
 public:
  explicit TCountingSource(int count) : count_(count) {}
  TokenPtr GetNextToken() override {
    if (given_ >= count_) return NewToken(ttEOF);
    ++given_;
    auto t = NewToken(ttWord);
    // One character per token makes the length of the output equal to the number of tokens
    // written, which the limit test relies on.
    t->SourceCode = "x";
    return t;
  }

 private:
  int count_;
  int given_ = 0;
};

TEST(CodeWriter, WritesUpToTheTokenLimitAndFailsOneBeyond) {
  TSettings settings("");
  for (int count : {TCodeWriter::TokenLimit, TCodeWriter::TokenLimit + 1}) {
    TCountingSource source(count);
    source.SetSettings(&settings);
    source.SetGetFileName([] { return std::string("big.pas"); });
    TStringWriter writer;
    writer.SetTokenSource(&source);
    if (count <= TCodeWriter::TokenLimit) {
      writer.WriteAll();
      // The end-of-file token must not be counted, otherwise a source of exactly TokenLimit words
      // would already be one too many.
      EXPECT_EQ(writer.TokenCount, count);
      EXPECT_EQ(writer.OutputText.size(), static_cast<std::size_t>(count));
    } else {
      try {
        writer.WriteAll();
        FAIL() << "no error beyond the limit";
      } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(),
                     "Too many tokens (100000) in file big.pas Suspected program error. "
                     "If you are parsing large input files, raise the limit.");
      }
      writer.Discard();
    }
  }
}

TEST(CodeWriter, TrimsTheEndAndAppendsTheFinalLineBreaks) {
  struct Case {
    std::string text;
    int returns;
    std::string lineBreak;
    std::string expected;
  };
  // Blanks, line breaks and control characters go from the end only, so the blank inside 'a '
  // stays. The appended breaks use the unit's style whatever the text had: " \r\n" with one "\r"
  // becomes just "\r". A count of -2 acts like 0.
  const Case cases[] = {
      {"end.  \r\n\r\n \t ", 1, "\r\n", "end.\r\n"},
      {"end.\n\n\n", 0, "\n", "end."},
      {"end.\x01\x1f", 3, "\n", "end.\n\n\n"},
      {"end.", -2, "\r\n", "end."},
      {" \r\n", 1, "\r", "\r"},
      {"x := 'a ';\n", 2, "\r\n", "x := 'a ';\r\n\r\n"},
  };
  for (const Case& c : cases) {
    TSettings settings("");
    settings.Returns().NumReturnsAfterFinalEnd = c.returns;
    TCountingSource source(0);
    source.SetSettings(&settings);
    SetUnitLineBreak(c.lineBreak);
    TStringWriter writer;
    writer.SetTokenSource(&source);
    writer.WriteOut(c.text);
    writer.Close();
    EXPECT_TRUE(writer.Delivered);
    EXPECT_EQ(writer.Result, c.expected) << "text " << testing::PrintToString(c.text);
  }
  // The checks in the loop are EXPECTs, so a failing case still gets here and later tests find the
  // usual break.
  SetUnitLineBreak("\r\n");
}

TEST(CodeWriter, PutsTheByteOrderMarkBackInFront) {
  TSettings settings("");
  TCountingSource source(0);
  source.SetSettings(&settings);
  SetUnitLineBreak("\n");
  TStringWriter writer;
  writer.SetTokenSource(&source);
  writer.ByteOrderMark = "\xEF\xBB\xBF";
  writer.WriteOut("unit a;\n\n");
  writer.Close();
  EXPECT_EQ(writer.Result, "\xEF\xBB\xBFunit a;\n");
  SetUnitLineBreak("\r\n");
}

TEST(CodeWriter, DeliversNothingWithoutText) {
  TStringWriter writer;  // no token source: Close must not need one
  writer.WriteOut(std::string(1, '\0'));
  // A lone NUL counts as no text: Closed already holds before the first call to Close.
  EXPECT_TRUE(writer.Closed);
  writer.Close();
  EXPECT_FALSE(writer.Delivered);
  writer.Close();
  EXPECT_FALSE(writer.Delivered);
}

TEST(CodeWriter, BaseCloseMustBeOverridden) {
  TCodeWriter writer;
  try {
    writer.Close();
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_STREQ(e.what(), "TCodeWriter must override TCodeWriter.Close");
  }
}

}  // namespace
}  // namespace plexor
