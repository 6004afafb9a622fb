/*
 * Ties a pipeline member to its chain: tokens are pulled through the chain by the member's index,
 * and warnings go to both the log and the callback.
 */
#include "engine/framework/token_processor.h"

#include "base/engine_error.h"
#include "engine/framework/member_chain.h"
#include "engine/log/log.h"

namespace plexor {

void TTokenProcessor::NotWired() const {
  throw EngineError(std::string(ClassName()) + " is not wired into a pipeline: it has no tokens");
}

TokenPtr TTokenProcessor::Input() {
  if (!chain_) NotWired();
  return chain_->Input(chainIndex_);
}

TokenPtr TTokenProcessor::GetNextToken() {
  if (!chain_ || chainIndex_ < 0) NotWired();
  return TokenPtr(chain_->TakeOutput(chainIndex_));
}

void TTokenProcessor::LogWarning(const TToken& token, const std::string& text) {
  std::string line = FilePlace(token) + text;
  if (Log) {
    Log->LogWarning(line);
    // Not flushed by itself: in a log file this separator waits for the next flushed line or
    // CloseLog.
    Log->EmptyLine();
  }
  if (OnLogWarning) OnLogWarning(line);
}

}  // namespace plexor
