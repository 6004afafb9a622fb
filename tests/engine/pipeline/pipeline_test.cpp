/*
 * Tests how a pipeline links its members, passes calls on to them and decides which of them run.
 * The first tests use small pipelines of recording members: tags on the token text show the path
 * of a token, and a shared journal shows the order of calls. The later ones build the product's
 * fixed chain, hand it settings, let it work out which members are enabled, and compare their
 * places and class names with a list. Adding, removing or moving a member of that chain therefore
 * means renumbering these lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/engine_error.h"
#include "engine/framework/pipeline.h"
#include "engine/process_pipeline.h"
#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {
namespace {

// Hands out words "w0", "w1", ... then end-of-file tokens.
class TWordSource : public TTokenSource {
 public:
  // Each call returns a further word and n_ has no upper bound, so tests take single tokens
  // instead of looping until ttEOF. The index is set before n_ is raised, which keeps it equal to
  // the number in the text.
  TokenPtr GetNextToken() override {
    auto t = NewToken(ttWord);
    t->TokenIndex = n_;
    t->SourceCode = "w" + std::to_string(n_++);
    return t;
  }

 private:
  int n_ = 0;
};

// Records the calls it receives in a shared journal, and tags the tokens it passes.
class TRecorder : public TTokenProcessor {
 public:
  // The journal is held by reference and shared, so it must outlive the recorder; the tests
  // declare it ahead of the pipeline that owns the members.
  TRecorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
  void OnProcessToken(TokenPtr& token) override {
    token->SourceCode += name_;
  }
  void OnFileStart() override { Note("OnFileStart"); }
  // Noted before the base call, which flushes the member in turn, so the journal reads OnFileEnd
  // and then Flush.
  void OnFileEnd() override {
    Note("OnFileEnd");
    TTokenProcessor::OnFileEnd();
  }
  void OnRunStart() override { Note("OnRunStart"); }
  void FinalSummary() override { Note("FinalSummary"); }
  void Flush() override { Note("Flush"); }
  bool GetIsEnabled() override {
    Note("GetIsEnabled");
    return true;
  }
  // The base call stores the pointer. Without it a member's Settings would stay null even after a
  // broadcast, and the test of late members would prove nothing.
  void SetSettings(TSettings* s) override {
    Note("SetSettings");
    TTokenProcessor::SetSettings(s);
  }
  void SetLog(TLog* log) override {
    Note("SetLog");
    TTokenProcessor::SetLog(log);
  }

 private:
  void Note(const std::string& what) { journal_.push_back(name_ + "." + what); }
  std::string name_;
  std::vector<std::string>& journal_;
};

TEST(Pipeline, MembersPullFromEachOtherAndTheFirstFromThePipelinesSource) {
  std::vector<std::string> journal;
  TWordSource source;
  TPipeline pipeline;
  pipeline.SetTokenSource(&source);
  pipeline.Add(std::make_unique<TRecorder>("a", journal));
  pipeline.Add(std::make_unique<TRecorder>("b", journal));
  pipeline.SetIsEnabled();
  EXPECT_EQ(pipeline.GetNextToken()->SourceCode, "w0ab");
  EXPECT_EQ(pipeline.Count(), 2);
  EXPECT_EQ(pipeline.LastItem(), pipeline.Get_Item(1));

  // A new source reaches the first member.
  TWordSource other;
  // The new source starts at w0 again. Had the first member kept the old one, the next token would
  // read w1ab.
  pipeline.SetTokenSource(&other);
  EXPECT_EQ(pipeline.GetNextToken()->SourceCode, "w0ab");
}

TEST(Pipeline, BroadcastsRunFromTheFirstMemberToTheLast) {
  std::vector<std::string> journal;
  TSettings settings("");
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TRecorder>("a", journal));
  pipeline.Add(std::make_unique<TRecorder>("b", journal));
  pipeline.SetSettings(&settings);
  pipeline.SetLog(nullptr);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  pipeline.OnFileStart();
  pipeline.Flush();
  pipeline.OnFileEnd();
  pipeline.FinalSummary();
  // Flush appears three times for each member: once for the explicit call and twice for the end of
  // the file. GetIsEnabled appears once each, so asking a member again during these calls would
  // fail the comparison.
  const std::vector<std::string> expected = {
      "a.SetSettings", "b.SetSettings", "a.SetLog",      "b.SetLog",      "a.OnRunStart",   "b.OnRunStart",
      "a.GetIsEnabled", "b.GetIsEnabled", "a.OnFileStart", "b.OnFileStart", "a.Flush",        "b.Flush",
      // OnFileEnd flushes every member first, then each member's own OnFileEnd flushes again.
      "a.Flush",       "b.Flush",       "a.OnFileEnd",   "a.Flush",       "b.OnFileEnd",    "b.Flush",
      "a.FinalSummary", "b.FinalSummary"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(pipeline.Settings, &settings);
}

TEST(Pipeline, MembersAddedAfterABroadcastDoNotReceiveIt) {
  std::vector<std::string> journal;
  TSettings settings("");
  TPipeline pipeline;
  pipeline.SetSettings(&settings);
  pipeline.Add(std::make_unique<TRecorder>("late", journal));
  EXPECT_EQ(pipeline.Get_Item(0)->Settings, nullptr);
}

TEST(Pipeline, AnEmptyPipelineHasNoTokenToGive) {
  TPipeline pipeline;
  EXPECT_THROW(pipeline.GetNextToken(), EngineError);
  EXPECT_EQ(pipeline.LastItem(), nullptr);
}

// Names of the members whose GetIsEnabled is true under the settings.
std::vector<std::string> EnabledMembers(TSettings& settings) {
  // The constructor already adds the members, so the settings reach them all. They must be set
  // before SetIsEnabled, which fills the IsEnabled fields read below from them.
  TTokenProcessPipeline pipeline;
  pipeline.SetSettings(&settings);
  pipeline.SetIsEnabled();
  std::vector<std::string> names;
  // Names carry places counted from one, while Get_Item counts from zero: item 0 is listed as "1
  // TTokenContext".
  for (int i = 0; i < pipeline.Count(); ++i)
    if (pipeline.Get_Item(i)->IsEnabled) names.push_back(std::to_string(i + 1) + " " + pipeline.Get_Item(i)->ClassName());
  return names;
}

// Changes the settings passed in and returns the same object, so that the call can stand as an
// argument.
TSettings& AllOptionalOff(TSettings& s) {
  s.Obfuscate().Enabled = false;
  s.Obfuscate().Caps = ctLeaveAlone;
  s.Obfuscate().RemoveComments = s.Obfuscate().RemoveWhiteSpace = s.Obfuscate().RemoveIndent =
      s.Obfuscate().RebreakLines = false;
  s.Returns().RebreakLines = s.Returns().AddGoodReturns = s.Returns().RemoveReturns = false;
  s.Returns().RemoveVarBlankLines = s.Returns().RemoveProcHeaderBlankLines = s.Returns().RemoveBadReturns = false;
  s.Returns().ReturnChars = rcLeaveAsIs;
  s.Capitalisation().Enabled = s.SpecificWordCaps().Enabled = s.Replace().Enabled = false;
  s.Uses().FindReplaceEnabled = s.Uses().RemoveEnabled = false;
  s.Uses().InsertInterfaceEnabled = s.Uses().InsertImplementationEnabled = false;
  s.Spaces().TabsToSpaces = s.Spaces().SpacesToTabs = s.Spaces().FixSpacing = false;
  s.Indent().IndentProcedures = s.Indent().IndentGlobals = s.Indent().IndentClasses = false;
  s.Align().AlignAssign = s.Align().AlignConst = s.Align().AlignTypedef = s.Align().AlignVars = false;
  s.Clarify().Warnings = false;
  return s;
}

TEST(ProcessPipeline, WithEveryOptionalKeyOffOnlyTheAlwaysOnMembersRun) {
  TSettings settings("");
  std::vector<std::string> expected = {"1 TTokenContext", "2 TTokenBareIndent", "3 TCommentBreaker",
                                       "20 TPosition",     "22 TPosition",       "24 TBlockStyles",
                                       "30 TNoReturnAfter", "33 TSpaceBeforeColon"};
  // These ten and the two at 20 and 22 make up all twelve TPosition members of the chain, so none
  // of them depends on an optional key.
  for (int i : {36, 38, 40, 42, 44, 46, 48, 50, 52, 54}) expected.push_back(std::to_string(i) + " TPosition");
  // Compares the leading numbers, since as text "20" would sort before "3".
  std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
    return std::stoi(a) < std::stoi(b);
  });
  EXPECT_EQ(EnabledMembers(AllOptionalOff(settings)), expected);
}

TEST(ProcessPipeline, ObfuscatingLeavesOnlyTheUsesProcessesAfterMemberTen) {
  TSettings settings("");
  settings.Obfuscate().Enabled = true;
  settings.Uses().FindReplaceEnabled = settings.Uses().RemoveEnabled = true;
  settings.Uses().InsertImplementationEnabled = true;
  const std::vector<std::string> expected = {
      "1 TTokenContext",       "2 TTokenBareIndent",        "3 TCommentBreaker",   "4 TCommentEater",
      "5 TLineUnbreaker",      "6 TFixCase",                "7 TRemoveIndent",     "8 TWhiteSpaceEater",
      "9 TWhiteSpaceEater2",   "10 TLineRebreaker",         "14 TUsesClauseFindReplace",
      "15 TUsesClauseRemove", "16 TUsesClauseInsert"};
  EXPECT_EQ(EnabledMembers(settings), expected);
}

TEST(ProcessPipeline, HoldsTheFixedChainOfFiftyNineMembers) {
  TTokenProcessPipeline pipeline;
  // A wrong count ends the test here, before the fixed indices below are used. They count from
  // zero, so item 36 is place 37, between the TPosition members at 36 and 38.
  ASSERT_EQ(pipeline.Count(), 59);
  int positions = 0;
  for (int i = 0; i < pipeline.Count(); ++i)
    positions += std::string(pipeline.Get_Item(i)->ClassName()) == "TPosition";
  EXPECT_EQ(positions, 12);
  EXPECT_STREQ(pipeline.Get_Item(0)->ClassName(), "TTokenContext");
  EXPECT_STREQ(pipeline.Get_Item(18)->ClassName(), "TReturnCharsProcess");
  EXPECT_STREQ(pipeline.Get_Item(36)->ClassName(), "TLineBreaker");
  EXPECT_STREQ(pipeline.LastItem()->ClassName(), "TWarnAssignToFunctionName");
}

}  // namespace
}  // namespace plexor
