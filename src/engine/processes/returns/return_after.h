#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Adds a line break, and a blank line, after tokens that should end a line.
class TReturnAfter : public TLineBreakProcess {
 public:
  TReturnAfter() { FormatFlags.Include(eAddReturn); }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TReturnAfter"; }

 private:
  bool NeedsReturn(const TToken& t, const TToken& n);
  static bool NeedsBlankLine(const TToken& t, const TToken& n);
  bool SemicolonHasReturn(const TToken& t);

  // The bracket level of a procedural type's parameter list the tokens are in, 0 outside
  // one; its semicolons separate parameters, not record fields.
  int paramListLevel_ = 0;
  TWord lastSolidWord_ = wUnknown;
  // A procedural type stands in the declaration so far: its calling convention after the
  // semicolon stays on the line ("P: function(a: Pointer): Integer; cdecl;").
  bool procType_ = false;
};

}  // namespace plexor
