/*
 * Offers the arrow's pen, brush, shape and head sizes as Qt properties, with colour and width
 * accessors layered over the base class's pen and brush.
 */
#pragma once
#include "controls/arrow/custom_arrow.h"

namespace plexor {

// The published arrow. Pen and brush are also offered as their colours and the pen's width.
class TVkArrow : public TCustomArrow {
  Q_OBJECT
  Q_PROPERTY(QPen Pen READ Pen WRITE SetPen)
  Q_PROPERTY(QBrush Brush READ Brush WRITE SetBrush)
  Q_PROPERTY(QColor PenColor READ PenColor WRITE SetPenColor)
  Q_PROPERTY(int PenWidth READ PenWidth WRITE SetPenWidth)
  Q_PROPERTY(QColor BrushColor READ BrushColor WRITE SetBrushColor)
  Q_PROPERTY(plexor::TCustomArrow::TArrowType Shape READ Shape WRITE SeTArrow)
  Q_PROPERTY(int ArrowSize READ ArrowSize WRITE SetArrowSize)
  Q_PROPERTY(int ArrowWidth READ ArrowWidth WRITE SetArrowWidth)

 public:
  explicit TVkArrow(QWidget* parent = nullptr);

  // Read from the pen itself, as the class keeps no colour or width of its own; a change made
  // through SetPen therefore shows here at once.
  QColor PenColor() const { return Pen().color(); }
  void SetPenColor(const QColor& color);
  int PenWidth() const { return Pen().width(); }
  void SetPenWidth(int width);
  QColor BrushColor() const { return Brush().color(); }
  void SetBrushColor(const QColor& color);
};

}  // namespace plexor
