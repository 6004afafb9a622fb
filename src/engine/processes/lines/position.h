#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Writes every token's column, line and ordinal among the solid tokens of its line, as the
// chain has shaped the text so far. One instance stands before each process that reads
// columns.
class TPosition : public TBufferedTokenProcessor {
 public:
  TPosition() { ProcessInAsm = true; }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  TokenPtr OnProcessToken(TokenPtr token) override;
  const char* ClassName() const override { return "TPosition"; }

 private:
  int column_ = 0;
  int line_ = 1;
  int solidCount_ = 0;
};

}  // namespace plexor
