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
  // The first tests of OnProcessToken, so that other tokens cost no call.
  bool IsTokenInContext(const TToken& token) override {
    return token.ProcedureSection == psProcedureBody &&
           (token.Word == wBegin || token.Word == wTry || token.Word == wExcept || token.Word == wFinally);
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnEmptyBlock"; }
};

}  // namespace plexor
