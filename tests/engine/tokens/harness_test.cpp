/*
 * Tests the test support itself: the harness that yields tokens with their context or runs a text
 * through the chain, and the SameText and VerifyFormat checks. Small lambdas take the place of the
 * engine where a check has to fail on purpose. EXPECT_NONFATAL_FAILURE then catches that failure
 * and looks for a piece of its message.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/settings.h"
#include "support/format.h"
#include "support/pipeline_harness.h"

namespace plexor {
namespace {

const std::string kUnit = "unit a;\n\ninterface\n\nimplementation\n\nend.\n";

TEST(PipelineHarness, ContextTokensKeepEveryByte) {
  TSettings settings("");
  const auto tokens = test::ContextTokens(kUnit, settings);
  ASSERT_FALSE(tokens.empty());
  EXPECT_EQ(ttEOF, tokens.back()->TokenType);
  std::string joined;
  for (const auto& t : tokens) joined += t->SourceCode;
  EXPECT_EQ(kUnit, joined);
}

TEST(PipelineHarness, RunChainPutsTheByteOrderMarkBackInFront) {
  TSettings settings("");
  const std::string out = test::RunChain("\xEF\xBB\xBF" + kUnit, settings);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ("\xEF\xBB\xBF", out.substr(0, 3));
  // The search starts behind the first mark, so a mark written twice would be found here.
  EXPECT_EQ(std::string::npos, out.find("\xEF\xBB\xBF", 3));
  EXPECT_NE(std::string::npos, out.find("implementation"));
}

TEST(PipelineHarness, LeavesTheSettingsLogPlaceAsItWas) {
  TSettings settings("");
  settings.Log().LogPlace = eLogAppDIr;
  settings.Log().SpecifiedDirectory = "/nowhere";
  test::RunChain(kUnit, settings);
  EXPECT_EQ(eLogAppDIr, settings.Log().LogPlace);
  EXPECT_EQ("/nowhere", settings.Log().SpecifiedDirectory);
}

TEST(VerifyFormat, ShowsTheFirstDifferingLineAndBothTexts) {
  const auto differs = test::SameText("a;\r\nb;\r\n", "a;\r\nb; \r\n");
  ASSERT_FALSE(differs);
  const std::string message = differs.message();
  EXPECT_NE(std::string::npos, message.find("expected  2 |b;\\r\\n|")) << message;
  EXPECT_NE(std::string::npos, message.find("actual    2 |b; \\r\\n|")) << message;
  EXPECT_NE(std::string::npos, message.find("  1 |a;\\r\\n|")) << message;
  // The second line exists only in the expected text, so the message has to say that the other one
  // ended.
  const auto shorter = test::SameText("a;\nb;\n", "a;\n");
  EXPECT_NE(std::string::npos, std::string(shorter.message()).find("(the text ends before)"));
}

TEST(VerifyFormat, ChecksASecondPassUnlessTheCallSaysWhyNot) {
  TSettings settings("");
  // Adds a semicolon on each pass: "a" becomes the expected "a;", but formatting "a;" again gives
  // "a;;", so only the second pass fails.
  const test::TFormatter growing = [](const std::string& text, TSettings&) {
    return std::optional<std::string>(text + ";");
  };
  EXPECT_NONFATAL_FAILURE(test::VerifyFormat("a;", "a", settings, {.format = growing}),
                          "formatting the expected text again");
  test::VerifyFormat("a;", "a", settings, {.format = growing, .secondPassDiffers = "it grows"});
  const test::TFormatter same = [](const std::string& text, TSettings&) {
    return std::optional<std::string>(text);
  };
  // A formatter that changes nothing leaves "a" where "b" is expected, so the first pass already
  // fails and the message names the input.
  EXPECT_NONFATAL_FAILURE(test::VerifyFormat("b", "a", settings, {.format = same}),
                          "formatting the input");
}

// Some members of the chain, as a process's own test runs them.
TEST(VerifyFormat, RunsTheNamedMembersOnly) {
  TSettings settings("");
  const std::string messy = "unit a;interface implementation end.";
  // With the context process alone the text must come back as it went in. The full chain below
  // must change the same text, which shows that it did need formatting.
  test::VerifyFormat(messy, messy, settings, {.format = test::ThroughChain(test::Members<TTokenContext>())});
  EXPECT_NE(messy, test::RunChain(messy, settings));
}

}  // namespace
}  // namespace plexor
