#pragma once
#include <QBrush>
#include <QPen>
#include <QPolygon>
#include <QWidget>

namespace plexor {

// A connector arrow drawn inside the control's bounds: an elbow along two edges or a
// diagonal, ending in a filled triangular head.
class TCustomArrow : public QWidget {
  Q_OBJECT

 public:
  enum TArrowType {
    atDownRight,
    atDownLeft,
    atUpRight,
    atUpLeft,
    atRightDown,
    atLeftDown,
    atRightUp,
    atLeftUp,
    atTopLeftBottomRight,
    atBottomRightTopLeft,
    atTopRightBottomLeft,
    atBottomLeftTopRight
  };
  Q_ENUM(TArrowType)

  // Where the parts lie for a control of the given size.
  struct TGeometry {
    QPoint Body[3];
    QPoint Tip;
    QPolygon Head;
  };
  static TGeometry Geometry(TArrowType shape, int width, int height, int penWidth, int arrowSize, int arrowWidth);
  // The triangle with its apex at the tip, its base size back towards the start, reaching
  // width to either side of the line.
  static QPolygon HeadPolygon(QPoint from, QPoint tip, int size, int width);

  explicit TCustomArrow(QWidget* parent = nullptr);

  QPen Pen() const { return FPen; }
  void SetPen(const QPen& pen);
  QBrush Brush() const { return FBrush; }
  void SetBrush(const QBrush& brush);
  TArrowType Shape() const { return FShape; }
  void SeTArrow(TArrowType shape);
  int ArrowSize() const { return FArrowSize; }
  void SetArrowSize(int size);
  int ArrowWidth() const { return FArrowWidth; }
  void SetArrowWidth(int width);

  QSize sizeHint() const override { return {65, 65}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void StyleChanged();
  void DrawArrow(QPainter& painter, int fromX, int fromY, int width, int size, int toY, int toX);

 private:
  QPen FPen;
  QBrush FBrush;
  TArrowType FShape = atDownRight;
  int FArrowSize = 5;
  int FArrowWidth = 5;
};

using TArrowType = TCustomArrow::TArrowType;

}  // namespace plexor
