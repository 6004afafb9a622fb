#pragma once
#include <deque>

#include "engine/framework/token_processor.h"

namespace plexor {

// A processor with a look-ahead buffer. Index 0 is the token handed on next.
// The buffer owns the tokens it holds while they are in it; Flush drops the leftover
// look-ahead at the end of a unit (end-of-file tokens).
class TBufferedTokenProcessor : public TTokenProcessor {
 public:
  std::deque<TokenPtr> Buffer;

  int Count() const { return static_cast<int>(Buffer.size()); }
  void SetBufferLength(int n) {
    if (Count() < n) FillBuffer(n);
  }
  // Inline for the common case of a token already in the buffer.
  TToken* BufferTokens(int i) {
    if (i < 0) return nullptr;
    SetBufferLength(i + 1);
    return Buffer[static_cast<std::size_t>(i)].get();
  }
  int BufferIndex(const TToken* token) const;
  TToken* GetBufferTokenWithExclusions(int& index, const TTokenTypeSet& types);
  TToken* FirstSolidToken();
  TToken* NextSolidTokenAfter(const TToken* token);
  bool SemicolonNext() { return FirstSolidToken()->TokenType == ttSemiColon; }
  bool TokenNext(TWord word) { return FirstSolidToken()->Word == word; }
  bool TokenNext(TTokenType tokenType) { return FirstSolidToken()->TokenType == tokenType; }
  void AddTokenToFrontOfBuffer(TokenPtr token) { Buffer.push_front(std::move(token)); }
  void InsertTokenInBuffer(int index, TokenPtr token);
  void InsertReturnInBuffer();
  void RemoveBufferToken(int index);

  // Final, so that GetNextToken calls the retrieval directly: the chain then costs one call
  // level per stage, not three, on the way to the tokeniser and back for every token.
  TokenPtr RetrieveToken() final;
  TokenPtr GetNextToken() final;
  void Flush() override;
  const char* ClassName() const override { return "TBufferedTokenProcessor"; }

 private:
  void FillBuffer(int n);
  TokenPtr Take();
};

}  // namespace plexor
