#include <gtest/gtest.h>

#include <string>

#include "engine/settings/settings.h"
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

}  // namespace
}  // namespace plexor
