#pragma once
#include "engine/framework/token_processor.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// Sets reserved words, directives, operators, built-in constants and built-in types to the
// case the Capitalisation section chooses; identifiers are never touched.
class TCapitalisation : public TTokenProcessor {
 public:
  TCapitalisation() {
    FormatFlags.Include(eCapsReservedWord);
    // The token types it recases.
    ContextTypes = {ttReservedWord, ttReservedWordDirective, ttBuiltInConstant, ttBuiltInType, ttOperator};
  }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TCapitalisation"; }

  void FixCaps(TToken* token, TCapitalisationType caps);
};

}  // namespace plexor
