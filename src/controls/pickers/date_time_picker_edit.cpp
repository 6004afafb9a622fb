/*
 * Extends Qt's date-time editor with a parse handler for text it cannot read and with signals for
 * the calendar opening and closing. Qt asks validate while the user types and fixup when
 * unacceptable text has to be settled. Both find the handler through Handler(), and without one
 * Qt's own behaviour stands.
 */
#include "controls/pickers/date_time_picker_edit.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QLocale>

namespace plexor {

TDateTimePickerEdit::TDateTimePickerEdit(QMetaType::Type type, QWidget* parent)
    : QDateTimeEdit(type == QMetaType::QDate ? QVariant(QDate::currentDate()) : QVariant(QTime::currentTime()), type,
                    parent) {
  if (type == QMetaType::QDate) {
    setCalendarPopup(true);
    // The pop-up must be enabled first: without it calendarWidget() returns null and nothing is
    // watched.
    WatchCalendar();
  } else {
    setDisplayFormat(QLocale().timeFormat(QLocale::ShortFormat));
  }
}

const TDTParseInputEvent* TDateTimePickerEdit::Handler() const {
  const TDTParseInputEvent* handler = ParseHandler ? ParseHandler() : nullptr;
  return handler && *handler ? handler : nullptr;
}

QValidator::State TDateTimePickerEdit::validate(QString& input, int& pos) const {
  const QValidator::State state = QDateTimeEdit::validate(input, pos);
  // Qt refuses a keystroke that makes the text Invalid, so the text counts as Intermediate until
  // fixup can pass it on.
  if (state == QValidator::Invalid && Handler()) return QValidator::Intermediate;
  return state;
}

void TDateTimePickerEdit::fixup(QString& input) const {
  if (const TDTParseInputEvent* handler = Handler()) {
    int pos = 0;
    // validate may change its argument; the copy keeps the typed text intact for the handler.
    QString copy = input;
    if (QDateTimeEdit::validate(copy, pos) != QValidator::Acceptable) {
      QDateTime moment = dateTime();
      bool allow = false;
      (*handler)(const_cast<TDateTimePickerEdit*>(this), input, moment, allow);
      // Unless the handler allows the change, the text returns to the moment already held.
      input = textFromDateTime(allow ? moment : dateTime());
      return;
    }
  }
  QDateTimeEdit::fixup(input);
}

bool TDateTimePickerEdit::DroppedDown() const { return calendarPopup() && calendarWidget() && calendarWidget()->isVisible(); }

void TDateTimePickerEdit::WatchCalendar() {
  QCalendarWidget* calendar = calendarWidget();
  if (!calendar || calendar == watchedCalendar_) return;
  watchedCalendar_ = calendar;
  // The pop-up is the calendar's window; its showing and hiding are the drop-down and close-up.
  calendar->window()->installEventFilter(this);
}

bool TDateTimePickerEdit::eventFilter(QObject* watched, QEvent* event) {
  // Time pickers watch no calendar, so the pointer is tested before its window is asked for.
  if (watchedCalendar_ && watched == static_cast<QWidget*>(watchedCalendar_)->window()) {
    if (event->type() == QEvent::Show) Q_EMIT OnDropDown(this);
    if (event->type() == QEvent::Hide) Q_EMIT OnCloseUp(this);
  }
  return QDateTimeEdit::eventFilter(watched, event);
}

}  // namespace plexor
