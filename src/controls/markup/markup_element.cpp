/*
 * Holds a run of text in one font and colour, split into fragments that each stand on one line.
 * The fragments are the only store of the text: arranging joins them, clears them and cuts the
 * text anew for the given width. SetDimensions has to run before ArrangeText, which uses the line
 * height for breaks. Drawing and hit testing then simply go through the fragments.
 */
#include "controls/markup/markup_element.h"

#include <QPainter>

namespace plexor {

TTextFragment* TMarkupElement::GetFragment(int index) const {
  return index >= 0 && index < FragmentCount() ? Fragments[index].get() : nullptr;
}

QString TMarkupElement::GetText() const {
  QString text;
  for (const auto& fragment : Fragments) text += fragment->Text;
  return text;
}

void TMarkupElement::SetText(const QString& text) {
  ClearText();
  AddTextFragment(text);
}

TTextFragment* TMarkupElement::AddTextFragment(const QString& text) {
  Fragments.push_back(std::make_unique<TTextFragment>(this, text));
  return Fragments.back().get();
}

void TMarkupElement::ToFont(QFont& font) const {
  font.setFamily(FontName);
  // Qt accepts only point sizes above zero, so an unset size keeps the default font's.
  if (FontSize > 0) font.setPointSize(FontSize);
  font.setBold(FontStyle.Contains(fsBold));
  font.setItalic(FontStyle.Contains(fsItalic));
  font.setUnderline(FontStyle.Contains(fsUnderline));
}

QFont TMarkupElement::Font() const {
  QFont font;
  ToFont(font);
  return font;
}

QFontMetrics TMarkupElement::Metrics(QPaintDevice* device) const {
  return device ? QFontMetrics(Font(), device) : QFontMetrics(Font());
}

void TMarkupElement::SetDimensions(QPaintDevice* device) {
  const QFontMetrics metrics = Metrics(device);
  LineHeight = metrics.height();
  Ascent = metrics.ascent();
  TextWidth = metrics.horizontalAdvance(GetText());
}

void TMarkupElement::ArrangeText(QPaintDevice* device, QPoint& point, const TLayoutRect& rect) {
  if (BreakBefore > 0) {
    // Two breaks at a line height of 15 move the point 30 down and back to the left margin. The
    // point is the caller's, so the move carries on to what is arranged next.
    point.ry() += BreakBefore * LineHeight;
    point.rx() = rect.Left;
  }
  const QFontMetrics metrics = Metrics(device);
  QString text = GetText();
  ClearText();
  // The splitting works with its own column; the fragments are placed from the point after.
  int x = point.x();
  // Right holds the line's width, so with Left 5, Right 190 and x 45, the first line has 150 left.
  int room = rect.Right + rect.Left - x;
  bool newLine = false;
  // A line too narrow for even an "i" is not worth splitting, so the text stays in one piece.
  if (metrics.horizontalAdvance(QStringLiteral("i")) >= rect.Right) {
    AddTextFragment(text);
  } else {
    while (!text.isEmpty()) {
      const bool first = Fragments.empty();
      if (metrics.horizontalAdvance(text) <= room) {
        AddTextFragment(text)->StartsNewLine = newLine || !first;
        break;
      }
      int cut = 0;
      // Searches backwards for the last blank up to which the text fits. The blank stays with the
      // left part, so joining the fragments later gives back the same text.
      for (int i = static_cast<int>(text.size()); i > 0; --i)
        if (text.at(i - 1) == QLatin1Char(' ') && metrics.horizontalAdvance(text.left(i)) <= room) {
          cut = i;
          break;
        }
      if (cut > 0) {
        AddTextFragment(text.left(cut))->StartsNewLine = newLine || !first;
        text.remove(0, cut);
        room = rect.Right;
        newLine = false;
      } else if (x == rect.Left) {
        // A word longer than the line stands whole on its own line.
        int end = 0;
        while (end < text.size() && text.at(end) == QLatin1Char(' ')) ++end;
        while (end < text.size() && text.at(end) != QLatin1Char(' ')) ++end;
        // One blank after the word goes with it. At least one character is taken on each pass, so
        // the loop ends.
        if (end < text.size()) ++end;
        // After another fragment of this element it needs a line of its own too.
        AddTextFragment(text.left(end))->StartsNewLine = newLine || !first;
        text.remove(0, end);
        room = rect.Right;
        newLine = false;
      } else {
        // Nothing fits behind what already stands on this line, so the same text is tried again
        // with a full line; x now equals Left, so this branch is not taken twice.
        x = rect.Left;
        newLine = true;
        room = rect.Right;
      }
    }
  }
  for (const auto& fragment : Fragments) fragment->ArrangeText(device, point, rect);
}

void TMarkupElement::RenderText(QPainter& painter) const {
  painter.setFont(Font());
  // The packed colour has red in its lowest byte, so 0x0000FF draws in red.
  painter.setPen(QColor(FontColor & 0xFF, (FontColor >> 8) & 0xFF, (FontColor >> 16) & 0xFF));
  for (const auto& fragment : Fragments) fragment->RenderText(painter);
}

bool TMarkupElement::IsPointWithin(const QPoint& point) const {
  for (const auto& fragment : Fragments)
    if (fragment->IsPointWithin(point)) return true;
  return false;
}

}  // namespace plexor
