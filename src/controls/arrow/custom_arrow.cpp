/*
 * Draws a connector arrow as a widget: a line of one or two segments, then a short shaft with a
 * triangular head beyond its end. Geometry works only from its arguments, and paintEvent calls it
 * afresh for each paint, so no positions are cached and the setters need only store a value and
 * call update. Geometry and DrawArrow both get the head from HeadPolygon, so the reported head and
 * the painted one agree.
 */
#include "controls/arrow/custom_arrow.h"

#include <QPainter>

#include <cmath>

namespace plexor {

TCustomArrow::TCustomArrow(QWidget* parent) : QWidget(parent), FPen(Qt::black, 1), FBrush(Qt::white) {
  resize(65, 65);
}

TCustomArrow::TGeometry TCustomArrow::Geometry(TArrowType shape, int width, int height, int penWidth, int arrowSize,
                                               int arrowWidth) {
  // The margin leaves room for the head whichever way it points, plus two pixels. With size and
  // width 5 it is 7: in a 65 by 65 control with a one-pixel pen, n is 7 and R and B are 58, so
  // atDownRight ends its line at (58,58) with the tip at (63,58).
  const int m = (arrowSize < arrowWidth ? arrowWidth : arrowSize) + 2;
  const int p = penWidth;
  const int h = p / 2;
  int W = width - p + 1;
  int H = height - p + 1;
  // A pen width of 0 thus gives the same W and H as a width of 1; Qt draws both one pixel wide.
  if (p == 0) {
    --W;
    --H;
  }
  const int n = m + h;
  const int R = W + h - m;
  const int B = H + h - m;
  TGeometry g;
  int dx = 0, dy = 0;
  auto set = [&](QPoint a, QPoint b, QPoint c, int headX, int headY) {
    g.Body[0] = a;
    g.Body[1] = b;
    g.Body[2] = c;
    dx = headX;
    dy = headY;
  };
  switch (shape) {
    case atDownRight: set({n, n}, {n, B}, {R, B}, 1, 0); break;
    case atDownLeft: set({R, n}, {R, B}, {n, B}, -1, 0); break;
    case atUpRight: set({n, B}, {n, n}, {R, n}, 1, 0); break;
    case atUpLeft: set({R, B}, {R, n}, {n, n}, -1, 0); break;
    case atRightDown: set({n, n}, {R, n}, {R, B}, 0, 1); break;
    case atLeftDown: set({R, n}, {n, n}, {n, B}, 0, 1); break;
    case atRightUp: set({n, B}, {R, B}, {R, n}, 0, -1); break;
    case atLeftUp: set({R, B}, {n, B}, {n, n}, 0, -1); break;
    // For the diagonals the last two points coincide, so the second segment has no length.
    case atTopLeftBottomRight: set({n, n}, {R, B}, {R, B}, 1, 1); break;
    case atBottomRightTopLeft: set({R, B}, {n, n}, {n, n}, -1, -1); break;
    case atTopRightBottomLeft: set({R, n}, {n, B}, {n, B}, -1, 1); break;
    case atBottomLeftTopRight: set({n, B}, {R, n}, {R, n}, 1, -1); break;
  }
  g.Tip = g.Body[2] + QPoint(dx * arrowSize, dy * arrowSize);
  g.Head = HeadPolygon(g.Body[2], g.Tip, arrowSize, arrowWidth);
  return g;
}

QPolygon TCustomArrow::HeadPolygon(QPoint from, QPoint tip, int size, int width) {
  const double vx = from.x() - tip.x();
  const double vy = from.y() - tip.y();
  const double length = std::hypot(vx, vy);
  // Without a direction the division below would be by zero. An arrow size of 0 leads here,
  // because Geometry then puts the tip on the line's end.
  if (length == 0) return QPolygon({tip, tip, tip});
  const double ux = vx / length, uy = vy / length;
  const double baseX = tip.x() + ux * size, baseY = tip.y() + uy * size;
  // At right angles to the line, on both sides of it.
  const double nx = -uy, ny = ux;
  const QPoint left(static_cast<int>(std::lround(baseX + nx * width)), static_cast<int>(std::lround(baseY + ny * width)));
  const QPoint right(static_cast<int>(std::lround(baseX - nx * width)), static_cast<int>(std::lround(baseY - ny * width)));
  return QPolygon({tip, left, right});
}

void TCustomArrow::SetPen(const QPen& pen) {
  FPen = pen;
  StyleChanged();
}

void TCustomArrow::SetBrush(const QBrush& brush) {
  FBrush = brush;
  StyleChanged();
}

void TCustomArrow::SeTArrow(TArrowType shape) {
  if (shape == FShape) return;
  FShape = shape;
  update();
}

void TCustomArrow::SetArrowSize(int size) {
  FArrowSize = size;
  update();
}

void TCustomArrow::SetArrowWidth(int width) {
  FArrowWidth = width;
  update();
}

void TCustomArrow::StyleChanged() { update(); }

// Mind the order: toY comes before toX, and width before size, while HeadPolygon takes size first.
void TCustomArrow::DrawArrow(QPainter& painter, int fromX, int fromY, int width, int size, int toY, int toX) {
  painter.drawLine(fromX, fromY, toX, toY);
  painter.setBrush(FBrush);
  painter.drawPolygon(HeadPolygon({fromX, fromY}, {toX, toY}, size, width));
}

void TCustomArrow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(FPen);
  painter.setBrush(Qt::NoBrush);
  const TGeometry g = Geometry(FShape, width(), height(), FPen.width(), FArrowSize, FArrowWidth);
  painter.drawPolyline(g.Body, 3);
  DrawArrow(painter, g.Body[2].x(), g.Body[2].y(), FArrowWidth, FArrowSize, g.Tip.y(), g.Tip.x());
}

}  // namespace plexor
