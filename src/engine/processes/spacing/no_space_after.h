#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// No blank or line break after opening brackets, dots, prefix operators and a name that
// its argument list follows, unless a comment comes next.
class TNoSpaceAfter : public TBufferedTokenProcessor {
 public:
  TNoSpaceAfter();
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TNoSpaceAfter"; }

  bool NeedsNoSpace(const TToken& token);

 private:
  bool spaceBeforeClassHeritage_ = false;
};

}  // namespace plexor
