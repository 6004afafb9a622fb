#pragma once
#include <string>

#include "base/callbacks.h"
#include "engine/tokens/token.h"

namespace plexor {

class TSettings;

// A pull-driven stage: hands out one token per GetNextToken.
class TTokenSource {
 public:
  TTokenSource() = default;
  virtual ~TTokenSource() = default;
  TTokenSource(const TTokenSource&) = delete;
  TTokenSource& operator=(const TTokenSource&) = delete;

  TSettings* Settings = nullptr;  // not owned
  TStringProc GetFileName;
  TTokenMessageProc OnLogWarning;
  TFormatFlags FormatFlags{eAllFormat};

  virtual void SetSettings(TSettings* settings) { Settings = settings; }
  virtual void SetGetFileName(TStringProc proc) { GetFileName = std::move(proc); }
  virtual void SetOnLogWarning(TTokenMessageProc proc) { OnLogWarning = std::move(proc); }
  virtual TokenPtr RetrieveToken();
  virtual void ProcessToken(TokenPtr&) {}
  virtual TokenPtr GetNextToken();
  virtual void OnFileStart() {}
  virtual void OnFileEnd() {}
  virtual void OnRunStart() {}
  virtual void FinalSummary() {}

  std::string OriginalFileName() const;
  std::string FilePlace(const TToken& token) const;

  // Name used in assertion texts; processes override it with their class name.
  virtual const char* ClassName() const { return "TTokenSource"; }
};

}  // namespace plexor
