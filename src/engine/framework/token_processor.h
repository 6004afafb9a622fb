#pragma once
#include "engine/framework/token_source.h"

namespace plexor {

class TLog;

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
  virtual TokenPtr OnProcessToken(TokenPtr token) { return token; }
  virtual void Flush() {}

  // Inline: every token passes it at every stage, and the buffered processor's retrieval
  // builds on it.
  TokenPtr RetrieveToken() override {
    if (!TokenSource) NoTokenSource();
    TokenPtr token = TokenSource->GetNextToken();
    if (!token) NoTokenFromSource();
    return token;
  }
  TokenPtr ProcessToken(TokenPtr token) override;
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
};

}  // namespace plexor
