#pragma once
#include "engine/processes/align/align_statements.h"

namespace plexor {

// Where a scan stands relative to the first token of a declared type.
enum TFoundTokenState : unsigned char { eBefore, eOn, eAfter, eUnknown };

// Lines up the first token of the type in consecutive variable declarations.
class TAlignVars : public TAlignStatements {
 public:
  TFoundTokenState FoundState = eUnknown;

  TAlignVars() {
    FormatFlags.Include(eAlignVars);
    ResetState();
  }
  void ResetState() override { FoundState = eUnknown; }
  void OnTokenRead(const TToken& token) override;
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  bool TokenEndsStatement(const TToken& token) override;
  bool TokenIsAligned(const TToken& token) override;
  const char* ClassName() const override { return "TAlignVars"; }
};

}  // namespace plexor
