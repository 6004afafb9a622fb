#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Base of the processes that report suspect code; they never change a token.
class TWarn : public TBufferedTokenProcessor {
 public:
  TWarn() { FormatFlags.Include(eWarning); }
  bool GetIsEnabled() override;
  const char* ClassName() const override { return "TWarn"; }
};

}  // namespace plexor
