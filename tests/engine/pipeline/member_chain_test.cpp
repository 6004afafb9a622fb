// A pipeline hands tokens along a wiring that leaves members out and does position writers
// in place; the tokens that come out must be those of the members pulling from each other
// one by one, whatever mix of members runs.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/framework/buffered_token_processor.h"
#include "base/engine_error.h"
#include "engine/framework/member_chain.h"
#include "engine/framework/pipeline.h"
#include "engine/framework/position_writer.h"
#include "engine/tokens/token.h"

namespace plexor {
namespace {

// Words, blanks and line breaks with context (the block level says which source token it
// was), then end-of-file tokens for ever.
class TTextSource : public TTokenSource {
 public:
  explicit TTextSource(int count) : count_(count) {}
  TokenPtr GetNextToken() override {
    if (n_ >= count_) return NewToken(ttEOF);
    static const TTokenType kinds[] = {ttWord, ttWhiteSpace, ttWord, ttSemiColon, ttReturn, ttWhiteSpace, ttWord};
    TokenPtr t = NewToken(kinds[n_ % 7]);
    t->TokenIndex = n_;
    switch (t->TokenType) {
      case ttReturn: t->SourceCode = "\n"; break;
      case ttWhiteSpace: t->SourceCode = " "; break;
      case ttSemiColon: t->SourceCode = ";"; break;
      default: t->SourceCode = "w" + std::to_string(n_); break;
    }
    t->HasContext = true;
    t->SetBlockNestingLevel(n_);
    ++n_;
    return t;
  }

 private:
  int count_;
  int n_ = 0;
};

// What every test member shares: its name, whether it runs, and a journal of the tokens it
// was handed, so that the order of calls is compared as well as the output.
struct TTraits {
  std::string name;
  bool enabled = true;
  std::vector<std::string>* journal = nullptr;
};

void Note(const TTraits& t, const TToken& token) {
  t.journal->push_back(t.name + ":" + token.SourceCode);
}

// Tags the words it is handed. It may declare the token types it acts on, or more of them
// than it takes, so that the chain passes the others by.
class TTagger : public TTokenProcessor {
 public:
  explicit TTagger(TTraits t, int declares = 0) : t_(std::move(t)) {
    if (declares == 1) ContextTypes = {ttWord};
    if (declares == 2) ContextTypes = {ttWord, ttReturn};
  }
  bool GetIsEnabled() override { return t_.enabled; }
  bool IsTokenInContext(const TToken& token) override { return token.TokenType == ttWord; }
  void OnProcessToken(TokenPtr& token) override {
    Note(t_, *token);
    token->SourceCode += t_.name;
  }

 private:
  TTraits t_;
};

// Looks `depth` tokens ahead and notes what it saw there on the token it hands on.
class TLooker : public TBufferedTokenProcessor {
 public:
  TLooker(TTraits t, int depth) : t_(std::move(t)), depth_(depth) {}
  bool GetIsEnabled() override { return t_.enabled; }
  void OnProcessToken(TokenPtr& token) override {
    Note(t_, *token);
    const TToken* ahead = BufferTokens(depth_);
    if (ahead->TokenType == ttWord) token->SourceCode += "<" + ahead->SourceCode.substr(0, 3) + ">";
  }

 private:
  TTraits t_;
  int depth_;
};

// Puts a new blank, without context, after every semicolon, and drops a blank that
// follows a blank.
class TEditor : public TBufferedTokenProcessor {
 public:
  explicit TEditor(TTraits t) : t_(std::move(t)) {}
  bool GetIsEnabled() override { return t_.enabled; }
  void OnProcessToken(TokenPtr& token) override {
    Note(t_, *token);
    if (token->TokenType == ttSemiColon) {
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode = "_";
      AddTokenToFrontOfBuffer(std::move(space));
    }
    if (token->TokenType == ttWhiteSpace && BufferTokens(0)->TokenType == ttWhiteSpace) RemoveBufferToken(0);
  }

 private:
  TTraits t_;
};

// Works whatever IsEnabled says, as the token context does: counts what passes.
class TAlwaysOn : public TBufferedTokenProcessor {
 public:
  explicit TAlwaysOn(TTraits t) : t_(std::move(t)) {}
  bool GetIsEnabled() override { return t_.enabled; }
  bool PassesTokensOnWhenDisabled() const override { return false; }
  bool SeesEveryToken() const override { return true; }
  void ProcessToken(TokenPtr& token) override {
    Note(t_, *token);
    token->SetBareNestingLevel(++seen_);
    TBufferedTokenProcessor::ProcessToken(token);
  }

 private:
  TTraits t_;
  int seen_ = 0;
};

class TTestPositions : public TPositionWriter {
 public:
  explicit TTestPositions(bool enabled) : enabled_(enabled) {}
  bool GetIsEnabled() override { return enabled_; }

 private:
  bool enabled_;
};

// One member of a random mix, handed to `add` with its own class, as the product's pipeline
// adds them.
template <class Add>
void AddRandomMember(Add add, std::mt19937& random, int k, std::vector<std::string>& journal) {
  TTraits t{"m" + std::to_string(k), random() % 4 != 0, &journal};
  switch (random() % 5) {
    case 0: add(std::make_unique<TTagger>(t, static_cast<int>(random() % 3))); break;
    case 1: add(std::make_unique<TLooker>(t, static_cast<int>(random() % 4))); break;
    case 2: add(std::make_unique<TEditor>(t)); break;
    case 3: add(std::make_unique<TAlwaysOn>(t)); break;
    default: add(std::make_unique<TTestPositions>(t.enabled)); break;
  }
}

struct TRun {
  std::vector<std::string> output;
  std::vector<std::string> journal;
};

std::string Describe(const TToken& t) {
  return t.SourceCode + " x" + std::to_string(t.XPosition) + " y" + std::to_string(t.YPosition) + " s" +
         std::to_string(t.SolidTokenOnLineIndex) + " b" + std::to_string(t.BlockNestingLevel) + " n" +
         std::to_string(t.BareNestingLevel) + (t.HasContext ? " c" : "");
}

// Runs two units through the mix of `seed`: through one pipeline when `together`,
// otherwise through one pipeline per member, each pipeline the source of the next, so that
// every member pulls from the one before on its own.
TRun RunMix(unsigned seed, bool together) {
  TRun run;
  std::mt19937 random(seed);
  std::vector<std::unique_ptr<TPipeline>> pipelines(1);
  pipelines[0] = std::make_unique<TPipeline>();
  const int count = 1 + static_cast<int>(random() % 12);
  for (int k = 0; k < count; ++k)
    AddRandomMember(
        [&](auto member) {
          if (!together && pipelines.back()->Count() > 0) pipelines.push_back(std::make_unique<TPipeline>());
          pipelines.back()->Add(std::move(member));
        },
        random, k, run.journal);
  for (int unit = 0; unit < 2; ++unit) {
    TTextSource source(40 + unit * 7);
    for (std::size_t k = 0; k < pipelines.size(); ++k) {
      pipelines[k]->SetTokenSource(k == 0 ? static_cast<TTokenSource*>(&source) : pipelines[k - 1].get());
      pipelines[k]->SetIsEnabled();
      pipelines[k]->OnFileStart();
    }
    TTokenSource* out = pipelines.back().get();
    for (TokenPtr t = out->GetNextToken(); t->TokenType != ttEOF; t = out->GetNextToken())
      run.output.push_back(Describe(*t));
    for (auto& p : pipelines) p->OnFileEnd();
  }
  return run;
}

TEST(MemberChain, AnyMixOfMembersGivesWhatTheMembersGiveOneByOne) {
  for (unsigned seed = 0; seed < 300; ++seed) {
    const TRun byHand = RunMix(seed, false);
    const TRun wired = RunMix(seed, true);
    ASSERT_FALSE(byHand.output.empty()) << "mix " << seed;
    ASSERT_EQ(wired.output, byHand.output) << "mix " << seed;
    ASSERT_EQ(wired.journal, byHand.journal) << "mix " << seed;
  }
}

TEST(MemberChain, LeftOutMembersAreNotCalledAndAnAlwaysOnMemberStillIs) {
  std::vector<std::string> journal;
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TTagger>(TTraits{"off", false, &journal}));
  pipeline.Add(std::make_unique<TAlwaysOn>(TTraits{"on", false, &journal}));
  pipeline.Add(std::make_unique<TLooker>(TTraits{"look", false, &journal}, 2));
  TTextSource source(3);
  pipeline.SetTokenSource(&source);
  pipeline.SetIsEnabled();
  pipeline.OnFileStart();
  EXPECT_EQ(pipeline.GetNextToken()->SourceCode, "w0");
  EXPECT_EQ(pipeline.GetNextToken()->SourceCode, " ");
  EXPECT_EQ(journal, (std::vector<std::string>{"on:w0", "on: "}));
}

TEST(MemberChain, AMemberEnabledBetweenUnitsRunsFromTheNextUnit) {
  std::vector<std::string> journal;
  bool enabled = false;
  class TSwitched : public TTagger {
   public:
    TSwitched(TTraits t, const bool& on) : TTagger(std::move(t)), on_(on) {}
    bool GetIsEnabled() override { return on_; }

   private:
    const bool& on_;
  };
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TLooker>(TTraits{"look", true, &journal}, 1));
  pipeline.Add(std::make_unique<TSwitched>(TTraits{"t", true, &journal}, enabled));
  std::vector<std::string> words;
  for (int unit = 0; unit < 2; ++unit) {
    TTextSource source(1);
    pipeline.SetTokenSource(&source);
    pipeline.SetIsEnabled();
    pipeline.OnFileStart();
    words.push_back(pipeline.GetNextToken()->SourceCode);
    pipeline.OnFileEnd();
    enabled = true;
  }
  EXPECT_EQ(words, (std::vector<std::string>{"w0", "w0t"}));
}

TEST(MemberChain, OfTwoPositionWritersInARowTheSecondDecides) {
  // The first one is left out; a member between them that edits keeps both.
  for (bool editorBetween : {false, true}) {
    std::vector<std::string> journal;
    TPipeline pipeline;
    pipeline.Add(std::make_unique<TTestPositions>(true));
    if (editorBetween) pipeline.Add(std::make_unique<TEditor>(TTraits{"e", true, &journal}));
    pipeline.Add(std::make_unique<TTestPositions>(true));
    pipeline.Add(std::make_unique<TLooker>(TTraits{"look", true, &journal}, 3));
    TTextSource source(9);
    pipeline.SetTokenSource(&source);
    pipeline.SetIsEnabled();
    pipeline.OnFileStart();
    std::vector<int> columns;
    for (TokenPtr t = pipeline.GetNextToken(); t->TokenType != ttEOF; t = pipeline.GetNextToken())
      columns.push_back(t->XPosition);
    // Columns as the text reaching the second writer has them: "w0 w2;" (and "_"), then
    // " w6w7 " on the next line.
    const std::vector<int> expected = editorBetween ? std::vector<int>{0, 2, 3, 5, 6, 7, 0, 1, 3, 5}
                                                    : std::vector<int>{0, 2, 3, 5, 6, 0, 1, 3, 5};
    EXPECT_EQ(columns, expected) << editorBetween;
  }
}

TEST(MemberChain, AChainThatCannotBeWiredIsAnErrorAndAnUnwiredMemberHasNoTokens) {
  std::vector<std::string> journal;
  TLooker a(TTraits{"a", true, &journal}, 1);
  TTagger b(TTraits{"b", true, &journal});
  TTextSource source(3);
  TMemberChain chain;
  EXPECT_THROW(chain.Build({}, &source), EngineError);
  EXPECT_THROW(chain.Build({&a, nullptr}, &source), EngineError);
  EXPECT_THROW(chain.Build({&a, &b, &a}, &source), EngineError);
  EXPECT_FALSE(chain.Wired());
  EXPECT_THROW(a.BufferTokens(0), EngineError) << "a failed wiring leaves no member wired";

  a.SetIsEnabled();
  b.SetIsEnabled();
  chain.Build({&a, &b}, &source);
  TMemberChain other;
  EXPECT_THROW(other.Build({&b}, &source), EngineError) << "b is in the first chain";
  EXPECT_EQ(chain.Next()->SourceCode, "w0<w2>b") << "the first chain still works";
  chain.Clear();
  EXPECT_THROW(a.BufferTokens(a.Count()), EngineError) << "looking past its look-ahead";
  EXPECT_THROW(b.GetNextToken(), EngineError);
  TTextSource again(3);
  other.Build({&b}, &again);
  EXPECT_EQ(other.Next()->SourceCode, "w0b") << "free again after Clear";

  TMemberChain noSource;
  TTagger c(TTraits{"c", true, &journal});
  noSource.Build({&c}, nullptr);
  EXPECT_THROW(noSource.Next(), EngineError);
}

}  // namespace
}  // namespace plexor
