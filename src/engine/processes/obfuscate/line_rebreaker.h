#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: cuts the joined lines again so that none is longer than the Returns
// section's MaxLineLength (comments are not counted; a single longer token stands alone).
// It never breaks inside what the compiler reads as one lexeme.
class TLineRebreaker : public TBufferedTokenProcessor {
 public:
  int LineLength = 1;
  bool AfterBreak = true;

  void OnFileStart() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  const char* ClassName() const override { return "TLineRebreaker"; }

 private:
  bool GroupOverflows(const TToken& token, int length);
  int maxLineLength_ = 90;
  std::string lastText_;  // the token before, which a break must not split from this one
};

}  // namespace plexor
