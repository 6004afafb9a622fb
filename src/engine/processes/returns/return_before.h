#pragma once
#include "engine/processes/returns/line_break_process.h"

namespace plexor {

// Adds a line break, and a blank line, before tokens that should start a line.
class TReturnBefore : public TLineBreakProcess {
 public:
  TReturnBefore() { FormatFlags.Include(eAddReturn); }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TReturnBefore"; }

 private:
  static bool NeedsReturn(const TToken& a, const TToken& s);
  static bool NeedsBlankLine(const TToken& a, const TToken& s);
  void AddReturn();

  // A blank line lies between the last solid token and here (comments do not clear it).
  bool BlankLine = false;
  // The last solid token handed on (also those this process passes over) was a "class" that
  // names no class type: the start of a class method heading.
  bool AfterMethodClass = false;
  static bool IsMethodClass(const TToken& t) { return t.Word == wClass && !t.RHSEquals; }
  // The last solid token closed an attribute: what it belongs to follows with no blank line.
  bool AfterAttribute = false;
  static bool IsAttributeEnd(const TToken& t) {
    return t.TokenType == ttCloseSquareBracket && t.Marks.Contains(cmAttribute);
  }
};

}  // namespace plexor
