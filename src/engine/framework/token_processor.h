#pragma once
#include "engine/framework/token_source.h"

namespace plexor {

class TLog;
class TMemberChain;

// A token source that pulls from another source and may change, drop or add tokens.
class TTokenProcessor : public TTokenSource {
 public:
  TTokenSource* TokenSource = nullptr;  // not owned
  TLog* Log = nullptr;                  // not owned
  bool IsEnabled = false;
  int ProcessFromIndex = 0;
  bool ProcessInAsm = false;

  virtual void SetTokenSource(TTokenSource* source) { TokenSource = source; }
  virtual void SetLog(TLog* log) { Log = log; }
  void SetIsEnabled() { IsEnabled = GetIsEnabled(); }
  virtual bool GetIsEnabled() { return true; }
  virtual bool IsTokenInContext(const TToken& token) {
    (void)token;
    return true;
  }
  // The token types and words a process acts on, tested before IsTokenInContext and
  // without a call: a token whose type is not in ContextTypes and whose word is not in
  // ContextWords is not in context, and IsTokenInContext is not asked.
  TTokenTypeSet ContextTypes = TTokenTypeSet::All();
  TWordSet ContextWords;
  bool MayBeInContext(const TToken& token) const {
    return ContextTypes.Contains(token.TokenType) || ContextWords.Contains(token.Word);
  }
  virtual void OnProcessToken(TokenPtr&) {}
  virtual void Flush() {}

  // A pipeline leaves a disabled member out of its chain when this holds: ProcessToken
  // then hands every token on unchanged. Members that work whatever IsEnabled says
  // return false.
  virtual bool PassesTokensOnWhenDisabled() const { return true; }
  // True for a member whose only effect is to write the position fields of the tokens it
  // processes, whatever they held before: such a member directly followed (disabled
  // members aside) by another one is left out of a pipeline's chain.
  virtual bool OnlyWritesPositions() const { return false; }

  // The changes a member counts over a run, for its summary: a counting member points at
  // its count (and its last change's description, where it keeps one). A run whose units
  // are converted elsewhere adds their counts in here.
  struct TRunCount {
    int* Changes = nullptr;
    std::string* LastChange = nullptr;
  };
  virtual TRunCount RunCount() { return {}; }

  // Inline: every token passes it at every stage, and the buffered processor's retrieval
  // builds on it.
  TokenPtr RetrieveToken() override {
    if (chain_) return ChainInput();
    if (!TokenSource) NoTokenSource();
    TokenPtr token = TokenSource->GetNextToken();
    if (!token) NoTokenFromSource();
    return token;
  }
  // The tests a token passes before OnProcessToken is given it, in their order.
  [[gnu::always_inline]] bool WouldProcess(const TToken& token) {
    return IsEnabled && !token.FormatFlags.Intersects(FormatFlags) && token.TokenIndex >= ProcessFromIndex &&
           MayBeInContext(token) && IsTokenInContext(token) && (!token.InAsm || ProcessInAsm);
  }
  // Inline, so that a process that overrides it and calls it has its own call sites for
  // the two virtual calls in it.
  [[gnu::always_inline]] void ProcessToken(TokenPtr& token) override {
    if (token && WouldProcess(*token)) OnProcessToken(token);
  }
  TokenPtr GetNextToken() override;
  void OnFileStart() override {
    TTokenSource::OnFileStart();
    ProcessFromIndex = 0;
  }
  void OnFileEnd() override { Flush(); }

  void LogWarning(const TToken& token, const std::string& text);
  const char* ClassName() const override { return "TTokenProcessor"; }

 protected:
  // The failures of RetrieveToken; their texts are built only when they happen.
  [[noreturn]] void NoTokenSource() const;
  [[noreturn]] void NoTokenFromSource() const;

  // The chain of the pipeline this member is wired into, and its place there; null while
  // the member is outside any chain (then it pulls from TokenSource itself).
  TMemberChain* chain_ = nullptr;
  int chainIndex_ = 0;
  TokenPtr ChainInput();

 private:
  friend class TMemberChain;
  friend class TPipeline;
  // What a pipeline learnt of this member's class when it was added (TMemberChain's
  // TMemberKind); 0 when it could not tell.
  unsigned char memberKind_ = 0;
};

}  // namespace plexor
