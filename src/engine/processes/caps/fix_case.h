#pragma once
#include "engine/framework/token_processor.h"

namespace plexor {

// When obfuscating, gives every word-like token, identifiers included, the one case the
// Obfuscate section's Caps key chooses.
class TFixCase : public TTokenProcessor {
 public:
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TFixCase"; }

  void FixCaps(TToken* token);
  bool PutUpWithCompilerBugs(const TToken& token) const;
};

}  // namespace plexor
