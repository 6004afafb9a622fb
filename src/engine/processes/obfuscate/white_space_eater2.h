#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: removes the white space after a token wherever the compiler does not
// need it to tell the neighbours apart.
class TWhiteSpaceEater2 : public TBufferedTokenProcessor {
 public:
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWhiteSpaceEater2"; }

  static bool NeedSpaceBetween(const TToken& before, const TToken& after);
  static bool OnlyOneText(const TToken& before, const TToken& after);
};

}  // namespace plexor
