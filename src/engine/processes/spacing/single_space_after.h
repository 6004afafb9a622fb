#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Exactly one space after separators, assignments, operators and the keywords that
// introduce an expression; never a trailing blank before a line break or a comment.
class TSingleSpaceAfter : public TBufferedTokenProcessor {
 public:
  TSingleSpaceAfter();
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TSingleSpaceAfter"; }

  bool NeedsSingleSpace(const TToken& token);
  void SingleSpaceNext(const TToken& token);

 private:
  bool spaceBeforeClassHeritage_ = false;
};

}  // namespace plexor
