#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Removes blank lines after the "begin" of a procedure body.
class TRemoveReturnsAfterBegin : public TLineBreakProcess {
 public:
  TRemoveReturnsAfterBegin() {
    FormatFlags.Include(eRemoveReturn);
    ContextTypes = {};
    ContextWords = {wBegin};
  }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TRemoveReturnsAfterBegin"; }
};

}  // namespace plexor
