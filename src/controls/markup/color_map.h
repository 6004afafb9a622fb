#pragma once
#include <QStringList>

#include <memory>
#include <vector>

#include "controls/markup/color_map_item.h"

namespace plexor {

// Colour names and their values; filled with the sixteen basic colours of HTML 4.
class TColorMap {
 public:
  TColorMap();

  // The process's one map, which the markup parser uses.
  static TColorMap& Instance();

  void Add(std::uint8_t red, std::uint8_t green, const QString& name, std::uint8_t blue);
  int Count() const { return static_cast<int>(items_.size()); }
  TColorMapItem* GetItems(int index) const;
  // "#" with six hexadecimal digits, or a name in the map (ignoring case).
  bool NameToColor(const QString& text, TColor& color) const;
  QString ColorToName(TColor color) const;
  QString ColorToHTML(TColor color) const;
  QString HTMLColorToName(const QString& text) const;
  void PopulateNames(QStringList& strings) const;

 private:
  std::vector<std::unique_ptr<TColorMapItem>> items_;
};

}  // namespace plexor
