#pragma once
#include "engine/framework/token_source.h"

namespace plexor {

class TLog;
class TMemberChain;
class TBufferedTokenProcessor;
struct TPositionState;

// Writing a process. A process is one member of a pipeline and gets its tokens only through
// the pipeline's chain; outside a pipeline it has none (pulling one there is an error).
// Its hooks, in the order they are called:
//   SetSettings, SetLog, ...   when the converter is set up; store, do no work.
//   OnRunStart()               once per run.
//   GetIsEnabled()             per run, after the settings: whether the process runs. A
//                              disabled one is left out of the chain unless it overrides
//                              PassesTokensOnWhenDisabled to work anyway.
//   OnFileStart()              per unit: reset the unit's state (call the base's).
//   per token, in stream order, for tokens that pass FormatFlags, ProcessFromIndex, the
//   asm test and ContextTypes/ContextWords:
//     IsTokenInContext(token)  reads, changes nothing.
//     OnProcessToken(token)    may change or replace the token (never leave it null); a
//                              buffered process may look ahead (BufferTokens), add or
//                              remove tokens in its buffer, or hand on the next one in
//                              the token's place (RetrieveToken); nothing else in the chain.
//   A class that must see every token overrides ProcessToken, says so with SeesEveryToken,
//   and calls the base's ProcessToken from it.
//   Flush(), OnFileEnd()       per unit: drop what is left.  FinalSummary()  once per run.
class TTokenProcessor : public TTokenSource {
 public:
  TLog* Log = nullptr;  // not owned
  bool IsEnabled = false;
  int ProcessFromIndex = 0;
  bool ProcessInAsm = false;

  virtual void SetLog(TLog* log) { Log = log; }
  void SetIsEnabled() { IsEnabled = GetIsEnabled(); }
  virtual bool GetIsEnabled() { return true; }
  virtual bool IsTokenInContext(const TToken& token) {
    (void)token;
    return true;
  }
  // The token types and words a process acts on, tested before IsTokenInContext and
  // without a call: a token whose type is not in ContextTypes and whose word is not in
  // ContextWords is not in context, and IsTokenInContext is not asked. Set them in the
  // constructor: a chain reads them when it wires the member.
  TTokenTypeSet ContextTypes = TTokenTypeSet::All();
  TWordSet ContextWords;
  bool MayBeInContext(const TToken& token) const {
    return ContextTypes.Contains(token.TokenType) || ContextWords.Contains(token.Word);
  }
  virtual void OnProcessToken(TokenPtr&) {}
  virtual void Flush() {}

  // True for a class whose ProcessToken is its own: the chain then calls ProcessToken for
  // every token instead of testing WouldProcess itself.
  virtual bool SeesEveryToken() const { return false; }
  // A pipeline leaves a disabled member out of its chain when this holds: ProcessToken
  // then hands every token on unchanged. Members that work whatever IsEnabled says
  // return false.
  virtual bool PassesTokensOnWhenDisabled() const { return true; }
  // Set by the base classes: the member as a buffered processor, and the positions of a
  // member whose only effect is to write the position fields of the tokens it processes.
  TBufferedTokenProcessor* AsBuffered() const { return buffered_; }
  TPositionState* WrittenPositions() const { return positions_; }
  bool OnlyWritesPositions() const { return positions_ != nullptr; }

  // The changes a member counts over a run, for its summary: a counting member points at
  // its count (and its last change's description, where it keeps one). A run whose units
  // are converted elsewhere adds their counts in here.
  struct TRunCount {
    int* Changes = nullptr;
    std::string* LastChange = nullptr;
  };
  virtual TRunCount RunCount() { return {}; }

  // The tests a token passes before OnProcessToken is given it, in their order.
  [[gnu::always_inline]] bool WouldProcess(const TToken& token) {
    return IsEnabled && !token.FormatFlags.Intersects(FormatFlags) && token.TokenIndex >= ProcessFromIndex &&
           MayBeInContext(token) && IsTokenInContext(token) && (!token.InAsm || ProcessInAsm);
  }
  // Inline, so that a process that overrides it and calls it has its own call sites for
  // the two virtual calls in it.
  [[gnu::always_inline]] virtual void ProcessToken(TokenPtr& token) {
    if (token && WouldProcess(*token)) OnProcessToken(token);
  }
  // The member's next output token, through the chain it is wired into.
  TokenPtr GetNextToken() final;
  void OnFileStart() override {
    TTokenSource::OnFileStart();
    ProcessFromIndex = 0;
  }
  void OnFileEnd() override { Flush(); }

  // Called by the chain that wires the member in (null: taken out again).
  void WireInto(TMemberChain* chain, int index) {
    chain_ = chain;
    chainIndex_ = index;
  }
  TMemberChain* Chain() const { return chain_; }
  int ChainIndex() const { return chainIndex_; }

  void LogWarning(const TToken& token, const std::string& text);
  const char* ClassName() const override { return "TTokenProcessor"; }

 protected:
  // The next token as this member receives it, from the member in front.
  TokenPtr Input();
  [[noreturn]] void NotWired() const;

  TBufferedTokenProcessor* buffered_ = nullptr;
  TPositionState* positions_ = nullptr;

 private:
  TMemberChain* chain_ = nullptr;
  int chainIndex_ = 0;
};

}  // namespace plexor
