#pragma once
#include "engine/framework/token_processor.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// Rewrites the characters of line breaks: carriage-return/line-feed pairs to line feeds, or
// lone line feeds and carriage returns to pairs.
class TReturnCharsProcess : public TTokenProcessor {
 public:
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override { return token.TokenType == ttReturn; }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TReturnCharsProcess"; }

 private:
  TReturnChars returnChars_ = rcLeaveAsIs;
};

}  // namespace plexor
