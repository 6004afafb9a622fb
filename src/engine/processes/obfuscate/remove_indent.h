#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: removes the white space at the start of every line.
class TRemoveIndent : public TBufferedTokenProcessor {
 public:
  TRemoveIndent() {
    ContextTypes = {ttReturn};
  }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TRemoveIndent"; }
};

}  // namespace plexor
