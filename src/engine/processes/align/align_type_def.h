#pragma once
#include "engine/processes/align/align_statements.h"

namespace plexor {

// Lines up "=" over consecutive type declarations outside class definitions.
class TAlignTypeDef : public TAlignStatements {
 public:
  TAlignTypeDef() { FormatFlags.Include(eAlignTypeDef); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  bool TokenEndsStatement(const TToken& token) override;
  bool TokenIsAligned(const TToken& token) override;
  const char* ClassName() const override { return "TAlignTypeDef"; }
};

}  // namespace plexor
