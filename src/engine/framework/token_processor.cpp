#include "engine/framework/token_processor.h"

#include "base/engine_error.h"
#include "engine/framework/member_chain.h"
#include "engine/log/log.h"

namespace plexor {

void TTokenProcessor::NoTokenSource() const {
  throw EngineError(std::string("No token source in ") + ClassName());
}

void TTokenProcessor::NoTokenFromSource() const {
  throw EngineError(std::string("No token from the source of ") + ClassName());
}

TokenPtr TTokenProcessor::ChainInput() { return chain_->Input(chainIndex_); }

TokenPtr TTokenProcessor::GetNextToken() {
  if (chain_) return chain_->Output(chainIndex_);
  return TTokenSource::GetNextToken();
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
