#include "engine/framework/buffered_token_processor.h"

#include "base/engine_error.h"
#include "engine/framework/member_chain.h"

namespace plexor {

void TBufferedTokenProcessor::FillBuffer(int n) {
  if (chain_) {
    while (Count() < n) Buffer.push_back(chain_->Input(chainIndex_));
    return;
  }
  while (Count() < n) {
    if (!TokenSource) throw EngineError(std::string("No token source in ") + ClassName());
    TokenPtr t = TokenSource->GetNextToken();
    if (!t) throw EngineError(std::string("Nil token in buffer of ") + ClassName());
    Buffer.push_back(std::move(t));
  }
}

int TBufferedTokenProcessor::BufferIndex(const TToken* token) const {
  for (std::size_t i = 0; i < Buffer.size(); ++i)
    if (Buffer[i] == token) return static_cast<int>(i);
  return -1;
}

TToken* TBufferedTokenProcessor::GetBufferTokenWithExclusions(int& index, const TTokenTypeSet& types) {
  if (index < 0) index = 0;
  for (;;) {
    TToken* t = BufferTokens(index);
    // The end-of-file token is never excluded, so this always ends.
    if (!types.Contains(t->TokenType) || t->TokenType == ttEOF) return t;
    ++index;
  }
}

TToken* TBufferedTokenProcessor::FirstSolidToken() {
  int index = 0;
  return GetBufferTokenWithExclusions(index, NotSolidTokens);
}

TToken* TBufferedTokenProcessor::NextSolidTokenAfter(const TToken* token) {
  int index = BufferIndex(token);
  if (index < 0) return FirstSolidToken();
  ++index;
  return GetBufferTokenWithExclusions(index, NotSolidTokens);
}

void TBufferedTokenProcessor::InsertTokenInBuffer(int index, TokenPtr token) {
  if (index < 0) index = 0;
  if (index > Count()) index = Count();
  Buffer.insert(static_cast<std::size_t>(index), std::move(token));
}

void TBufferedTokenProcessor::InsertReturnInBuffer() {
  int index = 0;
  GetBufferTokenWithExclusions(index, TTokenTypeSet{ttWhiteSpace});
  InsertTokenInBuffer(index, NewReturnToken());
}

void TBufferedTokenProcessor::RemoveBufferToken(int index) {
  if (index < 0 || index >= Count())
    throw EngineError(std::string("RemoveBufferToken beyond the buffer in ") + ClassName());
  Buffer.erase(static_cast<std::size_t>(index));
}

TokenPtr TBufferedTokenProcessor::Take() {
  TokenPtr token;
  if (!Buffer.empty()) {
    token = Buffer.pop_front();
  } else {
    token = TTokenProcessor::RetrieveToken();
  }
  if (!token->HasContext) CopyContextFromNext(*token);
  return token;
}

void TBufferedTokenProcessor::CopyContextFromNext(TToken& token) {
  TToken* next = BufferTokens(0);
  if (next && next->HasContext) token.CopyContextFrom(*next);
}

TokenPtr TBufferedTokenProcessor::RetrieveToken() { return Take(); }

void TBufferedTokenProcessor::Finish(TokenPtr& token) {
  Assert(token != nullptr, "GetNextToken: no token retrieved");
  if (!token->HasContext) CopyContextFromNext(*token);
  ProcessToken(token);
  Assert(token != nullptr, "GetNextToken: no token processed");
}

TokenPtr TBufferedTokenProcessor::GetNextToken() {
  if (chain_) return chain_->Output(chainIndex_);
  // Deeper stretches than this are walked in parts, each part by a nested call.
  constexpr int kMaxStretch = 64;
  TBufferedTokenProcessor* above[kMaxStretch];
  int count = 0;
  TBufferedTokenProcessor* member = this;
  TokenPtr token;
  for (;;) {
    if (!member->Buffer.empty()) {
      token = member->Buffer.pop_front();
      break;
    }
    TBufferedTokenProcessor* source = member->BufferedSource();
    if (!source || count == kMaxStretch) {
      token = member->TTokenProcessor::RetrieveToken();
      break;
    }
    above[count++] = member;
    member = source;
  }
  member->Finish(token);
  while (count > 0) above[--count]->Finish(token);
  return token;
}

void TBufferedTokenProcessor::Flush() {
  TTokenProcessor::Flush();
  // Leftover look-ahead at the end of a unit is never handed on; it is freed here.
  Buffer.clear();
}

}  // namespace plexor
