/*
 * Translates between colour names, "#" notation and packed colour values. The constructor fills a
 * list that the lookups scan from the front, so where entries share a name or a value the one
 * added first wins. A value without a name falls back to its hexadecimal form, and an unknown text
 * is reported by a false result with the output left untouched.
 */
#include "controls/markup/color_map.h"

namespace plexor {

TColorMap::TColorMap() {
  Add(0x00, 0xFF, QStringLiteral("aqua"), 0xFF);
  Add(0x00, 0x00, QStringLiteral("black"), 0x00);
  Add(0x00, 0x00, QStringLiteral("blue"), 0xFF);
  Add(0xFF, 0x00, QStringLiteral("fuchsia"), 0xFF);
  Add(0x80, 0x80, QStringLiteral("gray"), 0x80);
  Add(0x00, 0x80, QStringLiteral("green"), 0x00);
  Add(0x00, 0xFF, QStringLiteral("lime"), 0x00);
  Add(0x80, 0x00, QStringLiteral("maroon"), 0x00);
  Add(0x00, 0x00, QStringLiteral("navy"), 0x80);
  Add(0x80, 0x80, QStringLiteral("olive"), 0x00);
  Add(0x80, 0x00, QStringLiteral("purple"), 0x80);
  Add(0xFF, 0x00, QStringLiteral("red"), 0x00);
  Add(0xC0, 0xC0, QStringLiteral("silver"), 0xC0);
  Add(0x00, 0x80, QStringLiteral("teal"), 0x80);
  Add(0xFF, 0xFF, QStringLiteral("yellow"), 0x00);
  Add(0xFF, 0xFF, QStringLiteral("white"), 0xFF);
}

TColorMap& TColorMap::Instance() {
  static TColorMap map;
  return map;
}

// The name stands before blue here, unlike in the item's constructor, so the arguments are
// reordered.
void TColorMap::Add(std::uint8_t red, std::uint8_t green, const QString& name, std::uint8_t blue) {
  items_.push_back(std::make_unique<TColorMapItem>(red, green, blue, name));
}

TColorMapItem* TColorMap::GetItems(int index) const {
  return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

bool TColorMap::NameToColor(const QString& text, TColor& color) const {
  if (text.startsWith(QLatin1Char('#'))) {
    // Markup is outside input: a malformed value is no colour rather than a failure.
    const QString digits = text.mid(1);
    if (digits.size() != 6) return false;
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    if (!ok) return false;
    // Red comes first in the text but goes into the lowest byte: "#FF8000" gives 255 + 128 * 256 +
    // 0 = 33023.
    color = ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) * 256u + (rgb & 0xFF) * 65536u;
    return true;
  }
  for (const auto& item : items_)
    if (item->Name.compare(text, Qt::CaseInsensitive) == 0) {
      color = item->GetWinColor();
      return true;
    }
  return false;
}

QString TColorMap::ColorToName(TColor color) const {
  for (const auto& item : items_)
    if (item->Match(color)) return item->Name;
  return QString();
}

QString TColorMap::ColorToHTML(TColor color) const {
  const QString name = ColorToName(color);
  if (!name.isEmpty()) return name;
  // A nameless temporary item serves to split the value into components and format them; it never
  // enters the map.
  TColorMapItem item(0, 0, 0, QString());
  item.SetWinColor(color);
  return item.HTMLHex();
}

QString TColorMap::HTMLColorToName(const QString& text) const {
  TColor color = 0;
  // Text without "#" comes back unchanged, as does a value with no name: "#ff0000" becomes "red",
  // while "#123456" stays.
  if (text.startsWith(QLatin1Char('#')) && NameToColor(text, color)) {
    const QString name = ColorToName(color);
    if (!name.isEmpty()) return name;
  }
  return text;
}

void TColorMap::PopulateNames(QStringList& strings) const {
  strings.clear();
  for (const auto& item : items_) strings << item->Name;
}

}  // namespace plexor
