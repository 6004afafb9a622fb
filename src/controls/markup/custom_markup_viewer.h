/*
 * Declares a markup view that holds its text twice, as given and as arranged elements, together
 * with the scroll state and the bitmap it paints through. Setters that affect the layout arrange
 * the elements again, so Elements and RenderRect reflect the current size, margins and scroll bar.
 * Text changes go through SetText to keep both forms in step.
 */
#pragma once
#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "controls/markup/markup_element_stack.h"


namespace plexor {

// A windowed markup view that draws through an off-screen bitmap and may scroll its text
// with a vertical scroll bar.
class TCustomMarkupViewer : public QWidget {
  Q_OBJECT

 public:
  enum THTMLScrollStyle { ssHTMLNone, ssHTMLVertical };
  Q_ENUM(THTMLScrollStyle)

  explicit TCustomMarkupViewer(QWidget* parent = nullptr);

  QString Text() const { return FText; }
  void SetText(const QString& text);
  QColor BackColor() const { return FBackColor; }
  // Also turns ParentColor off, even when the colour is the same as before.
  void SetBackColor(const QColor& color);
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);
  THTMLScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(THTMLScrollStyle style);

  TLayoutRect RenderRect() const;
  // The whole text of the element under the point of the view, or empty.
  QString GetTextAtPoint(const QPoint& point) const;
  // Null while the style is ssHTMLNone; the viewer owns the bar and deletes it when the style
  // changes back, so callers should not keep the pointer.
  QScrollBar* ScrollBar() const { return FScrollBar; }
  const TMarkupElementStack& Elements() const { return FElements; }

  QSize sizeHint() const override { return {300, 275}; }

 protected:
  void CreateWnd();
  void Scrollviewer(int position);
  void Arrange();
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  int BarWidth() const;
  void UpdateRange();
  void FollowParentColor();

  QString FText;
  QColor FBackColor = Qt::white;
  int FMarginLeft = 5;
  int FMarginRight = 5;
  int FMarginTop = 5;
  bool FParentColor = true;
  THTMLScrollStyle FScrollBars = ssHTMLNone;
  QPointer<QScrollBar> FScrollBar;
  QPixmap FBitmap;
  // Top and bottom of the visible part in the coordinates of the whole text; they differ by the
  // view's height.
  int FViewTop = 0;
  int FViewBottom = 0;
  TMarkupElementStack FElements;
  TMarkupElementStack FStyles;
};

}  // namespace plexor
