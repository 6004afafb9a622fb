/*
 * Shows or hides the vertical scroll bar as the text stops or starts fitting the view. Changes of
 * text, size, font or style, and showing the memo, post a queued OnAutoBarMessage, after dropping
 * any cached measurement they make stale. That message runs AutoBar, which compares heights and
 * switches the scroll style while keeping the selection.
 */
#include "controls/edit/custom_auto_v_scrollbar_memo.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QTextDocument>

namespace plexor {

TCustomAutoVScrollbarMemo::TCustomAutoVScrollbarMemo(QWidget* parent) : TCustomMemoEx(parent) {}

void TCustomAutoVScrollbarMemo::SetAutoVScrollbar(bool value) {
  if (value == FAutoVScrollbar) return;
  FAutoVScrollbar = value;
  PostAutoBarMessage();
}

void TCustomAutoVScrollbarMemo::PostAutoBarMessage() {
  // The flag folds a burst of changes into one check. A hidden memo posts nothing, since showEvent
  // asks again when it appears.
  if (!FAutoVScrollbar || !isVisible() || messagePosted_) return;
  messagePosted_ = true;
  QMetaObject::invokeMethod(this, "OnAutoBarMessage", Qt::QueuedConnection);
}

void TCustomAutoVScrollbarMemo::OnAutoBarMessage() {
  // Cleared before AutoBar runs, so that a resize caused by switching the bar can post a further
  // check.
  messagePosted_ = false;
  AutoBar();
}

int TCustomAutoVScrollbarMemo::LineHeight() const {
  // A value below 1 makes LinesFitOnScreen measure again next time instead of keeping it.
  if (!isVisible()) return -1;
  return QFontMetrics(document()->defaultFont()).lineSpacing();
}

int TCustomAutoVScrollbarMemo::WindowHeight() const {
  const int margins = static_cast<int>(2 * document()->documentMargin());
  return viewport()->height() - margins;
}

bool TCustomAutoVScrollbarMemo::LinesFitOnScreen() {
  if (LineHeightCache < 1) LineHeightCache = LineHeight();
  if (WindowHeightCache < 1) WindowHeightCache = WindowHeight();
  // The comparison is strict: with 15-pixel lines and a height of 60, three lines fit but four
  // count as too many.
  return LineCount() * LineHeightCache < WindowHeightCache;
}

void TCustomAutoVScrollbarMemo::AutoBar() {
  if (!FAutoVScrollbar || !isVisible() || Loading() || Destroying()) return;
  const TScrollStyle current = ScrollBars();
  TScrollStyle wanted = current;
  // Only the vertical half of the style changes; a horizontal bar is kept either way.
  if (LinesFitOnScreen()) {
    if (current == ssBoth) wanted = ssHorizontal;
    if (current == ssVertical) wanted = ssNone;
  } else {
    if (current == ssHorizontal) wanted = ssBoth;
    if (current == ssNone) wanted = ssVertical;
  }
  if (wanted == current) return;
  const int start = SelStart();
  const int length = SelLength();
  const bool caretAtStart = textCursor().position() == textCursor().selectionStart();
  SetScrollBars(wanted);
  // Showing or hiding the bar changes the viewport; the caret stays where it was.
  QTextCursor cursor = textCursor();
  // The anchor goes first and the caret follows with KeepAnchor, so a backward selection stays
  // backward: start 2 and length 3 with the caret in front give anchor 5 and caret 2.
  cursor.setPosition(caretAtStart ? start + length : start);
  cursor.setPosition(caretAtStart ? start : start + length, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void TCustomAutoVScrollbarMemo::Assign(const QObject* source) {
  TCustomMemoEx::Assign(source);
  if (const auto* memo = qobject_cast<const TCustomAutoVScrollbarMemo*>(source))
    SetAutoVScrollbar(memo->AutoVScrollbar());
}

void TCustomAutoVScrollbarMemo::Change() {
  TCustomMemoEx::Change();
  PostAutoBarMessage();
}

void TCustomAutoVScrollbarMemo::resizeEvent(QResizeEvent* event) {
  TCustomMemoEx::resizeEvent(event);
  WindowHeightCache = -1;
  PostAutoBarMessage();
}

void TCustomAutoVScrollbarMemo::changeEvent(QEvent* event) {
  TCustomMemoEx::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    LineHeightCache = -1;
    PostAutoBarMessage();
  } else if (event->type() == QEvent::StyleChange) {
    WindowHeightCache = -1;
    PostAutoBarMessage();
  }
}

void TCustomAutoVScrollbarMemo::showEvent(QShowEvent* event) {
  TCustomMemoEx::showEvent(event);
  // Shown for the first time, or again: the text may have changed while hidden.
  WindowHeightCache = -1;
  PostAutoBarMessage();
}

}  // namespace plexor
