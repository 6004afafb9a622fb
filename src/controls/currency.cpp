/*
 * Converts money amounts from floating point to the scaled 64-bit integer, and from there to plain
 * text.
 */
#include "controls/currency.h"

#include <cmath>
#include <limits>

namespace plexor {

Currency Currency::FromDouble(long double value) {
  // NaN would fail both range tests below and reach the integer cast, which is undefined for it.
  if (std::isnan(value)) return Currency();
  const long double scaled = std::nearbyint(value * Scale);
  constexpr auto maxValue = std::numeric_limits<std::int64_t>::max();
  constexpr auto minValue = std::numeric_limits<std::int64_t>::min();
  // Uses >= because the maximum may round up to 2^63 as a long double, which the cast could not
  // hold.
  if (scaled >= static_cast<long double>(maxValue)) return FromScaled(maxValue);
  if (scaled <= static_cast<long double>(minValue)) return FromScaled(minValue);
  return FromScaled(static_cast<std::int64_t>(scaled));
}

QString Currency::ToPlainString() const {
  const bool negative = value_ < 0;
  // Work in unsigned so that the smallest value has a magnitude.
  const std::uint64_t magnitude =
      negative ? std::uint64_t(0) - static_cast<std::uint64_t>(value_) : static_cast<std::uint64_t>(value_);
  const std::uint64_t whole = magnitude / Scale;
  std::uint64_t fraction = magnitude % Scale;
  QString text = QString::number(whole);
  if (fraction != 0) {
    // Padding keeps the place value: scaled 120500 leaves the fraction 500, which becomes "0500",
    // then "05", giving "12.05".
    QString digits = QString::number(fraction).rightJustified(4, QLatin1Char('0'));
    while (digits.endsWith(QLatin1Char('0'))) digits.chop(1);
    text += QLatin1Char('.') + digits;
  }
  return negative ? QLatin1Char('-') + text : text;
}

}  // namespace plexor
