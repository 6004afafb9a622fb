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
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnCaseNoElse"; }
};

}  // namespace plexor
