/*
 * Pins down the text helpers by example: trimming, line splitting, UTF-8 decoding and encoding,
 * and ASCII case handling. The tests share no state, so they can run in any order. Larger sets of
 * examples sit in local tables, whose loops add the current input to the trace so that a failure
 * names its row. Bytes above 0x7f recur throughout, because a helper that treats them as spaces,
 * letters or signed values would damage text.
 */
#include "base/text.h"

#include <gtest/gtest.h>

#include <vector>

namespace plexor {
namespace {

TEST(Trim, PlainTrimTakesEveryByteUpToTheSpace) {
  EXPECT_EQ(Trim(" \t\r\n\x01 a b \x1f\n"), "a b");
  // 0x7f is a control character but lies above the space, so it stays.
  EXPECT_EQ(Trim(" \x7f "), "\x7f");
  EXPECT_EQ(Trim("\xa0x\xa0"), "\xa0x\xa0");  // a byte above 0x7f is text
  EXPECT_EQ(Trim(" \t "), "");
  EXPECT_EQ(Trim(""), "");
}

TEST(Trim, GivenBytesOnly) {
  struct Case {
    std::string_view in, left, right, both;
  };
  // Trimming stops at the first byte outside the given set: in the second row the \r at each end
  // shields the spaces behind it.
  const Case cases[] = {
      {" \ta\r \t", "a\r \t", " \ta\r", "a\r"},
      {"\r a \r", "\r a \r", "\r a \r", "\r a \r"},
      {" \t ", "", "", ""},
      {"", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.in));
    EXPECT_EQ(TrimLeft(c.in, " \t"), c.left);
    EXPECT_EQ(TrimRight(c.in, " \t"), c.right);
    EXPECT_EQ(Trim(c.in, " \t"), c.both);
  }
}

TEST(SplitLines, EachBreakKindEndsOneLine) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd", TLineBreaks::Drop), (V{"a", "b", "c", "d"}));
  EXPECT_EQ(SplitLines("a\r\nb\nc\rd", TLineBreaks::Keep), (V{"a\r\n", "b\n", "c\r", "d"}));
  // A break at the end makes no empty last line; an empty line between two breaks is one.
  EXPECT_EQ(SplitLines("a\n\n", TLineBreaks::Drop), (V{"a", ""}));
  EXPECT_EQ(SplitLines("a\n\n", TLineBreaks::Keep), (V{"a\n", "\n"}));
  // Only \r followed by \n is one break; in the reverse order they are two.
  EXPECT_EQ(SplitLines("\n\r", TLineBreaks::Keep), (V{"\n", "\r"}));
  EXPECT_EQ(SplitLines("", TLineBreaks::Drop), V{});
}

TEST(Utf8, SequenceLengthAcceptsTheShortestFormOnly) {
  struct Case {
    std::string_view bytes;
    std::size_t length;
    char32_t cp;
  };
  const Case cases[] = {
      {"A", 1, U'A'},
      {"\xc3\xa9", 2, U'\u00e9'},
      {"\xe2\x82\xac", 3, U'\u20ac'},
      {"\xf0\x9f\x98\x80", 4, U'\U0001F600'},
      {"\xf4\x8f\xbf\xbf", 4, U'\U0010FFFF'},
      {"\xc0\x80", 0, 0},          // overlong
      {"\xc1\xbf", 0, 0},          // overlong
      {"\xe0\x9f\xbf", 0, 0},      // overlong
      {"\xf0\x8f\xbf\xbf", 0, 0},  // overlong
      {"\xed\xa0\x80", 0, 0},      // a surrogate
      {"\xf4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
      {"\xf5\x80\x80\x80", 0, 0},
      {"\xf8\x88\x80\x80\x80", 0, 0},
      {"\x80", 0, 0},              // a continuation byte alone
      {"\xc3", 0, 0},              // cut short
      {"\xe2\x82", 0, 0},
      {"\xc3(", 0, 0},             // not a continuation byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)));
    char32_t cp = 0;
    EXPECT_EQ(Utf8SequenceLength(c.bytes, 0, &cp), c.length);
    // A rejected sequence has no code point to compare or encode back.
    if (c.length == 0) continue;
    EXPECT_EQ(cp, c.cp);
    std::string back;
    AppendUtf8(back, c.cp);
    EXPECT_EQ(back, c.bytes);
  }
  // Starts at offset 1, the lead byte 0xc3, and leaves out the optional code point.
  EXPECT_EQ(Utf8SequenceLength("a\xc3\xa9", 1), 2u);
  EXPECT_TRUE(IsValidUtf8("plain \xc3\xa9t\xc3\xa9"));
  EXPECT_FALSE(IsValidUtf8("caf\xe9"));
}

TEST(Utf8, LeadLengthLooksAtTheLeadByteAlone) {
  EXPECT_EQ(Utf8LeadLength('a'), 1u);
  EXPECT_EQ(Utf8LeadLength(0x80), 1u);
  EXPECT_EQ(Utf8LeadLength(0xbf), 1u);
  EXPECT_EQ(Utf8LeadLength(0xc0), 2u);  // even where no valid sequence could follow
  EXPECT_EQ(Utf8LeadLength(0xdf), 2u);
  EXPECT_EQ(Utf8LeadLength(0xe0), 3u);
  // Length 4 although no valid sequence starts with 0xf7, so this length alone does not prove a
  // sequence valid.
  EXPECT_EQ(Utf8LeadLength(0xf7), 4u);
  EXPECT_EQ(Utf8LeadLength(0xf8), 1u);
  EXPECT_EQ(Utf8LeadLength(0xff), 1u);
}

TEST(Case, AsciiLettersOnly) {
  EXPECT_EQ(AsciiLowerCase("BEGIN \xc3\x89nd"), "begin \xc3\x89nd");
  EXPECT_EQ(AsciiUpperCase("begin \xc3\xa9nd"), "BEGIN \xc3\xa9ND");
  EXPECT_TRUE(SameText("WriteLn", "writeln"));
  // The second bytes, 0x89 and 0xa9, differ only in bit 0x20, as ASCII cases do; folding by that
  // bit without a letter check would wrongly match them.
  EXPECT_FALSE(SameText("\xc3\x89", "\xc3\xa9"));
  EXPECT_FALSE(SameText("ab", "abc"));
}

}  // namespace
}  // namespace plexor
