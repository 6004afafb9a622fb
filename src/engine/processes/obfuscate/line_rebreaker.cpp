#include "engine/processes/obfuscate/line_rebreaker.h"

#include "engine/settings/settings.h"

namespace plexor {

void TLineRebreaker::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  LineLength = 1;
  AfterBreak = true;
}

bool TLineRebreaker::GetIsEnabled() {
  if (!Settings) return false;
  maxLineLength_ = Settings->Returns().MaxLineLength;
  return Settings->Obfuscate().Enabled && Settings->Returns().RebreakLines;
}

bool TLineRebreaker::IsTokenInContext(const TToken& token) { return token.TokenType != ttComment; }

void TLineRebreaker::ProcessToken(TokenPtr& token) {
  // The lines of text passed over (asm, switched off) are measured too: a line break there
  // that went uncounted would let the next line look long and break it where it starts.
  if (token && !WouldProcess(*token) && IsTokenInContext(*token)) {
    if (token->TokenType == ttReturn) {
      LineLength = 1;
      AfterBreak = true;
    } else {
      LineLength += static_cast<int>(token->SourceCode.size());
      if (token->TokenType != ttWhiteSpace) AfterBreak = false;
    }
  }
  TBufferedTokenProcessor::ProcessToken(token);
}

void TLineRebreaker::OnProcessToken(TokenPtr& token) {
  if (token->TokenType == ttReturn) {
    LineLength = 1;
    AfterBreak = true;
    return;
  }
  const int length = static_cast<int>(token->SourceCode.size());
  if (length + LineLength > maxLineLength_ && !AfterBreak) {
    // The token comes through again first on the new line, where AfterBreak lets it stay.
    token->SolidTokenOnLineIndex = 1;
    AddTokenToFrontOfBuffer(std::move(token));
    LineLength = 0;
    AfterBreak = true;
    token = NewReturnToken();
    return;
  }
  LineLength += length;
  if (token->TokenType != ttWhiteSpace) AfterBreak = false;
}

}  // namespace plexor
