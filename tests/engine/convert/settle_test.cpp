// Formatted code is a fixed point. Where one pass of the chain left work for the next one,
// that pass is mended (the fixtures of tests/fixtures/settle, each run twice through the
// first pass alone); where the chain's order leaves it so, the converter runs the chain
// again on its own result until it stops changing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/convert/file_converter.h"
#include "engine/convert/string_converter.h"
#include "engine/convert/temp_tree.h"
#include "support/format.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

std::string Fixture(const std::string& name) {
  std::ifstream in(fs::path(PLEXOR_FIXTURES) / "settle" / name, std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct TRun {
  std::optional<std::string> text;
  int passes = 0;
  int failed = 0;
  std::vector<std::string> messages;
  std::vector<std::string> logLines;
};

TRun Convert(const std::string& text, TSettings& settings, int maxPasses = TConverter::kDefaultMaxPasses) {
  test::TTestLogPlace place(settings);
  TStringConverter converter;
  converter.FileName = "test.pas";
  converter.SetSettings(&settings);
  converter.MaxPasses = maxPasses;
  TRun run;
  converter.OnStatusMessage = [&run](const std::string& m) { run.messages.push_back(m); };
  converter.Log->LineSink = [&run](const std::string& line) { run.logLines.push_back(line); };
  run.text = converter.ConvertText(text);
  run.passes = converter.PassCount;
  run.failed = converter.FailedCount;
  return run;
}

int CountOf(const std::vector<std::string>& lines, const std::string& part) {
  int n = 0;
  for (const auto& line : lines) n += line.find(part) != std::string::npos;
  return n;
}

struct TOnePassCase {
  const char* name;  // the fixture
  std::function<void(TSettings&)> adjust;
  const char* shows;  // in the first pass's result: the cause is gone
};

TEST(Settle, OnePassLeavesNothingForTheNext) {
  const TOnePassCase cases[] = {
      // A line break put in front of "read" left the blank before it at the end of the line,
      // and each pass added one more.
      {"property-broken-after-a-blank.pas", [](TSettings&) {}, "TCompressionLevel\n      read"},
      // The line breaks of the asm block went uncounted, so "end" seemed to end a long line
      // (the joined line that ends in "asm" is just under the maximum) and got a line break
      // of its own, one more each pass.
      {"asm-end-after-a-long-line.pas", [](TSettings& s) { s.Obfuscate().Enabled = true; }, "POP BP\nend;"},
      // Spaces put behind the tabs of an indent read as a deeper indent once the tabs were
      // widened again.
      {"indent-widened-after-tabs.pas", [](TSettings& s) { s.Spaces().SpacesToTabs = true; }, "\n    B;\n"},
  };
  test::ForEachCase(cases, [](const TOnePassCase& c) {
    TSettings settings("");
    settings.WriteOnDestroy = false;
    c.adjust(settings);
    const std::string source = Fixture(c.name);
    const TRun once = Convert(source, settings, 1);
    ASSERT_TRUE(once.text.has_value());
    EXPECT_NE(once.text->find(c.shows), std::string::npos) << *once.text;
    const TRun twice = Convert(*once.text, settings, 1);
    ASSERT_TRUE(twice.text.has_value());
    EXPECT_EQ(*twice.text, *once.text);
  });
}

// A heading longer than a line is broken once by the first pass and its first part once more
// by the second, since a pass examines each line once; the third pass finds nothing to change.
// Warnings, log lines and counts are those of the first pass alone.
TEST(Settle, RunsTheChainAgainUntilTheTextStaysAndReportsTheFirstPass) {
  TSettings settings("");
  settings.WriteOnDestroy = false;
  settings.Clarify().Warnings = true;
  settings.Replace().Enabled = true;
  settings.Replace().Words = {"i;Index"};
  settings.Replace().SplitWords();
  const std::string source = Fixture("header-longer-than-a-line.pas");

  const TRun firstOnly = Convert(source, settings, 1);
  const TRun settled = Convert(source, settings);
  ASSERT_TRUE(firstOnly.text && settled.text);
  EXPECT_NE(*settled.text, *firstOnly.text);
  EXPECT_EQ(settled.passes, 3);
  EXPECT_EQ(settled.failed, 0);
  EXPECT_EQ(settled.messages, firstOnly.messages);
  EXPECT_EQ(CountOf(settled.messages, "Empty begin..end block"), 1);
  EXPECT_EQ(CountOf(settled.logLines, "Replace: 1 changes were made"), 1);
  EXPECT_EQ(CountOf(settled.logLines, "Empty begin..end block"), 1);

  // The result is a fixed point, and known to be one in a single pass.
  const TRun again = Convert(*settled.text, settings);
  ASSERT_TRUE(again.text.has_value());
  EXPECT_EQ(*again.text, *settled.text);
  EXPECT_EQ(again.passes, 1);
}

TEST(Settle, AUnitThatDoesNotSettleInTimeFailsAndDeliversNothing) {
  TSettings settings("");
  settings.WriteOnDestroy = false;
  const TRun run = Convert(Fixture("header-longer-than-a-line.pas"), settings, 2);
  EXPECT_FALSE(run.text.has_value());
  EXPECT_EQ(run.failed, 1);
  EXPECT_EQ(CountOf(run.messages, "Could not convert the unit: its layout still changes after 2 passes"), 1);
}

TEST(Settle, InPlaceAnUnsettledUnitKeepsItsText) {
  test::TTempTree tree;
  const std::string source = Fixture("header-longer-than-a-line.pas");
  const std::string name = tree.Write("iff.pas", source);
  TSettings settings("");
  settings.WriteOnDestroy = false;
  test::TTestLogPlace place(settings);
  settings.File().SourceMode = fmSingleFile;
  settings.File().BackupMode = cmInPlace;
  settings.File().Input = name;
  TFileConverter converter;
  converter.SetSettings(&settings);
  converter.MaxPasses = 2;
  converter.Convert();
  EXPECT_EQ(converter.FailedCount, 1);
  EXPECT_EQ(test::TTempTree::Read(name), source);

  converter.MaxPasses = TConverter::kDefaultMaxPasses;
  converter.Convert();
  EXPECT_EQ(converter.FailedCount, 0);
  const std::string settled = test::TTempTree::Read(name);
  EXPECT_EQ(settled, Convert(source, settings).text.value());
}

}  // namespace
}  // namespace plexor
