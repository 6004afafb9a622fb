#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Raises the bare nesting level of statements governed by then, else, do or a case label
// without begin..end, so that later processes indent them a level deeper.
class TTokenBareIndent : public TBufferedTokenProcessor {
 public:
  // A bare statement starts only after these (BareStatementStart).
  TTokenBareIndent() {
    ContextTypes = {ttColon};
    ContextWords = {wDo, wElse, wThen};
  }

  int StartNestingLevel = 0;

  void OnFileStart() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TTokenBareIndent"; }

  bool BareStatementStart(const TToken& token);
  int BareStatementEnd(const TToken& token);
  bool IsCaseColon(const TToken& token);
  bool HasDo();
};

}  // namespace plexor
