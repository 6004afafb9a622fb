#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Placeholder: passes every token through until the process is built.
class TCommentBreaker : public TBufferedTokenProcessor {
 public:
  TCommentBreaker() {
  }
  bool GetIsEnabled() override { return false; }
  const char* ClassName() const override { return "TCommentBreaker"; }
};

}  // namespace plexor
