#pragma once
#include "engine/processes/warnings/warn.h"

namespace plexor {

// Reports variables declared with the obsolete Real and Real48 types.
class TWarnRealType : public TWarn {
 public:
  TWarnRealType() {
    ContextTypes = {};
    ContextWords = {wReal, wReal48};
  }
  // The first test of OnProcessToken, so that other tokens cost no call.
  bool IsTokenInContext(const TToken& token) override {
    return token.DeclarationSection == dsVar && (token.Word == wReal || token.Word == wReal48);
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnRealType"; }
};

}  // namespace plexor
