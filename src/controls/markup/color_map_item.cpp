/*
 * Converts a named colour between its three components, the packed value with red in the lowest
 * byte, and "#RRGGBB" text.
 */
#include "controls/markup/color_map_item.h"

namespace plexor {

QString TColorMapItem::HTMLHex() const {
  return QStringLiteral("#%1%2%3")
      .arg(Red, 2, 16, QLatin1Char('0'))
      .arg(Green, 2, 16, QLatin1Char('0'))
      .arg(Blue, 2, 16, QLatin1Char('0'))
      .toUpper();
}

bool TColorMapItem::Match(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
  return Red == red && Green == green && Blue == blue;
}

// The top byte of the argument is masked off, so 0x010000FF still matches an item with red 255,
// green 0 and blue 0.
bool TColorMapItem::Match(TColor color) const { return GetWinColor() == (color & 0xFFFFFFu); }

TColor TColorMapItem::GetWinColor() const { return Red + Green * 256u + Blue * 65536u; }

void TColorMapItem::SetWinColor(TColor color) {
  Red = static_cast<std::uint8_t>(color & 0xFF);
  Green = static_cast<std::uint8_t>((color >> 8) & 0xFF);
  Blue = static_cast<std::uint8_t>((color >> 16) & 0xFF);
}

}  // namespace plexor
