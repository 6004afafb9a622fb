#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Exactly one space before operators, directives and the words that read as operators.
// It looks two tokens ahead: the blank between the next token and the one after it.
class TSingleSpaceBefore : public TBufferedTokenProcessor {
 public:
  TSingleSpaceBefore();
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TSingleSpaceBefore"; }

  static bool NeedsSpaceBefore(const TToken& token);
};

}  // namespace plexor
