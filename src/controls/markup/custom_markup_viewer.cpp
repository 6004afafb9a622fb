/*
 * Shows wrapped markup in a widget that can scroll it vertically. Text passes through cleaning,
 * parsing, measuring and arranging, and each arranging also refreshes the scroll range. Elements
 * keep their positions in the whole text; FViewTop says how far the view has moved down it, and
 * both painting and hit testing convert by that offset. Painting fills an off-screen bitmap and
 * then copies it to the widget.
 */
#include "controls/markup/custom_markup_viewer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "controls/markup/custom_markup_label.h"

namespace plexor {

TCustomMarkupViewer::TCustomMarkupViewer(QWidget* parent) : QWidget(parent) {
  // Tells Qt not to clear the background first, so paintEvent has to cover the whole area beside
  // the scroll bar itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  resize(300, 275);
  CreateWnd();
  FollowParentColor();
}

// Makes the scroll bar match the style, and can be called again after the style changes.
void TCustomMarkupViewer::CreateWnd() {
  if (FScrollBars == ssHTMLVertical) {
    if (!FScrollBar) {
      FScrollBar = new QScrollBar(Qt::Vertical, this);
      FScrollBar->setRange(0, 0);
      connect(FScrollBar, &QScrollBar::valueChanged, this, &TCustomMarkupViewer::Scrollviewer);
    }
    FScrollBar->setGeometry(width() - FScrollBar->sizeHint().width(), 0, FScrollBar->sizeHint().width(), height());
    FScrollBar->show();
  } else if (FScrollBar) {
    // The QPointer turns null by itself here, so BarWidth gives 0 from now on and a later switch
    // back creates a new bar.
    delete FScrollBar;
  }
  FViewTop = 0;
  FViewBottom = height();
  FBitmap = QPixmap(std::max(width() - BarWidth(), 1), std::max(height(), 1));
}

int TCustomMarkupViewer::BarWidth() const { return FScrollBar ? FScrollBar->sizeHint().width() : 0; }

void TCustomMarkupViewer::SetScrollBars(THTMLScrollStyle style) {
  if (style == FScrollBars) return;
  FScrollBars = style;
  CreateWnd();
  // The bar takes width from the text, so showing or removing it changes where lines wrap.
  Arrange();
  update();
}

void TCustomMarkupViewer::SetText(const QString& text) {
  if (text == FText) return;
  FText = text;
  HTMLToElements(FElements, FStyles, PrepareMarkupText(text));
  FElements.SetDimenions(this);
  Arrange();
  update();
}

void TCustomMarkupViewer::SetBackColor(const QColor& color) {
  FParentColor = false;
  if (color == FBackColor) return;
  FBackColor = color;
  update();
}

void TCustomMarkupViewer::SetMarginLeft(int value) {
  if (value == FMarginLeft) return;
  FMarginLeft = value;
  Arrange();
  update();
}

void TCustomMarkupViewer::SetMarginRight(int value) {
  if (value == FMarginRight) return;
  FMarginRight = value;
  Arrange();
  update();
}

void TCustomMarkupViewer::SetMarginTop(int value) {
  if (value == FMarginTop) return;
  FMarginTop = value;
  Arrange();
  update();
}

void TCustomMarkupViewer::SetParentColor(bool value) {
  FParentColor = value;
  if (value) FollowParentColor();
}

void TCustomMarkupViewer::FollowParentColor() {
  if (!FParentColor) return;
  const QWidget* parent = parentWidget();
  const QColor color = (parent ? parent->palette() : palette()).color(QPalette::Window);
  if (color != FBackColor) {
    FBackColor = color;
    update();
  }
}

TLayoutRect TCustomMarkupViewer::RenderRect() const {
  // The bar's width is taken off before the margins: 300 wide with a bar of 16 and margins of 5
  // leaves lines of 274.
  const int clientWidth = width() - BarWidth();
  return {FMarginLeft, FMarginTop, clientWidth - FMarginLeft - FMarginRight, height() - FMarginTop};
}

void TCustomMarkupViewer::Arrange() {
  FElements.ArrangeText(this, RenderRect());
  UpdateRange();
}

void TCustomMarkupViewer::UpdateRange() {
  if (!FScrollBar) {
    FViewTop = 0;
    FViewBottom = height();
    return;
  }
  // The text scrolls by as much as it is higher than the view, with the top margin below it.
  const int total = FElements.TextBottom() + FMarginTop;
  // With text ending at 400, a margin of 5 and a height of 275, the range is 0 to 130 and a page
  // step 220. Text that fits gives a range of 0 to 0.
  FScrollBar->setRange(0, std::max(total - height(), 0));
  FScrollBar->setPageStep(std::max(height() * 8 / 10, 1));
  FScrollBar->setSingleStep(std::max(fontMetrics().height(), 1));
  // Read after setRange, which pulls the value back into the range when the text has become
  // shorter.
  FViewTop = FScrollBar->value();
  FViewBottom = FViewTop + height();
}

void TCustomMarkupViewer::Scrollviewer(int position) {
  FViewTop = position;
  FViewBottom = position + height();
  update();
}

QString TCustomMarkupViewer::GetTextAtPoint(const QPoint& point) const {
  // The point is relative to the widget, the elements to the whole text, so the scrolled distance
  // is added.
  const TMarkupElement* element = FElements.GetElementAtPoint(point + QPoint(0, FViewTop));
  return element ? element->GetText() : QString();
}

void TCustomMarkupViewer::paintEvent(QPaintEvent*) {
  const QSize size(std::max(width() - BarWidth(), 1), std::max(height(), 1));
  // The bitmap is kept between paints and remade when its size in device pixels differs: at a
  // ratio of 2, a 300 by 275 view needs 600 by 550.
  if (FBitmap.size() != size * devicePixelRatioF()) {
    FBitmap = QPixmap(size * devicePixelRatioF());
    FBitmap.setDevicePixelRatio(devicePixelRatioF());
  }
  {
    // This painter lives in its own block so that it has finished with the bitmap before the
    // bitmap is drawn.
    QPainter canvas(&FBitmap);
    canvas.fillRect(QRect(QPoint(0, 0), size), FBackColor);
    canvas.translate(0, -FViewTop);
    canvas.setBrush(Qt::NoBrush);
    for (int i = 0; i < FElements.Count(); ++i) FElements.GetItems(i)->RenderText(canvas);
  }
  QPainter painter(this);
  painter.drawPixmap(0, 0, FBitmap);
}

void TCustomMarkupViewer::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (FScrollBar)
    FScrollBar->setGeometry(width() - FScrollBar->sizeHint().width(), 0, FScrollBar->sizeHint().width(), height());
  Arrange();
}

void TCustomMarkupViewer::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange) FollowParentColor();
}

void TCustomMarkupViewer::wheelEvent(QWheelEvent* event) {
  // The wheel goes to the bar when there is something to scroll; otherwise the base class ignores
  // the event, which lets a parent scroll.
  if (FScrollBar && FScrollBar->maximum() > 0) {
    QCoreApplication::sendEvent(FScrollBar, event);
    return;
  }
  QWidget::wheelEvent(event);
}

}  // namespace plexor
