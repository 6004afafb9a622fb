#include "engine/framework/token_processor.h"

#include "engine/framework/engine_error.h"
#include "engine/log/log.h"

namespace plexor {

void TTokenProcessor::NoTokenSource() const {
  throw EngineError(std::string("No token source in ") + ClassName());
}

void TTokenProcessor::NoTokenFromSource() const {
  throw EngineError(std::string("No token from the source of ") + ClassName());
}

TokenPtr TTokenProcessor::ProcessToken(TokenPtr token) {
  if (!IsEnabled || !token) return token;
  if (token->FormatFlags.Intersects(FormatFlags)) return token;
  if (token->TokenIndex < ProcessFromIndex) return token;
  if (!IsTokenInContext(*token)) return token;
  if (token->InAsm && !ProcessInAsm) return token;
  return OnProcessToken(std::move(token));
}

void TTokenProcessor::LogWarning(const TToken& token, const std::string& text) {
  std::string line = FilePlace(token) + text;
  if (Log) {
    Log->LogWarning(line);
    Log->EmptyLine();
  }
  if (OnLogWarning) OnLogWarning(line);
}

}  // namespace plexor
