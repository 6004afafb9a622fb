#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// The configured number of blanks before each colon, chosen by the colon's context
// (parameter, function result, variable, class field, case label, statement label).
class TSpaceBeforeColon : public TBufferedTokenProcessor {
 public:
  TSpaceBeforeColon();
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TSpaceBeforeColon"; }

  int SpacesBefore(const TToken& colon);

 private:
  // The Spaces section's colon settings, read once per run.
  int var_ = 0, param_ = 0, fn_ = 0, class_ = 0, caseLabel_ = 0, label_ = 0;
};

}  // namespace plexor
