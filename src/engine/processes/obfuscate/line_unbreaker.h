#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: joins the lines, turning each line break into a space or dropping it
// beside white space; a "//" comment keeps the line break that ends it.
class TLineUnbreaker : public TBufferedTokenProcessor {
 public:
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnFileStart() override;
  const char* ClassName() const override { return "TLineUnbreaker"; }

 private:
  // An unclosed string literal runs to the end of its line: that line break stays.
  bool openString_ = false;
};

}  // namespace plexor
