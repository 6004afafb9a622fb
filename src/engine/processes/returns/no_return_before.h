#pragma once
#include <string>

#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Joins a line to the one before when it starts with a token that cannot start a line.
class TNoReturnBefore : public TLineBreakProcess {
 public:
  TNoReturnBefore() { FormatFlags.Include(eRemoveReturn); }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TNoReturnBefore"; }

 private:
  static bool NoReturnBefore(const TToken& token);
  static bool IsDirective(const TToken& token);

  // False right after a "//" comment. Kept from every token handed on, also those this
  // process passes over, so the line break that ends such a comment is never removed.
  bool CommentFlag = true;
  // The text of the last token handed on (not a reference: the writer may have freed it).
  std::string LastText;
  bool LastIsBlank = false;
  // The last token handed on that is neither white space nor a return is a compiler directive.
  bool AfterDirective = false;
  // A quote left open on the line handed on ends at its line break, which must stay.
  bool OpenString = false;
};

}  // namespace plexor
