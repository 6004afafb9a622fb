/*
 * Holds a memo to its line limit in two places: KeyPress refuses typed line breaks once the limit
 * is reached, and Change cuts the lines that pasting or code has added. The helpers for the
 * caret's line work on document blocks.
 */
#include "controls/edit/custom_memo_ex.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace plexor {

TCustomMemoEx::TCustomMemoEx(QWidget* parent) : TCustomMemo(parent) {}

int TCustomMemoEx::GetCurrentLine() const {
  return document()->findBlock(SelStart()).blockNumber();
}

void TCustomMemoEx::SetCurrentLine(int line) {
  line = std::max(std::min(line, LineCount() - 1), 0);
  const int current = GetCurrentLine();
  if (line == current) return;
  LineScroll(0, line - current);
  SetSelStart(CharOfLine(line));
}

int TCustomMemoEx::CharOfLine(int line) const {
  if (line < 0 || line >= document()->blockCount()) return -1;
  return document()->findBlockByNumber(line).position();
}

void TCustomMemoEx::LineScroll(int columns, int lines) {
  // The vertical bar of a plain-text edit counts lines; the horizontal one counts pixels.
  if (lines != 0) verticalScrollBar()->setValue(verticalScrollBar()->value() + lines);
  if (columns != 0)
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + columns * fontMetrics().averageCharWidth());
}

void TCustomMemoEx::Assign(const QObject* source) {
  TCustomMemo::Assign(source);
  if (const auto* memo = qobject_cast<const TCustomMemoEx*>(source)) FMaxLines = memo->MaxLines();
}

void TCustomMemoEx::KeyPress(QChar& key) {
  if (FMaxLines > 0 && LineCount() >= FMaxLines) {
    if (key.unicode() == 13 || key.unicode() == 10) key = QChar();
    if (GetCurrentLine() >= FMaxLines && key.unicode() != 8) key = QChar();
  }
  TCustomMemo::KeyPress(key);
}

void TCustomMemoEx::Change() {
  // Cutting the lines changes the text again; the handlers hear of the final text once.
  if (trimming_) return;
  if (FMaxLines > 0 && LineCount() > FMaxLines) {
    trimming_ = true;
    TruncateLines(FMaxLines);
    trimming_ = false;
  }
  TCustomMemo::Change();
}

}  // namespace plexor
