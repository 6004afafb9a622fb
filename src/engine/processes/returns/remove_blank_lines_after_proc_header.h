#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Removes blank lines between a procedure heading and its declarations or body.
class TRemoveBlankLinesAfterProcHeader : public TLineBreakProcess {
 public:
  TRemoveBlankLinesAfterProcHeader() { FormatFlags.Include(eRemoveReturn); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TRemoveBlankLinesAfterProcHeader"; }
};

}  // namespace plexor
