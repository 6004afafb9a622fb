#pragma once
#include <string>

#include "engine/framework/token_processor.h"

namespace plexor {

// Gives the words of the SpecificWordCaps list the exact capitalisation of the list.
class TSpecificWordCaps : public TTokenProcessor {
 public:
  TSpecificWordCaps();

  int ChangeCount = 0;
  std::string LastChange;

  void OnRunStart() override;
  void FinalSummary() override;
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  TokenPtr OnProcessToken(TokenPtr token) override;
  const char* ClassName() const override { return "TSpecificWordCaps"; }

  bool Excluded(const TToken& token) const;
};

}  // namespace plexor
