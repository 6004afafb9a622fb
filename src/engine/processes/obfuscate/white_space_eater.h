#pragma once
#include "engine/framework/token_processor.h"

namespace plexor {

// Obfuscation: shrinks every run of white space to one space.
class TWhiteSpaceEater : public TTokenProcessor {
 public:
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWhiteSpaceEater"; }
};

}  // namespace plexor
