#pragma once
#include <QColor>
#include <QWidget>

#include "controls/markup/markup_element_stack.h"

namespace plexor {

// A label that shows text with a little markup: b, i, u, font face, size and color, br and p,
// wrapped at the margins.
class TCustomMarkupLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TCustomMarkupLabel(QWidget* parent = nullptr);

  QString Text() const { return FText; }
  void SetText(const QString& text);
  QColor BackColor() const { return FBackColor; }
  void SetBackColor(const QColor& color);
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);

  TLayoutRect RenderRect() const;
  const TMarkupElementStack& Elements() const { return FElements; }

  QSize sizeHint() const override { return {200, 100}; }

 protected:
  void Arrange();
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FollowParentColor();

  QString FText;
  QColor FBackColor = Qt::white;
  int FMarginLeft = 5;
  int FMarginRight = 5;
  int FMarginTop = 5;
  bool FParentColor = true;
  TMarkupElementStack FElements;
  TMarkupElementStack FStyles;
};

// The text as the markup controls keep it: line breaks become blanks, trailing blanks go.
QString PrepareMarkupText(const QString& text);

}  // namespace plexor
