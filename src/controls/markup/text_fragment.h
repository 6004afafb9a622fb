#pragma once
#include <QPoint>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

namespace plexor {

class TMarkupElement;

// The layout area of a markup text: Right is the width of the text area and the right margin
// lies at Left + Right.
struct TLayoutRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// The part of an element's text that lies on one line.
class TTextFragment {
 public:
  TTextFragment(TMarkupElement* element, const QString& text) : Text(text), Element(element) {}

  QString Text;
  TMarkupElement* Element;
  QRect Bounds;
  bool StartsNewLine = false;

  // Places the fragment at the point, on a new line first when it starts one, and moves the
  // point past it.
  void ArrangeText(QPaintDevice* device, QPoint& point, const TLayoutRect& rect);
  void RenderText(QPainter& painter) const;
  bool IsPointWithin(const QPoint& point) const { return Bounds.contains(point); }
};

}  // namespace plexor
