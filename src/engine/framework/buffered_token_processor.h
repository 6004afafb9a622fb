#pragma once
#include "engine/framework/token_buffer.h"
#include "engine/framework/token_processor.h"

namespace plexor {

// A processor with a look-ahead buffer. Index 0 is the token handed on next.
// The buffer owns the tokens it holds while they are in it; Flush drops the leftover
// look-ahead at the end of a unit (end-of-file tokens).
class TBufferedTokenProcessor : public TTokenProcessor {
 public:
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

  // Final, so that every buffered processor hands out its tokens exactly as below; that is
  // what lets GetNextToken run a stretch of buffered processors in one loop.
  TokenPtr RetrieveToken() final;
  // The same steps as TTokenSource::GetNextToken. The chain is not walked by recursion
  // from member to member: the buffered members above the one that has a token ready (in
  // its buffer, or from a source of another kind) are collected first, then that token is
  // finished by each of them in turn, bottom up. The calls and their order are those of the
  // recursion; only the stack stays shallow, which keeps a long chain fast.
  TokenPtr GetNextToken() final;
  void Flush() override;
  const char* ClassName() const override { return "TBufferedTokenProcessor"; }

 private:
  void FillBuffer(int n);
  TokenPtr Take();
  // What this processor does to a token it has just taken: the context copy of
  // RetrieveToken, then ProcessToken.
  void Finish(TokenPtr& token);
  // A token without context takes that of the next one, when that one has it.
  void CopyContextFromNext(TToken& token);
  friend class TMemberChain;
  // The source as a buffered processor, or null; looked up again when the source changes.
  // A source wired into a pipeline's chain is asked through its GetNextToken instead.
  TBufferedTokenProcessor* BufferedSource() {
    if (TokenSource != bufferedSourceOf_) {
      bufferedSourceOf_ = TokenSource;
      bufferedSource_ = dynamic_cast<TBufferedTokenProcessor*>(TokenSource);
    }
    return bufferedSource_ && !bufferedSource_->chain_ ? bufferedSource_ : nullptr;
  }
  TTokenSource* bufferedSourceOf_ = nullptr;
  TBufferedTokenProcessor* bufferedSource_ = nullptr;
};

}  // namespace plexor

// The chain's inline pulls, and Fill, which uses them.
#include "engine/framework/member_chain.h"
