#pragma once
#include "engine/processes/warnings/warn.h"

namespace plexor {

// Reports empty begin..end, try, except and finally blocks.
class TWarnEmptyBlock : public TWarn {
 public:
  TWarnEmptyBlock() {
    ContextTypes = {};
    ContextWords = {wBegin, wTry, wExcept, wFinally};
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnEmptyBlock"; }
};

}  // namespace plexor
