#pragma once
#include "engine/framework/token_buffer.h"
#include "engine/framework/token_processor.h"

namespace plexor {

// A processor with a look-ahead buffer. Index 0 is the token handed on next. Reading past
// the buffer's end pulls the missing tokens from the member in front, through the chain.
// The buffer owns the tokens it holds while they are in it; Flush drops the leftover
// look-ahead at the end of a unit (end-of-file tokens).
class TBufferedTokenProcessor : public TTokenProcessor {
 public:
  TBufferedTokenProcessor() { buffered_ = this; }
  TTokenBuffer Buffer;

  int Count() const { return static_cast<int>(Buffer.size()); }
  void SetBufferLength(int n) {
    if (Count() < n) FillBuffer(n);
  }
  // Inline for the common case of a token already in the buffer.
  TToken* BufferTokens(int i) {
    if (i < 0) return nullptr;
    SetBufferLength(i + 1);
    return Buffer[static_cast<std::size_t>(i)];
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
  // A line break in front of the first buffered token that is no white space; `current` is
  // the token being processed, the one before the buffer. None goes between two tokens the
  // compiler reads as one lexeme: false then.
  bool InsertReturnInBuffer(const TToken& current);
  void RemoveBufferToken(int index);

  // Takes the next token out of the buffer (pulling it when the buffer is empty), context
  // copied as the chain would: for a process that drops the token it was handed and hands
  // on the next one in its place.
  TokenPtr RetrieveToken();
  // A token without context takes that of the next one, when that one has it; the chain
  // does this for every buffered member a token reaches, whether the member runs or not.
  void TakeContextFromNext(TToken& token) {
    if (TToken* next = BufferTokens(0); next->HasContext) token.CopyContextFrom(*next);
  }
  void Flush() override;
  const char* ClassName() const override { return "TBufferedTokenProcessor"; }

 private:
  void FillBuffer(int n);
};

}  // namespace plexor
