/*
 * Gives a plain-text edit the manner of a memo: lines, a character selection, and hooks for keys,
 * changes and focus. The line methods work on the document's text blocks and share LineCount's
 * rule that an empty last block is not a line. Typed keys pass from keyPressEvent through
 * KeyPress, where the character may be changed or dropped before it reaches the text. A change of
 * the text comes in by textChanged and leaves through Change, unless destruction has begun.
 */
#include "controls/edit/custom_memo.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace plexor {

TCustomMemo::TCustomMemo(QWidget* parent) : QPlainTextEdit(parent) {
  // A memo moves the focus on with Tab, as dialogs expect.
  setTabChangesFocus(true);
  // The member already says ssNone, but the edit's own policies start as needed, so the call is
  // required to switch both bars off.
  SetScrollBars(ssNone);
  connect(this, &QPlainTextEdit::textChanged, this, &TCustomMemo::TextChanged);
}

TCustomMemo::~TCustomMemo() { destroying_ = true; }

// Setting equal text is skipped, as setPlainText would reset the caret and the undo history and
// report a change.
void TCustomMemo::SetText(const QString& text) {
  if (text != toPlainText()) setPlainText(text);
}

QStringList TCustomMemo::Lines() const {
  QStringList lines;
  const int count = LineCount();
  for (int i = 0; i < count; ++i) lines << Line(i);
  return lines;
}

void TCustomMemo::SetLines(const QStringList& lines) { SetText(lines.join(QLatin1Char('\n'))); }

int TCustomMemo::LineCount() const {
  const QTextDocument* doc = document();
  int count = doc->blockCount();
  // For "a\nb\n" the document has three blocks and the count is 2; an empty document has one block
  // and counts 0.
  if (count > 0 && doc->lastBlock().text().isEmpty()) --count;
  return count;
}

QString TCustomMemo::Line(int index) const {
  if (index < 0 || index >= LineCount()) return QString();
  return document()->findBlockByNumber(index).text();
}

void TCustomMemo::DeleteLine(int index) {
  const int count = LineCount();
  if (index < 0 || index >= count) return;
  const QTextBlock block = document()->findBlockByNumber(index);
  QTextCursor cursor(document());
  if (index < count - 1) {
    cursor.setPosition(block.position());
    cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
  } else if (index > 0) {
    // The last line goes with the break in front of it, and with a final empty line if any.
    cursor.setPosition(block.position() - 1);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  } else {
    cursor.setPosition(0);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  }
  cursor.removeSelectedText();
}

void TCustomMemo::TruncateLines(int count) {
  const int lines = LineCount();
  if (lines <= count) return;
  if (count <= 0) {
    if (!toPlainText().isEmpty()) clear();
    return;
  }
  const QTextBlock keep = document()->findBlockByNumber(count - 1);
  QTextCursor cursor(document());
  // A block's length includes its separator, so one less stops before the break. Keeping 2 lines
  // of "a\nb\nc" cuts from 2 + 2 - 1 = 3 and leaves "a\nb".
  cursor.setPosition(keep.position() + keep.length() - 1);
  cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
}

void TCustomMemo::AddLine(const QString& line) {
  // Goes through the list rather than appending, so text that ends in a break gets no empty line
  // in between: "a\n" plus "b" gives "a\nb".
  QStringList lines = Lines();
  lines << line;
  SetLines(lines);
}

int TCustomMemo::SelStart() const { return textCursor().selectionStart(); }

int TCustomMemo::SelLength() const {
  const QTextCursor cursor = textCursor();
  return cursor.selectionEnd() - cursor.selectionStart();
}

void TCustomMemo::Select(int start, int length) {
  // characterCount includes the closing paragraph separator, which the caret cannot pass. With 5
  // characters, start 3 and length 10 select 3 to 5.
  const int size = document()->characterCount() - 1;
  start = std::clamp(start, 0, std::max(size, 0));
  const int end = std::clamp(start + std::max(length, 0), start, std::max(size, 0));
  QTextCursor cursor = textCursor();
  cursor.setPosition(start);
  cursor.setPosition(end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

void TCustomMemo::SetSelStart(int start) { Select(start, 0); }
void TCustomMemo::SetSelLength(int length) { Select(SelStart(), length); }

bool TCustomMemo::WordWrap() const { return lineWrapMode() != QPlainTextEdit::NoWrap; }

void TCustomMemo::SetWordWrap(bool on) {
  setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetScrollBars(TScrollStyle style) {
  scrollBars_ = style;
  const bool horizontal = style == ssHorizontal || style == ssBoth;
  const bool vertical = style == ssVertical || style == ssBoth;
  setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  QTextOption option = document()->defaultTextOption();
  option.setAlignment(alignment == taRightJustify ? Qt::AlignRight
                      : alignment == taCenter     ? Qt::AlignHCenter
                                                  : Qt::AlignLeft);
  document()->setDefaultTextOption(option);
  viewport()->update();
}

void TCustomMemo::Assign(const QObject* source) {
  const auto* memo = qobject_cast<const TCustomMemo*>(source);
  if (!memo || memo == this) return;
  SetWantReturns(memo->WantReturns());
  SetWordWrap(memo->WordWrap());
  SetScrollBars(memo->ScrollBars());
  SetAlignment(memo->Alignment());
  setReadOnly(memo->isReadOnly());
  // The text comes last, so that handlers of OnChange find the other properties already copied.
  SetText(memo->Text());
}

void TCustomMemo::Loaded() { loading_ = false; }

void TCustomMemo::KeyPress(QChar& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TCustomMemo::Change() { Q_EMIT OnChange(this); }

void TCustomMemo::DoEnter() { Q_EMIT OnEnter(this); }

void TCustomMemo::DoExit() { Q_EMIT OnExit(this); }

void TCustomMemo::TextChanged() {
  if (!destroying_) Change();
}

void TCustomMemo::keyPressEvent(QKeyEvent* event) {
  const bool control = event->modifiers().testFlag(Qt::ControlModifier);
  QChar key;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Ctrl with Enter types a line feed, which a memo takes even when Enter goes to the dialog.
      if (!control && !wantReturns_) {
        event->ignore();
        return;
      }
      key = QChar(control ? 10 : 13);
      break;
    case Qt::Key_Backspace:
      key = QChar(8);
      break;
    case Qt::Key_Escape:
      key = QChar(27);
      break;
    default:
      // Keys without text, such as the arrows, leave key null and go straight to the base below,
      // past KeyPress.
      if (!event->text().isEmpty()) key = event->text().at(0);
      break;
  }
  if (key.isNull()) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  const QChar typed = key;
  KeyPress(key);
  if (key.isNull()) {
    // A refused line break may still mean the dialog's default button.
    if (typed.unicode() == 13 || typed.unicode() == 10)
      event->ignore();
    else
      event->accept();
    return;
  }
  if (key.unicode() == 13 || key.unicode() == 10) {
    textCursor().insertText(QStringLiteral("\n"));
    ensureCursorVisible();
    event->accept();
  } else if (key == typed) {
    QPlainTextEdit::keyPressEvent(event);
  } else if (key.unicode() >= 32) {
    textCursor().insertText(QString(key));
    ensureCursorVisible();
    event->accept();
  } else {
    // A control character put in by KeyPress has no event of its own, so one is made for the base;
    // 8 acts as Backspace.
    QKeyEvent replaced(QEvent::KeyPress, key.unicode() == 8 ? Qt::Key_Backspace : Qt::Key_unknown,
                       event->modifiers(), QString(key));
    QPlainTextEdit::keyPressEvent(&replaced);
  }
}

void TCustomMemo::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  // A popup that closes hands the focus back, which is not a new entry, just as focusOutEvent
  // reports no exit for it.
  if (event->reason() != Qt::PopupFocusReason) DoEnter();
}

void TCustomMemo::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  // A context menu or a drag takes the focus only for a moment.
  if (event->reason() != Qt::PopupFocusReason) DoExit();
}

void TCustomMemo::showEvent(QShowEvent* event) {
  QPlainTextEdit::showEvent(event);
  if (loading_) Loaded();
}

}  // namespace plexor
