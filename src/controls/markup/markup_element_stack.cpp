/*
 * Turns a small HTML-like markup into a flat list of styled text runs and passes layout, drawing
 * and hit testing on to them. HTMLToElements fills one stack with the runs and uses a second one
 * as the memory of styles to return to, so the same container serves both roles. Arranging has to
 * come before drawing, GetElementAtPoint and TextBottom, because the fragments get their Bounds
 * there.
 */
#include "controls/markup/markup_element_stack.h"

#include <QPainter>
#include <QWidget>

#include "controls/markup/color_map.h"

namespace plexor {

// An index outside 0 to Count() - 1 gives null. The stack keeps ownership of the element it
// returns.
TMarkupElement* TMarkupElementStack::GetItems(int index) const {
  return index >= 0 && index < Count() ? items_[index].get() : nullptr;
}

std::unique_ptr<TMarkupElement> TMarkupElementStack::Pop() {
  if (items_.empty()) return nullptr;
  // Ownership moves out before pop_back, which would otherwise destroy the element.
  std::unique_ptr<TMarkupElement> last = std::move(items_.back());
  items_.pop_back();
  return last;
}

// On an empty stack the four outputs keep their values, so a closing tag without its opening tag
// does not reset the parser's font.
bool TMarkupElementStack::Pop(QString& fontName, int& size, TColor& color, TFontStyles& style) {
  std::unique_ptr<TMarkupElement> saved = Pop();
  if (!saved) return false;
  fontName = saved->FontName;
  size = saved->FontSize;
  color = saved->FontColor;
  style = saved->FontStyle;
  return true;
}

void TMarkupElementStack::Push(std::unique_ptr<TMarkupElement> element) { items_.push_back(std::move(element)); }

TMarkupElement* TMarkupElementStack::Push(const QString& text, const QString& fontName, int breakBefore,
                                          TColor color, const TFontStyles& style, int size) {
  auto element = std::make_unique<TMarkupElement>();
  element->SetText(text);
  element->FontName = fontName;
  element->BreakBefore = breakBefore;
  element->FontColor = color;
  element->FontStyle = style;
  element->FontSize = size;
  items_.push_back(std::move(element));
  // The pointer survives later pushes, since the vector moves only the owning pointers. It dangles
  // once the element is popped and freed or the stack is cleared.
  return items_.back().get();
}

void TMarkupElementStack::SetDimenions(QPaintDevice* device) {
  for (const auto& element : items_) element->SetDimensions(device);
}

void TMarkupElementStack::ClearText() {
  for (const auto& element : items_) element->ClearText();
}

void TMarkupElementStack::ArrangeText(QPaintDevice* device, const TLayoutRect& rect) {
  // One point goes by reference through all the elements, so each can carry on where the one
  // before it stopped.
  QPoint point(rect.Left, rect.Top);
  for (const auto& element : items_) element->ArrangeText(device, point, rect);
}

void TMarkupElementStack::RenderText(const QWidget* control, QPainter& painter) const {
  painter.fillRect(control->rect(), painter.brush());
  for (const auto& element : items_) element->RenderText(painter);
}

// Where bounds overlap, the element that comes first in the text wins.
TMarkupElement* TMarkupElementStack::GetElementAtPoint(const QPoint& point) const {
  for (const auto& element : items_)
    if (element->IsPointWithin(point)) return element.get();
  return nullptr;
}

// QRect::bottom() is the last row inside the rectangle, hence the + 1: a fragment with top 10 and
// height 15 has bottom() 24 and ends at 25. Without fragments the result is 0.
int TMarkupElementStack::TextBottom() const {
  int bottom = 0;
  for (const auto& element : items_)
    for (const auto& fragment : element->Fragments) bottom = std::max(bottom, fragment->Bounds.bottom() + 1);
  return bottom;
}

namespace {

struct TStyle {
  QString FontName = QStringLiteral("arial");
  int Size = 12;
  TColor Color = 0;
  TFontStyles Style;
};

// Reads name=value pairs; a value may be quoted with double or single quotes.
void ApplyAttributes(QString attributes, TStyle& style) {
  // Each pass cuts one pair off the front of attributes, and the loop ends when only blanks are
  // left or no equals sign follows.
  while (!attributes.trimmed().isEmpty()) {
    const int equals = static_cast<int>(attributes.indexOf(QLatin1Char('=')));
    if (equals < 0) return;
    const QString name = attributes.left(equals).trimmed();
    QString rest = attributes.mid(equals + 1);
    int start = 0;
    while (start < rest.size() && rest.at(start) == QLatin1Char(' ')) ++start;
    rest.remove(0, start);
    QString value;
    if (rest.startsWith(QLatin1Char('"')) || rest.startsWith(QLatin1Char('\''))) {
      // The closing quote must be the same character as the opening one, so the value may hold
      // blanks and the other kind of quote. From "Times New Roman" size=14 this takes the quoted
      // name and leaves the size pair for the next pass. Without a closing quote the whole
      // remainder is the value.
      const int close = static_cast<int>(rest.indexOf(rest.at(0), 1));
      value = close < 0 ? rest : rest.left(close + 1);
      attributes = close < 0 ? QString() : rest.mid(close + 1);
    } else {
      const int space = static_cast<int>(rest.indexOf(QLatin1Char(' ')));
      value = space < 0 ? rest : rest.left(space);
      attributes = space < 0 ? QString() : rest.mid(space + 1);
    }
    value = value.trimmed();
    if (value.size() >= 1 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
      value.remove(0, 1);
    if (!value.isEmpty() && (value.endsWith(QLatin1Char('"')) || value.endsWith(QLatin1Char('\''))))
      value.chop(1);
    value = value.trimmed();
    if (name.compare(QLatin1String("face"), Qt::CaseInsensitive) == 0) {
      style.FontName = value;
    } else if (name.compare(QLatin1String("size"), Qt::CaseInsensitive) == 0) {
      bool ok = false;
      const int size = value.toInt(&ok);
      // A value that is not a whole number, such as 12pt, leaves the size as it was.
      if (ok) style.Size = size;
    } else if (name.compare(QLatin1String("color"), Qt::CaseInsensitive) == 0) {
      TColor color = 0;
      if (TColorMap::Instance().NameToColor(value, color)) style.Color = color;
    }
  }
}

}  // namespace

// For a<b>b</b>c the loop pushes "a" plain, saves the plain style, pushes "b" bold, restores the
// saved style and pushes "c" plain.
void HTMLToElements(TMarkupElementStack& elements, TMarkupElementStack& styles, const QString& text) {
  elements.Clear();
  styles.Clear();
  TStyle current;
  // A break tag makes no element; it waits here for the next text. Breaks do not add up, the last
  // tag before the text decides: <br><p> gives 2.
  int pendingBreak = 0;
  int pos = 0;
  auto saveStyle = [&] { styles.Push(QString(), current.FontName, 0, current.Color, current.Style, current.Size); };
  auto restoreStyle = [&] { styles.Pop(current.FontName, current.Size, current.Color, current.Style); };
  while (true) {
    const int open = static_cast<int>(text.indexOf(QLatin1Char('<'), pos));
    const int close = open < 0 ? -1 : static_cast<int>(text.indexOf(QLatin1Char('>'), open + 1));
    if (open < 0 || close < 0) {
      // The rest, an unclosed "<" included, is text.
      elements.Push(text.mid(pos), current.FontName, pendingBreak, current.Color, current.Style, current.Size);
      return;
    }
    // Adjacent tags have no text between them, so no empty element is pushed and the pending break
    // lives on.
    if (open > pos) {
      elements.Push(text.mid(pos, open - pos), current.FontName, pendingBreak, current.Color, current.Style,
                    current.Size);
      pendingBreak = 0;
    }
    const QString tag = text.mid(open + 1, close - open - 1).trimmed();
    pos = close + 1;
    const int space = static_cast<int>(tag.indexOf(QLatin1Char(' ')));
    const QString name = (space < 0 ? tag : tag.left(space)).toLower();
    const QString attributes = space < 0 ? QString() : tag.mid(space + 1);
    if (name == QLatin1String("br")) {
      pendingBreak = 1;
    } else if (name == QLatin1String("p")) {
      pendingBreak = 2;
    } else if (name == QLatin1String("b") || name == QLatin1String("i") || name == QLatin1String("u")) {
      saveStyle();
      current.Style.Include(name == QLatin1String("b") ? fsBold : name == QLatin1String("i") ? fsItalic : fsUnderline);
    } else if (name == QLatin1String("/b") || name == QLatin1String("/i") || name == QLatin1String("/u")) {
      // This counts only when no style is saved; otherwise the restore replaces the whole style.
      current.Style.Exclude(name == QLatin1String("/b") ? fsBold : name == QLatin1String("/i") ? fsItalic : fsUnderline);
      restoreStyle();
    } else if (name == QLatin1String("font")) {
      saveStyle();
    } else if (name == QLatin1String("/font")) {
      restoreStyle();
    }
    // Runs after saveStyle, so that "</font>" brings back the style from before these attributes.
    ApplyAttributes(attributes, current);
  }
}

}  // namespace plexor
