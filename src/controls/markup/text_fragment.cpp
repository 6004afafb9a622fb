/*
 * Places one fragment on its line and draws it there. ArrangeText stores the Bounds that drawing
 * and hit testing read, so it must run first.
 */
#include "controls/markup/text_fragment.h"

#include <QFontMetrics>
#include <QPainter>

#include "controls/markup/markup_element.h"

namespace plexor {

void TTextFragment::ArrangeText(QPaintDevice* device, QPoint& point, const TLayoutRect& rect) {
  if (StartsNewLine) {
    point.ry() += Element->LineHeight;
    point.rx() = rect.Left;
  }
  const int width = Element->Metrics(device).horizontalAdvance(Text);
  Bounds = QRect(point.x(), point.y(), width, Element->LineHeight);
  point.rx() += width;
}

void TTextFragment::RenderText(QPainter& painter) const {
  // drawText expects the baseline, not the top: Bounds at y 20 with an Ascent of 12 draws at y 32.
  painter.drawText(Bounds.topLeft() + QPoint(0, Element->Ascent), Text);
}

}  // namespace plexor
