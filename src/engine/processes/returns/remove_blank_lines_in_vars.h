#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Removes blank lines between the local declarations of a procedure.
class TRemoveBlankLinesInVars : public TLineBreakProcess {
 public:
  TRemoveBlankLinesInVars() { FormatFlags.Include(eRemoveReturn); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TRemoveBlankLinesInVars"; }
};

}  // namespace plexor
