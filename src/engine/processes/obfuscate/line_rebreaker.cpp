#include "engine/processes/obfuscate/line_rebreaker.h"

#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

void TLineRebreaker::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  LineLength = 1;
  AfterBreak = true;
  lastText_.clear();
}

bool TLineRebreaker::GetIsEnabled() {
  if (!Settings) return false;
  maxLineLength_ = Settings->Returns().MaxLineLength;
  return Settings->Obfuscate().Enabled && Settings->Returns().RebreakLines;
}

bool TLineRebreaker::GroupOverflows(const TToken& token, int length) {
  // The tokens after this one that may not be split from the one before them go to the
  // next line with it when they would not fit.
  int group = length;
  const TToken* prev = &token;
  for (int i = 0;; ++i) {
    const TToken* next = BufferTokens(i);
    if (next->TokenType == ttReturn || next->TokenType == ttEOF) return false;
    if (!MustStayTogether(prev->SourceCode, next->SourceCode)) return false;
    group += static_cast<int>(next->SourceCode.size());
    if (LineLength + group > maxLineLength_) return true;
    prev = next;
  }
}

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
  // Comments are not counted, but a break must know what stands before it.
  if (token->TokenType == ttComment) {
    lastText_ = token->SourceCode;
    return;
  }
  if (token->TokenType == ttReturn) {
    LineLength = 1;
    AfterBreak = true;
    return;
  }
  const int length = static_cast<int>(token->SourceCode.size());
  const bool overflows = length + LineLength > maxLineLength_;
  if (!AfterBreak && (overflows ? !MustStayTogether(lastText_, token->SourceCode)
                                : GroupOverflows(*token, length))) {
    // The token comes through again first on the new line, where AfterBreak lets it stay.
    token->SolidTokenOnLineIndex = 1;
    AddTokenToFrontOfBuffer(std::move(token));
    LineLength = 0;
    AfterBreak = true;
    lastText_.clear();
    token = NewReturnToken();
    return;
  }
  lastText_ = token->SourceCode;
  LineLength += length;
  if (token->TokenType != ttWhiteSpace) AfterBreak = false;
}

}  // namespace plexor
