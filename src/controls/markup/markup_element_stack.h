#pragma once
#include <QPoint>

#include <memory>
#include <vector>

#include "controls/markup/markup_element.h"

class QWidget;

namespace plexor {

// An owning list of elements: the elements of a text, or the parser's stack of saved styles.
class TMarkupElementStack {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  void Clear() { items_.clear(); }
  TMarkupElement* GetItems(int index) const;
  TMarkupElement* Peek() const { return items_.empty() ? nullptr : items_.back().get(); }
  // The last element, or none.
  std::unique_ptr<TMarkupElement> Pop();
  // Restores the style saved by the last push and frees its element; false when empty.
  bool Pop(QString& fontName, int& size, TColor& color, TFontStyles& style);
  void Push(std::unique_ptr<TMarkupElement> element);
  TMarkupElement* Push(const QString& text, const QString& fontName, int breakBefore, TColor color,
                       const TFontStyles& style, int size);
  void SetDimenions(QPaintDevice* device);
  void ClearText();
  void ArrangeText(QPaintDevice* device, const TLayoutRect& rect);
  // Fills the control's client area with the painter's brush, then draws every element.
  void RenderText(const QWidget* control, QPainter& painter) const;
  TMarkupElement* GetElementAtPoint(const QPoint& point) const;
  // The lowest bottom edge of any fragment.
  int TextBottom() const;

 private:
  std::vector<std::unique_ptr<TMarkupElement>> items_;
};

// Parses the markup into elements, using styles as the stack of saved styles.
void HTMLToElements(TMarkupElementStack& elements, TMarkupElementStack& styles, const QString& text);

}  // namespace plexor
