/*
 * Drives the character reader through TStringReader, which shows a window of text starting at
 * ReadPos and loads its source on the first read. The cases go from the unloaded state through
 * widening and moving the window to its end, then to bad arguments and a byte order mark.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/engine_error.h"
#include "engine/tokens/string_reader.h"

namespace plexor {
namespace {

// Leaves ReadFromSource as inherited. Building the reader raises nothing; the error comes with the
// first Current(), and its text starts with what ClassName returns.
class TForgetfulReader : public TCodeReader {
 public:
  const char* ClassName() const override { return "TForgetfulReader"; }
};

TEST(CodeReader, StartsClearAndLoadsOnFirstUse) {
  TStringReader r("abc");
  EXPECT_FALSE(r.SourceRead);
  EXPECT_EQ(-1, r.ReadPos);
  EXPECT_EQ(0, r.SourceLength);
  EXPECT_EQ('a', r.Current());
  EXPECT_TRUE(r.SourceRead);
  EXPECT_EQ(1, r.ReadPos);
  EXPECT_EQ(3, r.SourceLength);
  r.Clear();
  EXPECT_FALSE(r.SourceRead);
  EXPECT_EQ("", r.Source);
  // Clear dropped the loaded text but not what the reader was given, so the next use loads "abc"
  // again.
  r.SetBufferLength(2);
  EXPECT_EQ("ab", r.GetBuffer());
}

TEST(CodeReader, MovesTheWindow) {
  TStringReader r("abcdef");
  r.SetBufferLength(3);
  EXPECT_EQ("abc", r.GetBuffer());
  EXPECT_EQ('c', r.Last());
  EXPECT_EQ("bc", r.BufferCharsRight(2));
  EXPECT_EQ("abcd", r.BufferCharsLeft(4));
  r.Consume();
  EXPECT_EQ("bcd", r.GetBuffer());
  r.Consume(2);
  // Positions count from 1, so steps of one and two lead to 4, the letter d. The window was still
  // three wide after the first step and is one wide after the second.
  EXPECT_EQ(4, r.ReadPos);
  EXPECT_EQ(1, r.BufferLength);
  r.IncBuffer();
  r.IncBuffer();
  r.IncBuffer();  // stops at the last character
  EXPECT_EQ("def", r.GetBuffer());
  EXPECT_TRUE(r.BufferEndOfFile());
  EXPECT_FALSE(r.EndOfFile());
  EXPECT_EQ("def", r.ConsumeBuffer());
  EXPECT_EQ(1, r.BufferLength);
  EXPECT_TRUE(r.EndOfFile());
  EXPECT_EQ('\0', r.Current());
  EXPECT_EQ('\0', r.Last());
  EXPECT_EQ("", r.BufferCharsLeft(2));
  EXPECT_EQ(std::string(1, '\0'), r.BufferCharsRight(1));
}

TEST(CodeReader, ShortensReadsAtTheEnd) {
  TStringReader r("ab");
  r.SetBufferLength(1);
  r.Consume();
  EXPECT_EQ("b", r.BufferCharsLeft(5));
  EXPECT_TRUE(r.BufferEndOfFile());
  TStringReader empty("");
  EXPECT_EQ('\0', empty.Current());
  EXPECT_TRUE(empty.EndOfFile());
  EXPECT_EQ("", empty.BufferCharsLeft(1));
}

TEST(CodeReader, ChecksItsArguments) {
  TStringReader r("abc");
  EXPECT_THROW(r.SetBufferLength(0), EngineError);
  EXPECT_THROW(r.Consume(0), EngineError);
  r.SetBufferLength(2);
  EXPECT_THROW(r.BufferCharsRight(3), EngineError);
  TForgetfulReader f;
  try {
    f.Current();
    FAIL() << "no error";
  } catch (const EngineError& e) {
    EXPECT_STREQ("TForgetfulReader must override TCodeReader.ReadFromSource", e.what());
  }
}

TEST(CodeReader, KeepsAByteOrderMarkAside) {
  TStringReader r("\xEF\xBB\xBFunit");
  EXPECT_EQ('u', r.Current());
  EXPECT_EQ("\xEF\xBB\xBF", r.ByteOrderMark);
  EXPECT_EQ("unit", r.Source);
  EXPECT_EQ(4, r.SourceLength);
  r.SetText("\xEF\xBBx");  // not a full mark: it stays in the text
  EXPECT_EQ('\xEF', r.Current());
  EXPECT_EQ("", r.ByteOrderMark);
}

}  // namespace
}  // namespace plexor
