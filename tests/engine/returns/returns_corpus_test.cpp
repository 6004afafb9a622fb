// The return and blank-line processes over every Free Pascal source: they only move line
// breaks and blanks, so each result keeps what it must (tests/corpus/invariants.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "corpus/invariants.h"
#include "engine/framework/token_context.h"
#include "engine/processes/indent/token_bare_indent.h"
#include "engine/processes/lines/position.h"
#include "engine/processes/obfuscate/comment_breaker.h"
#include "engine/processes/returns/block_styles.h"
#include "engine/processes/returns/no_return_after.h"
#include "engine/processes/returns/no_return_before.h"
#include "engine/processes/returns/remove_blank_lines_after_proc_header.h"
#include "engine/processes/returns/remove_blank_lines_in_vars.h"
#include "engine/processes/returns/remove_returns_after_begin.h"
#include "engine/processes/returns/remove_returns_before_end.h"
#include "engine/processes/returns/return_after.h"
#include "engine/processes/returns/return_before.h"
#include "engine/returns/returns_settings.h"
#include "support/corpus_files.h"
#include "support/pipeline_harness.h"
#include "support/table.h"

namespace plexor::test {
namespace {

// Used for the directory check and the skip message. The list of files comes from
// FreePascalSourceFiles(), so changing this path alone does not change which files are read.
const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

std::vector<std::filesystem::path> CorpusFiles() { return FreePascalSourceFiles(); }

// Switches on the nine boolean return and blank-line keys. The five block styles are left to the
// caller, which has to set them after this call because NoReturnRules runs first in here.
void AllReturnRulesOn(TSettings& s) {
  NoReturnRules(s);
  auto& r = s.Returns();
  r.RemoveBadReturns = r.AddGoodReturns = r.RemoveExpressionReturns = r.RemoveVarReturns = true;
  r.NoReturnsInProperty = r.RemoveProcedureDefReturns = r.RemoveReturns = true;
  r.RemoveVarBlankLines = r.RemoveProcHeaderBlankLines = true;
}

struct CorpusPass {
  const char* name;
  // Called in both tests on a TSettings that has just been built, so a pass need not undo what an
  // earlier one did.
  std::function<void(TSettings&)> adjust;
};

const CorpusPass kPasses[] = {
    {"default return rules",
     [](TSettings& s) {
       // NoReturnRules is about to switch the keys of s off, so the default values are read from a
       // second, untouched object. The nine keys are copied one by one and the block styles are
       // not. A new return key has to be added to this list, or this pass will run with it off.
       TSettings defaults("");
       NoReturnRules(s);
       auto& r = s.Returns();
       const auto& d = defaults.Returns();
       r.RemoveBadReturns = d.RemoveBadReturns;
       r.AddGoodReturns = d.AddGoodReturns;
       r.RemoveExpressionReturns = d.RemoveExpressionReturns;
       r.RemoveVarReturns = d.RemoveVarReturns;
       r.NoReturnsInProperty = d.NoReturnsInProperty;
       r.RemoveProcedureDefReturns = d.RemoveProcedureDefReturns;
       r.RemoveReturns = d.RemoveReturns;
       r.RemoveVarBlankLines = d.RemoveVarBlankLines;
       r.RemoveProcHeaderBlankLines = d.RemoveProcHeaderBlankLines;
     }},
    {"every rule on, block styles always",
     [](TSettings& s) {
       // The rules that add breaks and those that remove them are on together here, which makes
       // them meet at the same tokens.
       AllReturnRulesOn(s);
       auto& r = s.Returns();
       r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eAlways;
     }},
    {"every rule on, block styles never",
     [](TSettings& s) {
       // The same nine rules as in the pass before, with the five styles at the opposite setting.
       AllReturnRulesOn(s);
       auto& r = s.Returns();
       r.Block = r.BlockBegin = r.Label = r.LabelBegin = r.EndElse = eNever;
     }},
};

// The members of the chain that act while the other families are switched off, in chain
// order: the same result as the whole chain at a quarter of the cost.
std::unique_ptr<TPipeline> ReturnsChain() {
  // The order of these calls is the order in which the processes see the tokens, so it has to
  // follow the order of the full chain.
  auto p = std::make_unique<TPipeline>();
  p->Add(std::make_unique<TTokenContext>());
  p->Add(std::make_unique<TTokenBareIndent>());
  p->Add(std::make_unique<TCommentBreaker>());
  p->Add(std::make_unique<TPosition>());
  p->Add(std::make_unique<TReturnBefore>());
  // TPosition is added a second time because TReturnBefore stands in between and can change the
  // line breaks that the first one saw.
  p->Add(std::make_unique<TPosition>());
  p->Add(std::make_unique<TReturnAfter>());
  p->Add(std::make_unique<TBlockStyles>());
  p->Add(std::make_unique<TRemoveReturnsAfterBegin>());
  p->Add(std::make_unique<TRemoveReturnsBeforeEnd>());
  p->Add(std::make_unique<TRemoveBlankLinesInVars>());
  p->Add(std::make_unique<TRemoveBlankLinesAfterProcHeader>());
  // These two come last, so they also meet the breaks that the members above have put in.
  p->Add(std::make_unique<TNoReturnBefore>());
  p->Add(std::make_unique<TNoReturnAfter>());
  return p;
}

// Both tests below run once for each entry of kPasses, which makes six tests in all.
class ReturnsCorpus : public ::testing::TestWithParam<CorpusPass> {};

TEST_P(ReturnsCorpus, KeepsEveryTokenOfEveryFile) {
  if (!std::filesystem::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  const auto files = CorpusFiles();
  // An empty list would let the test pass without having checked anything.
  ASSERT_FALSE(files.empty());

  // Settings, log and chain are built inside the callback, so each call of it works on its own set
  // and takes its files from the queue it is given.
  ReportFailures(CheckEveryFile(files, [&](TFileQueue& queue) {
    TSettings settings("");
    GetParam().adjust(settings);
    TTestLog log(settings);
    const auto pipeline = ReturnsChain();  // one chain serves many units, as in a converter
    queue.Each([&](const std::filesystem::path&, const std::string& source) {
      TTestSource src(source, settings, log.Get());
      // The byte-order mark is held by the reader and not by a token. Without it the result would
      // lack the start of the source it is compared with.
      std::string result = src.reader.ByteOrderMark;
      for (const auto& t : PullAll(*pipeline, src, settings, log.Get())) result += t->SourceCode;
      // An empty string means that the file kept what it must. Any other text describes the
      // failure.
      return invariants::Check(source, result, settings, *log.Get());
    });
  }));
}

// Fragments and broken code: nothing throws, every token stays.
TEST_P(ReturnsCorpus, KeepsEveryTokenOfOddInput) {
  // Lone keywords, comments and brackets that never close, surplus ends, and line ends of mixed
  // kinds. In "x := a // c\n+" the plus sign may not be joined to the line above, where it would
  // become comment text.
  static const char* const kOdd[] = {
      "", "begin", "then", "end else", "procedure", ":", "x :=\n", "//c", "{", "(*", "case of :",
      "end.", "\n\n\n", "begin\n\n", "else\n", "var\n", "property [\n", "type TFoo = class",
      "uses A in", "if\n", "x\n+", "label\n1:", "asm\nend", "end end end", "record case of end",
      ";;;;\n\n", "procedure P; begin if a then\n", "begin end; end; end.\nbegin",
      "type T = class private public end; implementation procedure T.P; var\n\nbegin\n\nend;",
      "x := a // c\n+", "then\n// c", "interface\r\nimplementation\rend.",
  };
  TSettings settings("");
  GetParam().adjust(settings);
  for (const char* text : kOdd) {
    SCOPED_TRACE(text);
    std::string result;
    // The assignment stands inside the macro so that the result can be checked below. A throw ends
    // the test for this pass, and the fragments after it are not tried.
    ASSERT_NO_THROW(result = RunChain(text, settings));
    TTestLog log(settings);
    EXPECT_EQ("", invariants::Check(text, result, settings, *log.Get()));
  }
}

INSTANTIATE_TEST_SUITE_P(Passes, ReturnsCorpus, ::testing::ValuesIn(kPasses), TRowName());

}  // namespace
}  // namespace plexor::test
