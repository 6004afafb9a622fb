#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Adds a line break, and a blank line, after tokens that should end a line.
class TReturnAfter : public TLineBreakProcess {
 public:
  TReturnAfter() { FormatFlags.Include(eAddReturn); }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TReturnAfter"; }

 private:
  bool NeedsReturn(const TToken& t, const TToken& n);
  static bool NeedsBlankLine(const TToken& t, const TToken& n);
  bool SemicolonHasReturn(const TToken& t);
};

}  // namespace plexor
