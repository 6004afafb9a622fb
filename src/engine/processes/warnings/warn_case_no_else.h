#pragma once
#include "engine/processes/warnings/warn.h"

namespace plexor {

// Reports case statements without an else branch.
class TWarnCaseNoElse : public TWarn {
 public:
  TWarnCaseNoElse() {
    ContextTypes = {};
    ContextWords = {wCase};
  }
  // The first test of OnProcessToken, so that other tokens cost no call.
  bool IsTokenInContext(const TToken& token) override {
    return token.Word == wCase && token.ProcedureSection == psProcedureBody;
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnCaseNoElse"; }
};

}  // namespace plexor
