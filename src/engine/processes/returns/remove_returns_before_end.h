#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Removes blank lines before the "end" of a block in a procedure body.
class TRemoveReturnsBeforeEnd : public TLineBreakProcess {
 public:
  TRemoveReturnsBeforeEnd() {
    FormatFlags.Include(eRemoveReturn);
    ContextTypes = {ttReturn};
  }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TRemoveReturnsBeforeEnd"; }
};

}  // namespace plexor
