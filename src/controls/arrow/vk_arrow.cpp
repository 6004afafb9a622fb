/*
 * Changes one attribute on a copy of the pen or brush and hands it to the base setter, which
 * repaints.
 */
#include "controls/arrow/vk_arrow.h"

namespace plexor {

TVkArrow::TVkArrow(QWidget* parent) : TCustomArrow(parent) {}

void TVkArrow::SetPenColor(const QColor& color) {
  QPen pen = Pen();
  pen.setColor(color);
  SetPen(pen);
}

void TVkArrow::SetPenWidth(int width) {
  QPen pen = Pen();
  pen.setWidth(width);
  SetPen(pen);
}

void TVkArrow::SetBrushColor(const QColor& color) {
  QBrush brush = Brush();
  // A NoBrush brush paints nothing, so the colour would not show.
  if (brush.style() == Qt::NoBrush) brush.setStyle(Qt::SolidPattern);
  brush.setColor(color);
  SetBrush(brush);
}

}  // namespace plexor
