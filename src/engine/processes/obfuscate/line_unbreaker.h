#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: joins the lines, turning each line break into a space or dropping it
// beside white space; a "//" comment keeps the line break that ends it.
class TLineUnbreaker : public TBufferedTokenProcessor {
 public:
  bool GetIsEnabled() override;
  TokenPtr OnProcessToken(TokenPtr token) override;
  const char* ClassName() const override { return "TLineUnbreaker"; }
};

}  // namespace plexor
