/*
 * Keeps tokens pulled ahead of the one being processed and lets a process search and edit them.
 * Searches go through BufferTokens, so looking past the end pulls more tokens in through
 * FillBuffer. Insertions and removals change the same queue that RetrieveToken takes its front
 * from.
 */
#include "engine/framework/buffered_token_processor.h"

#include "base/engine_error.h"
#include "engine/framework/member_chain.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

void TBufferedTokenProcessor::FillBuffer(int n) {
  TMemberChain* chain = Chain();
  if (!chain) NotWired();
  while (Count() < n) Buffer.Append(chain->TakeInput(ChainIndex()));
}

int TBufferedTokenProcessor::BufferIndex(const TToken* token) const {
  for (std::size_t i = 0; i < Buffer.size(); ++i)
    if (Buffer[i] == token) return static_cast<int>(i);
  return -1;
}

// index is both the start and the answer: from 0, with two white space tokens before a name and
// white space excluded, it ends at 2.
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
  // A token that is not buffered, such as the one being processed, counts as standing before the
  // buffer.
  if (index < 0) return FirstSolidToken();
  ++index;
  return GetBufferTokenWithExclusions(index, NotSolidTokens);
}

void TBufferedTokenProcessor::InsertTokenInBuffer(int index, TokenPtr token) {
  if (index < 0) index = 0;
  // Position 7 in a buffer of 3 becomes 3, which appends.
  if (index > Count()) index = Count();
  Buffer.insert(static_cast<std::size_t>(index), std::move(token));
}

bool TBufferedTokenProcessor::InsertReturnInBuffer(const TToken& current) {
  int index = 0;
  const TToken* right = GetBufferTokenWithExclusions(index, TTokenTypeSet{ttWhiteSpace});
  // After skipped white space the left neighbour is the last skipped token, so the break lands
  // between that and the right one.
  const TToken& left = index > 0 ? *Buffer[static_cast<std::size_t>(index - 1)] : current;
  if (MustStayTogether(left.SourceCode, right->SourceCode)) return false;
  InsertTokenInBuffer(index, NewReturnToken());
  return true;
}

void TBufferedTokenProcessor::RemoveBufferToken(int index) {
  if (index < 0 || index >= Count())
    throw EngineError(std::string("RemoveBufferToken beyond the buffer in ") + ClassName());
  Buffer.erase(static_cast<std::size_t>(index));
}

TokenPtr TBufferedTokenProcessor::RetrieveToken() {
  TokenPtr token;
  if (!Buffer.empty()) {
    token = Buffer.pop_front();
  } else {
    token = Input();
    if (!token) throw EngineError(std::string("No token from the source of ") + ClassName());
  }
  // The token has left the buffer by now, so index 0 is its successor; reading it may pull one
  // more token.
  if (!token->HasContext) TakeContextFromNext(*token);
  return token;
}

void TBufferedTokenProcessor::Flush() {
  TTokenProcessor::Flush();
  // Leftover look-ahead at the end of a unit is never handed on; it is freed here.
  Buffer.clear();
}

}  // namespace plexor
