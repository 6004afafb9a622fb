/*
 * Keeps a set of enumerators as single bits in an array of 64-bit words, the enumerator's value
 * being its bit number. Bits at N and above are never set, so the operators can combine whole
 * words and equality can compare them without masking.
 */
#pragma once
// A small constexpr set over an enumeration, the counterpart of a Pascal "set of".
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace plexor {

// N must be greater than the largest value to be stored; Include drops larger ones silently.
template <typename E, std::size_t N>
class TEnumSet {
 public:
  constexpr TEnumSet() = default;
  constexpr TEnumSet(std::initializer_list<E> items) {
    for (E e : items) Include(e);
  }

  static constexpr TEnumSet All() {
    TEnumSet r;
    for (std::size_t i = 0; i < N; ++i) r.bits_[i / 64] |= std::uint64_t{1} << (i % 64);
    return r;
  }

  constexpr bool Contains(E e) const {
    // A negative enumerator turns into a huge index here, so the one test against N refuses both
    // ends.
    const auto i = static_cast<std::size_t>(e);
    return i < N && ((bits_[i / 64] >> (i % 64)) & 1u) != 0;
  }
  constexpr void Include(E e) {
    const auto i = static_cast<std::size_t>(e);
    if (i < N) bits_[i / 64] |= std::uint64_t{1} << (i % 64);
  }
  constexpr void Exclude(E e) {
    const auto i = static_cast<std::size_t>(e);
    if (i < N) bits_[i / 64] &= ~(std::uint64_t{1} << (i % 64));
  }
  constexpr bool Empty() const {
    for (auto b : bits_)
      if (b) return false;
    return true;
  }
  constexpr bool Intersects(const TEnumSet& o) const {
    for (std::size_t i = 0; i < kWords; ++i)
      if (bits_[i] & o.bits_[i]) return true;
    return false;
  }

  constexpr TEnumSet operator+(const TEnumSet& o) const {
    TEnumSet r;
    for (std::size_t i = 0; i < kWords; ++i) r.bits_[i] = bits_[i] | o.bits_[i];
    return r;
  }
  constexpr TEnumSet operator-(const TEnumSet& o) const {
    TEnumSet r;
    for (std::size_t i = 0; i < kWords; ++i) r.bits_[i] = bits_[i] & ~o.bits_[i];
    return r;
  }
  constexpr TEnumSet operator*(const TEnumSet& o) const {
    TEnumSet r;
    for (std::size_t i = 0; i < kWords; ++i) r.bits_[i] = bits_[i] & o.bits_[i];
    return r;
  }
  constexpr TEnumSet& operator+=(const TEnumSet& o) { return *this = *this + o; }
  constexpr TEnumSet& operator-=(const TEnumSet& o) { return *this = *this - o; }
  constexpr bool operator==(const TEnumSet&) const = default;

  // Calls f for each member, in order, a word of bits at a time.
  template <typename F>
  constexpr void ForEach(F&& f) const {
    // Each step takes the lowest set bit of a copy and clears it with b & (b - 1). Bit 6 of word 1
    // gives 1 * 64 + 6 = 70.
    for (std::size_t i = 0; i < kWords; ++i)
      for (std::uint64_t b = bits_[i]; b; b &= b - 1) f(static_cast<E>(i * 64 + static_cast<std::size_t>(__builtin_ctzll(b))));
  }

  static constexpr std::size_t Size = N;

 private:
  // Rounds up: N = 64 needs one word, N = 65 two.
  static constexpr std::size_t kWords = (N + 63) / 64;
  std::array<std::uint64_t, kWords> bits_{};
};

}  // namespace plexor
