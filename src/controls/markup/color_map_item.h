#pragma once
#include <QString>

#include <cstdint>

namespace plexor {

// A colour value as red + green * 256 + blue * 65536.
using TColor = std::uint32_t;

// A named colour.
class TColorMapItem {
 public:
  TColorMapItem(std::uint8_t red, std::uint8_t green, std::uint8_t blue, const QString& name)
      : Red(red), Green(green), Blue(blue), Name(name) {}

  std::uint8_t Red;
  std::uint8_t Green;
  std::uint8_t Blue;
  QString Name;

  // "#" and the three components as two upper-case hexadecimal digits each, red first.
  QString HTMLHex() const;
  bool Match(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const;
  bool Match(TColor color) const;
  TColor GetWinColor() const;
  void SetWinColor(TColor color);
};

}  // namespace plexor
