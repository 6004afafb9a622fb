#pragma once
#include "engine/processes/warnings/warn.h"

namespace plexor {

// Reports explicit calls of Destroy.
class TWarnDestroy : public TWarn {
 public:
  TWarnDestroy() {
    ContextTypes = {ttDot};
  }
  // The first test of OnProcessToken, so that other tokens cost no call.
  bool IsTokenInContext(const TToken& token) override {
    return token.ProcedureSection == psProcedureBody && token.TokenType == ttDot;
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnDestroy"; }
};

}  // namespace plexor
