/*
 * Declares the constant aligner, which adds only tests to the inherited scan and keeps no state.
 */
#pragma once
#include "engine/processes/align/align_statements.h"

namespace plexor {

// Lines up "=" over consecutive constant declarations.
class TAlignConst : public TAlignStatements {
 public:
  // IsAlignedHere passes over tokens whose own FormatFlags contain this flag.
  TAlignConst() { FormatFlags.Include(eAlignConst); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  bool TokenEndsStatement(const TToken& token) override;
  bool TokenIsAligned(const TToken& token) override;
  const char* ClassName() const override { return "TAlignConst"; }
};

}  // namespace plexor
