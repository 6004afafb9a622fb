#pragma once
#include "engine/processes/returns/line_break_process.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// The user's choice of a line break, or none, after block headers, statement labels and
// between "end" and "else".
class TBlockStyles : public TLineBreakProcess {
 public:
  TBlockStyles() {
    FormatFlags.Include(eAddReturn);
    FormatFlags.Include(eRemoveReturn);
    FormatFlags.Include(eBlockStyle);
  }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TBlockStyles"; }

 private:
  TBlockNewLineStyle GetStyle(const TToken& token);
  void EnsureReturnAfter(const TToken& token);
  void NoReturnAfter();

  TBlockNewLineStyle Block = eLeave;
  TBlockNewLineStyle BlockBegin = eLeave;
  TBlockNewLineStyle Label = eLeave;
  TBlockNewLineStyle LabelBegin = eLeave;
  TBlockNewLineStyle EndElse = eLeave;
  // The words of the last two solid tokens handed on: the colon of "on E: Exception" is no label.
  TWord LastWord = wUnknown;
  TWord WordBeforeLast = wUnknown;
};

}  // namespace plexor
