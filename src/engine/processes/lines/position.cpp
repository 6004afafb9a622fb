#include "engine/processes/lines/position.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TPosition::GetIsEnabled() { return Settings && !Settings->Obfuscate().Enabled; }

void TPosition::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  column_ = 0;
  line_ = 1;
  solidCount_ = 0;
}

TokenPtr TPosition::OnProcessToken(TokenPtr token) {
  // Comments count as solid here.
  if (token->TokenType != ttReturn && token->TokenType != ttWhiteSpace) ++solidCount_;
  token->XPosition = column_;
  token->YPosition = line_;
  token->SolidTokenOnLineIndex = solidCount_;
  column_ += static_cast<int>(token->SourceCode.size());
  if (token->TokenType == ttReturn) {
    ++line_;
    column_ = 0;
    solidCount_ = 0;
  }
  return token;
}

}  // namespace plexor
