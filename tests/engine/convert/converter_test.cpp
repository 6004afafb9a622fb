/*
 * Sends whole units through the converter and checks the text that comes back, the messages sent
 * on the way and what a failure leaves behind. Some tests use the Format helper, others set up a
 * converter by hand so that they can collect messages or reuse it for several units. A unit that
 * cannot be converted shows up as an empty optional plus a message, not as an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/convert/string_converter.h"
#include "base/engine_error.h"
#include "support/format.h"

namespace plexor {
namespace {

using test::Format;
using test::TTestLogPlace;

// Text long enough to pass the writer's token limit.
std::string TooManyTokens() {
  std::string s;
  // Each round adds three tokens: a word, a semicolon and a line break. With a limit of 100000
  // that is 33333 + 10 rounds, or 100029 tokens; the extra 10 also cover what the integer division
  // drops.
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) s += "a;\n";
  return s;
}

class TNoReaderConverter : public TConverter {
 public:
  // Virtual calls made while this body runs reach this class, so the error can carry its own
  // ClassName. From the base constructor they would still resolve to TConverter.
  TNoReaderConverter() { Init(); }
  const char* ClassName() const override { return "TNoReaderConverter"; }
};

TEST(Converter, SubclassWithoutCreateReaderStopsInItsConstructor) {
  try {
    TNoReaderConverter converter;
    FAIL();
  } catch (const EngineError& e) {
    EXPECT_STREQ(e.what(), "TNoReaderConverter Must override TConverter.CreateReader");
  }
}

TEST(Converter, SummaryAfterAnAbortedRun) {
  TSettings settings("");
  TTestLogPlace place(settings);
  TStringConverter converter;
  converter.SetSettings(&settings);
  std::vector<std::string> messages;
  converter.OnStatusMessage = [&](const std::string& s) { messages.push_back(s); };
  converter.Aborted = true;
  converter.FileCount = 4;
  converter.FinalSummary();
  converter.Log->CloseLog();
  // Comparing the whole list also rules out a second message beside the abort notice.
  EXPECT_EQ(messages, std::vector<std::string>{"Aborted after 4 files"});
}

TEST(Converter, FinalLineBreaksTakeTheUnitsOwnStyle) {
  struct Case {
    std::string input;
    TReturnChars returnChars;
    std::string expectedEnd;
  };
  // With rcLeaveAsIs the breaks in the unit decide. Row two has one "\r\n" followed by two "\n"
  // and ends in "\r\n", so neither the last nor the most frequent break wins. Row four has none
  // and gets "\r\n", not the "\r" of the unit before it. The other two settings override what the
  // unit uses.
  const Case cases[] = {
      {"unit a;\nend.", rcLeaveAsIs, "end.\n"},
      {"unit a;\r\nend.\n\n", rcLeaveAsIs, "end.\r\n"},
      {"unit a;\rend.   ", rcLeaveAsIs, "end.\r"},
      {"end.", rcLeaveAsIs, "end.\r\n"},
      {"unit a;\r\nend.", rcLinefeed, "end.\n"},
      {"unit a;\nend.", rcCrLf, "end.\r\n"},
  };
  for (const Case& c : cases) {
    TSettings settings("");
    settings.Returns().ReturnChars = c.returnChars;
    const auto out = Format(c.input, settings);
    ASSERT_TRUE(out.has_value());
    // Guards the subtraction below: with a shorter result the unsigned difference would wrap and
    // substr would throw.
    ASSERT_GE(out->size(), c.expectedEnd.size());
    EXPECT_EQ(out->substr(out->size() - c.expectedEnd.size()), c.expectedEnd)
        << "input " << testing::PrintToString(c.input);
  }
}

TEST(Converter, KeepsAByteOrderMark) {
  TSettings settings("");
  const auto out = Format("\xEF\xBB\xBFunit a;\nend.\n", settings);
  ASSERT_TRUE(out.has_value());
  // The mark takes three bytes, so the fourth must be the first letter of the unit. The search
  // from position 1 then shows that the mark was not written twice.
  EXPECT_EQ(out->substr(0, 4), "\xEF\xBB\xBFu");
  EXPECT_EQ(out->find("\xEF\xBB\xBF", 1), std::string::npos);
}

TEST(Converter, AFailedUnitDeliversNothingAndLeavesNothingForTheNext) {
  TSettings settings("");
  TTestLogPlace place(settings);
  TStringConverter converter;
  converter.FileName = "t.pas";
  converter.SetSettings(&settings);
  std::vector<std::string> messages;
  converter.OnStatusMessage = [&](const std::string& s) { messages.push_back(s); };

  const auto expected = converter.ConvertText("program p;\nbegin\nend.\n");
  ASSERT_TRUE(expected.has_value());
  // Drops the messages of the good run, so that the indexes below refer to the failed one.
  messages.clear();

  EXPECT_FALSE(converter.ConvertText(TooManyTokens()).has_value());
  EXPECT_FALSE(converter.StringWriter().Delivered);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0],
            "Could not convert the unit: Too many tokens (100000) in file t.pas Suspected program error. "
            "If you are parsing large input files, raise the limit.");
  // The closing summary must follow even when the unit failed.
  EXPECT_EQ(messages[1], "Finished processing 1 files");

  // The same converter must give the same text as before the failure; tokens or output left over
  // from the large unit would show up here.
  EXPECT_EQ(converter.ConvertText("program p;\nbegin\nend.\n"), expected);
}

TEST(Converter, AcceptsAnyBytes) {
  TSettings settings("");
  // The explicit length 10 keeps the bytes after the leading NUL, where a plain literal would end.
  // Several other inputs break off inside a comment, a string or a character code, so the end of
  // the text arrives in the middle of a token.
  const std::string inputs[] = {
      "",
      std::string(1, '\0'),
      std::string("\x00\x01\xff\xfe{(*'#$", 10),
      "unit",
      "{",
      "(*",
      "'",
      "#",
      "#$",
  };
  for (const std::string& input : inputs) {
    const auto out = Format(input, settings);
    EXPECT_TRUE(out.has_value()) << testing::PrintToString(input);
  }
}

// A unit whose blocks do not balance is reported with its line and left as it was.
TEST(Converter, LeavesAUnitWithUnbalancedBlocksAsItWas) {
  TSettings settings("");
  TStringConverter converter;
  converter.SetSettings(&settings);
  converter.FileName = "t.pas";
  std::vector<std::string> messages;
  converter.OnStatusMessage = [&](const std::string& m) { messages.push_back(m); };
  // Both channels feed one list, so the search below does not depend on which of them carries the
  // report.
  converter.OnErrorMessage = converter.OnStatusMessage;
  struct Case {
    const char* source;
    const char* message;
  };
  const Case cases[] = {
      {"program p;\nbegin\nend;\nend;\nend.\n",
       "Could not convert the unit: t.pas:4: the block nesting goes below zero here; the unit is left as it was"},
      {"unit u;\ninterface\nimplementation\nprocedure P;\nbegin\n  if A then begin\nend;\n",
       "Could not convert the unit: t.pas:8: the block nesting does not come back to zero at the end of the "
       "unit; the unit is left as it was"},
      {"unit u;\ninterface\ntype\n  T = record\n    A: Integer;\nimplementation\nend.\n",
       "Could not convert the unit: t.pas:6: the block nesting does not come back to zero before this section; "
       "the unit is left as it was"},
      {"end end end until end.",
       "Could not convert the unit: t.pas:1: the block nesting goes below zero here; the unit is left as it was"},
      {"begin begin begin ( [ ( ",
       "Could not convert the unit: t.pas:1: the block nesting does not come back to zero at the end of the "
       "unit; the unit is left as it was"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    messages.clear();
    EXPECT_FALSE(converter.ConvertText(c.source).has_value()) << c.source;
    // Looks for the exact text anywhere in the list, since other messages may surround it.
    EXPECT_NE(std::find(messages.begin(), messages.end(), c.message), messages.end())
        << c.source << testing::PrintToString(messages);
  }
}

}  // namespace
}  // namespace plexor
