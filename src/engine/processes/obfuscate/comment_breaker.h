#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Splits a comment that spans lines into one comment token per line with return tokens
// between them, so later processes can treat every line on its own. Runs in both modes.
class TCommentBreaker : public TBufferedTokenProcessor {
 public:
  TCommentBreaker() {
    ContextTypes = {ttComment};
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TCommentBreaker"; }
};

}  // namespace plexor
