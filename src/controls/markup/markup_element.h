#pragma once
#include <QFont>
#include <QFontMetrics>
#include <QString>

#include <memory>
#include <vector>

#include "controls/markup/color_map_item.h"
#include "controls/markup/text_fragment.h"
#include "base/enum_set.h"

namespace plexor {

enum TFontStyle { fsBold, fsItalic, fsUnderline };
using TFontStyles = TEnumSet<TFontStyle, 3>;

// A run of text in one style, split into the fragments that fit the lines.
class TMarkupElement {
 public:
  int FontSize = 12;
  QString FontName = QStringLiteral("arial");
  TFontStyles FontStyle;
  TColor FontColor = 0;
  int Ascent = 0;
  int LineHeight = 0;
  int TextWidth = 0;
  // 0 none, 1 a line break, 2 a paragraph break before the element.
  int BreakBefore = 0;

  void ClearText() { Fragments.clear(); }
  int FragmentCount() const { return static_cast<int>(Fragments.size()); }
  TTextFragment* GetFragment(int index) const;
  // The whole text: its fragments one after another.
  QString GetText() const;
  void SetText(const QString& text);
  TTextFragment* AddTextFragment(const QString& text);

  void SetDimensions(QPaintDevice* device);
  void ToFont(QFont& font) const;
  QFont Font() const;
  QFontMetrics Metrics(QPaintDevice* device) const;
  void ArrangeText(QPaintDevice* device, QPoint& point, const TLayoutRect& rect);
  void RenderText(QPainter& painter) const;
  bool IsPointWithin(const QPoint& point) const;

  std::vector<std::unique_ptr<TTextFragment>> Fragments;
};

}  // namespace plexor
