/*
 * Keeps a label's markup parsed and wrapped, ready for painting. New text is cleaned, parsed into
 * elements, measured and arranged; a changed margin or size only arranges the existing elements
 * again. Painting does no layout, so whatever affects the wrapping has to call Arrange first. The
 * back colour follows the parent's palette until a colour is set directly.
 */
#include "controls/markup/custom_markup_label.h"

#include <QEvent>
#include <QPainter>

namespace plexor {

// The "\r\n" pair is replaced before the single characters, so it becomes one blank and not two.
QString PrepareMarkupText(const QString& text) {
  QString result = text;
  // Line breaks in the markup come from br and p alone.
  result.replace(QLatin1String("\r\n"), QLatin1String(" "));
  result.replace(QLatin1Char('\n'), QLatin1Char(' '));
  result.replace(QLatin1Char('\r'), QLatin1Char(' '));
  int end = static_cast<int>(result.size());
  while (end > 0 && result.at(end - 1).isSpace()) --end;
  result.truncate(end);
  return result;
}

TCustomMarkupLabel::TCustomMarkupLabel(QWidget* parent) : QWidget(parent) {
  resize(200, 100);
  FollowParentColor();
}

void TCustomMarkupLabel::SetText(const QString& text) {
  if (text == FText) return;
  FText = text;
  HTMLToElements(FElements, FStyles, PrepareMarkupText(text));
  // Measuring precedes arranging because an element's breaks move down by its measured line
  // height.
  FElements.SetDimenions(this);
  Arrange();
  update();
}

void TCustomMarkupLabel::SetBackColor(const QColor& color) {
  // A colour of the label's own no longer follows the parent.
  FParentColor = false;
  if (color == FBackColor) return;
  FBackColor = color;
  update();
}

void TCustomMarkupLabel::SetMarginLeft(int value) {
  if (value == FMarginLeft) return;
  FMarginLeft = value;
  Arrange();
  update();
}

void TCustomMarkupLabel::SetMarginRight(int value) {
  if (value == FMarginRight) return;
  FMarginRight = value;
  Arrange();
  update();
}

void TCustomMarkupLabel::SetMarginTop(int value) {
  if (value == FMarginTop) return;
  FMarginTop = value;
  Arrange();
  update();
}

// Switching this off keeps the colour last taken over; switching it on fetches the parent's at
// once.
void TCustomMarkupLabel::SetParentColor(bool value) {
  FParentColor = value;
  if (value) FollowParentColor();
}

void TCustomMarkupLabel::FollowParentColor() {
  if (!FParentColor) return;
  const QWidget* parent = parentWidget();
  const QColor color = (parent ? parent->palette() : palette()).color(QPalette::Window);
  if (color != FBackColor) {
    FBackColor = color;
    update();
  }
}

TLayoutRect TCustomMarkupLabel::RenderRect() const {
  // The third value is the width of a line, not a right edge: a label 200 by 100 with margins of 5
  // gives 5, 5, 190, 95.
  return {FMarginLeft, FMarginTop, width() - FMarginLeft - FMarginRight, height() - FMarginTop};
}

void TCustomMarkupLabel::Arrange() { FElements.ArrangeText(this, RenderRect()); }

void TCustomMarkupLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setBrush(FBackColor);
  FElements.RenderText(this, painter);
}

void TCustomMarkupLabel::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Arrange();
}

void TCustomMarkupLabel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ParentChange || event->type() == QEvent::PaletteChange) FollowParentColor();
}

}  // namespace plexor
