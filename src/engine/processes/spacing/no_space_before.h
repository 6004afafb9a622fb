#pragma once
#include <string>

#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// No blank or line break before closing punctuation, and none before a dereferencing
// caret in code. The line break that ends a "//" comment always stays.
class TNoSpaceBefore : public TBufferedTokenProcessor {
 public:
  TNoSpaceBefore();
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnProcessToken(TokenPtr& token) override;
  void OnFileStart() override;
  const char* ClassName() const override { return "TNoSpaceBefore"; }

  static bool HasNoSpaceBefore(const TToken& token);

 private:
  // False right after a "//" comment.
  bool commentFlag_ = true;
  // The token handed on last, so that removing a blank never runs two tokens together.
  std::string prevText_;
};

}  // namespace plexor
