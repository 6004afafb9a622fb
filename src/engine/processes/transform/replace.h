#pragma once
#include "engine/framework/token_processor.h"

namespace plexor {

// Replaces whole identifiers by the text the Replace list pairs them with.
class TReplace : public TTokenProcessor {
 public:
  TReplace();

  int ChangeCount = 0;
  TRunCount RunCount() override { return {&ChangeCount, nullptr}; }

  void OnRunStart() override;
  void FinalSummary() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TReplace"; }

  void FixToken(TToken* token);
};

}  // namespace plexor
