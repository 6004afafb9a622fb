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
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnRealType"; }
};

}  // namespace plexor
