/*
 * Keeps a memo to one line: KeyPress refuses line breaks, and Change cuts text of several lines
 * back to the first.
 */
#include "controls/edit/custom_single_line_memo.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <algorithm>

namespace plexor {

namespace {
constexpr int kMargin = 2;
}

TCustomSingleLineMemo::TCustomSingleLineMemo(QWidget* parent) : TCustomMemo(parent) {
  SetWantReturns(false);
  SetWordWrap(false);
  SetScrollBars(ssNone);
  document()->setDocumentMargin(kMargin);
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  resize(sizeHint());
}

QSize TCustomSingleLineMemo::sizeHint() const {
  // 121 by 21 pixels, or as high as one line of the font needs.
  const int line = QFontMetrics(document()->defaultFont()).lineSpacing();
  // A line spacing of 16 with a frame of 1 gives 16 + 4 + 2 + 1 = 23.
  return {121, std::max(21, line + 2 * kMargin + 2 * frameWidth() + 1)};
}

QSize TCustomSingleLineMemo::minimumSizeHint() const { return {16, sizeHint().height()}; }

void TCustomSingleLineMemo::KeyPress(QChar& key) {
  if (key.unicode() == 13 || key.unicode() == 10) {
    key = QChar();
    return;
  }
  TCustomMemo::KeyPress(key);
}

void TCustomSingleLineMemo::Change() {
  TCustomMemo::Change();
  // The cut changes the text and so calls Change again, which ends there with at most one line
  // left.
  if (LineCount() > 1) TruncateLines(1);
}

}  // namespace plexor
