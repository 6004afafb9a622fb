#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: cuts the joined lines again so that none is longer than the Returns
// section's MaxLineLength (comments are not counted; a single longer token stands alone).
class TLineRebreaker : public TBufferedTokenProcessor {
 public:
  int LineLength = 1;
  bool AfterBreak = true;

  void OnFileStart() override;
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  void ProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TLineRebreaker"; }

 private:
  int maxLineLength_ = 90;
};

}  // namespace plexor
