/*
 * Supplies the tests that the inherited block scan calls, plus the nesting level they share.
 */
#pragma once
#include "engine/processes/align/align_statements.h"

namespace plexor {

// Lines up ":=" over consecutive assignments in procedure bodies.
class TAlignAssign : public TAlignStatements {
 public:
  // Negative means that no assignment has been seen since the last reset; the scan resets it
  // before measuring and again before padding.
  int AssignNestingLevel = -1;

  TAlignAssign() {
    FormatFlags.Include(eAlignAssign);
    ResetState();
  }
  void ResetState() override { AssignNestingLevel = -1; }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  bool TokenEndsStatement(const TToken& token) override;
  bool TokenIsAligned(const TToken& token) override;
  const char* ClassName() const override { return "TAlignAssign"; }
};

}  // namespace plexor
