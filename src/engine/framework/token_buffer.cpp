#include "engine/framework/token_buffer.h"

namespace plexor {

void TTokenBuffer::Grow() {
  const std::size_t capacity = capacity_ ? capacity_ * 2 : 16;
  auto slots = std::make_unique<TokenPtr[]>(capacity);
  for (std::size_t i = 0; i < count_; ++i) slots[i] = std::move((*this)[i]);
  slots_ = std::move(slots);
  capacity_ = capacity;
  mask_ = capacity - 1;
  head_ = 0;
}

void TTokenBuffer::insert(std::size_t index, TokenPtr token) {
  if (count_ == capacity_) Grow();
  ++count_;
  *readyWord_ |= readyBit_;
  for (std::size_t i = count_ - 1; i > index; --i) (*this)[i] = std::move((*this)[i - 1]);
  (*this)[index] = std::move(token);
}

void TTokenBuffer::erase(std::size_t index) {
  TokenPtr gone = std::move((*this)[index]);
  for (std::size_t i = index; i + 1 < count_; ++i) (*this)[i] = std::move((*this)[i + 1]);
  if (--count_ == 0) *readyWord_ &= ~readyBit_;
}

void TTokenBuffer::clear() {
  for (std::size_t i = 0; i < count_; ++i) (*this)[i].reset();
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
