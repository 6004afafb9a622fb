#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/tokens/token.h"

namespace plexor {

// The look-ahead buffer of a buffered processor: a queue of owned tokens that is read by
// index. A ring over a power-of-two array, so reading token i costs a mask and an add; the
// chain reads its buffers millions of times per unit.
class TTokenBuffer {
 public:
  TTokenBuffer() = default;
  ~TTokenBuffer() { FreeAll(); }
  TTokenBuffer(const TTokenBuffer&) = delete;
  TTokenBuffer& operator=(const TTokenBuffer&) = delete;

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  TToken* operator[](std::size_t i) const { return slots_[(head_ + i) & mask_]; }

  // The slots hold plain pointers, owned by the buffer: a token goes in and out without
  // the check and reset that moving an owning pointer into a slot costs.
  void push_back(TokenPtr token) {
    if (count_ == capacity_) Grow();
    slots_[(head_ + count_) & mask_] = token.release();
    ++count_;
    *readyWord_ |= readyBit_;
  }
  void push_front(TokenPtr token) {
    if (count_ == capacity_) Grow();
    head_ = (head_ + capacity_ - 1) & mask_;
    slots_[head_] = token.release();
    ++count_;
    *readyWord_ |= readyBit_;
  }
  // The same for a token the caller hands over as a plain pointer.
  void Append(TToken* token) {
    if (count_ == capacity_) {
      TokenPtr held(token);  // freed if growing fails
      Grow();
      held.release();
    }
    slots_[(head_ + count_) & mask_] = token;
    ++count_;
    *readyWord_ |= readyBit_;
  }
  // Takes the first token out.
  TokenPtr pop_front() { return TokenPtr(TakeFront()); }
  // The same, the caller taking over the token as a plain pointer.
  TToken* TakeFront() {
    TToken* token = slots_[head_];
    head_ = (head_ + 1) & mask_;
    if (--count_ == 0) *readyWord_ &= ~readyBit_;
    return token;
  }
  // Inserts before index (index <= size()).
  void insert(std::size_t index, TokenPtr token);
  // Removes and frees the token at index (index < size()).
  void erase(std::size_t index);
  void clear();

  // Keeps `bit` of `*word` set while the buffer holds tokens, for an owner that must find
  // a non-empty buffer among many at once; null goes back to a word of the buffer's own.
  void SetReadyBit(std::uint64_t* word, std::uint64_t bit);

 private:
  void Grow();
  // Frees the tokens held, without touching the ready word (whose owner may be gone).
  void FreeAll();
  TToken*& At(std::size_t i) { return slots_[(head_ + i) & mask_]; }

  std::uint64_t ownReady_ = 0;
  std::uint64_t* readyWord_ = &ownReady_;
  std::uint64_t readyBit_ = 1;

  std::unique_ptr<TToken*[]> slots_;
  std::size_t capacity_ = 0;
  std::size_t mask_ = 0;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
};

}  // namespace plexor
