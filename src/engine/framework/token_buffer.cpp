/*
 * Holds the slower paths of a ring of owned tokens, and keeps the ready bit set exactly while
 * count_ is above zero.
 */
#include "engine/framework/token_buffer.h"

namespace plexor {

void TTokenBuffer::Grow() {
  const std::size_t capacity = capacity_ ? capacity_ * 2 : 16;
  auto slots = std::make_unique<TToken*[]>(capacity);
  // Unrolls the ring so that token 0 lands in slot 0: with capacity 16 and head_ 14, token 2 moves
  // from slot 0 to slot 2.
  for (std::size_t i = 0; i < count_; ++i) slots[i] = At(i);
  slots_ = std::move(slots);
  capacity_ = capacity;
  mask_ = capacity - 1;
  head_ = 0;
}

void TTokenBuffer::insert(std::size_t index, TokenPtr token) {
  if (count_ == capacity_) Grow();
  ++count_;
  *readyWord_ |= readyBit_;
  for (std::size_t i = count_ - 1; i > index; --i) At(i) = At(i - 1);
  At(index) = token.release();
}

void TTokenBuffer::erase(std::size_t index) {
  TokenPtr gone(At(index));
  for (std::size_t i = index; i + 1 < count_; ++i) At(i) = At(i + 1);
  if (--count_ == 0) *readyWord_ &= ~readyBit_;
}

void TTokenBuffer::FreeAll() {
  for (std::size_t i = 0; i < count_; ++i) TokenPtr gone(At(i));
}

void TTokenBuffer::clear() {
  // The slots still hold the freed pointers, so count_ must drop to zero or the destructor would
  // free them again.
  FreeAll();
  head_ = 0;
  count_ = 0;
  *readyWord_ &= ~readyBit_;
}

void TTokenBuffer::SetReadyBit(std::uint64_t* word, std::uint64_t bit) {
  *readyWord_ &= ~readyBit_;
  readyWord_ = word ? word : &ownReady_;
  readyBit_ = word ? bit : 1;
  if (count_ > 0) *readyWord_ |= readyBit_;
}

}  // namespace plexor
