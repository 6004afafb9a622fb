#pragma once
#include <QString>

#include <compare>
#include <cstdint>

namespace plexor {

// A money amount in 64-bit fixed point with four decimals, so that values survive a round trip
// through the edits without binary rounding.
class Currency {
 public:
  static constexpr std::int64_t Scale = 10000;

  constexpr Currency() = default;
  // Whole units.
  constexpr Currency(int units) : value_(std::int64_t{units} * Scale) {}
  static constexpr Currency FromScaled(std::int64_t scaled) {
    Currency c;
    c.value_ = scaled;
    return c;
  }
  // Rounded to four decimals, half to even; values beyond the range saturate.
  static Currency FromDouble(long double value);

  constexpr std::int64_t Scaled() const { return value_; }
  long double ToExtended() const { return static_cast<long double>(value_) / Scale; }
  double ToDouble() const { return static_cast<double>(ToExtended()); }

  // Plain text with a "." and the decimals that are needed ("12.5", "-3", "0.0001").
  QString ToPlainString() const;

  constexpr auto operator<=>(const Currency&) const = default;
  constexpr bool operator==(const Currency&) const = default;
  constexpr Currency operator-() const { return FromScaled(-value_); }

 private:
  std::int64_t value_ = 0;
};

}  // namespace plexor
