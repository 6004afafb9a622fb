#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Removes line breaks after tokens where a break is bad.
class TNoReturnAfter : public TLineBreakProcess {
 public:
  TNoReturnAfter() { FormatFlags.Include(eRemoveReturn); }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TNoReturnAfter"; }

 private:
  bool NeedsNoReturn(const TToken& token);
  bool NoDeclarationBefore() const { return !HasLast || !Declarations.Contains(LastWord); }
  bool NoSemiColonBefore() const { return !HasLast || LastType != ttSemiColon; }
  bool CommentBefore() const { return HasLast && LastType == ttComment; }

  // The last token seen that is neither white space nor a return, as copies of what the
  // rules read: a handed-on token may already be freed by the writer.
  bool HasLast = false;
  TTokenType LastType = ttUnknown;
  TWord LastWord = wUnknown;
  bool LastIsSlashComment = false;
  // A quote left open on this line ends at the line break, which must stay.
  bool OpenString = false;

  bool RemoveBadReturns = true;
  bool RemoveExpressionReturns = false;
  bool RemoveVarReturns = true;
  bool RemoveProcedureDefReturns = false;
  bool NoReturnsInProperty = true;
};

}  // namespace plexor
