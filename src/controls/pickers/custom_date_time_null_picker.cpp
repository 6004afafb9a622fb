/*
 * Joins a check box, a label and two Qt editors into one value that may be absent. Values pass in
 * and out as TDateTime, a count of days whose fraction is the time of day, and four static helpers
 * convert them to and from Qt's types. FHasDateTime decides whether the getters read the editors
 * or return NullEquivalentDate, and SetHasDateTime keeps the child widgets in step with it. Resize
 * does the layout, and the event filter turns events of the children into the picker's own
 * signals.
 */
#include "controls/pickers/custom_date_time_null_picker.h"

#include <QCheckBox>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>

#include <cmath>

namespace plexor {

namespace {
// Day 0 of a TDateTime; 1 January 1900 is day 2.
const QDate kDayZero(1899, 12, 30);
}

TCustomDateTimeNullPicker::TCustomDateTimeNullPicker(QWidget* parent) : TCustomPanel(parent) {
  cbHasDate_ = new QCheckBox(this);
  cbHasDate_->setChecked(true);
  lblSpecify_ = new QLabel(tr("Specify Date"), this);
  lblSpecify_->hide();
  dtpDate_ = new TDateTimePickerEdit(QMetaType::QDate, this);
  dtpTime_ = new TDateTimePickerEdit(QMetaType::QTime, this);
  for (TDateTimePickerEdit* picker : {dtpDate_, dtpTime_}) {
    // Keeps dates from going below day zero, while still letting SetDateTime put a cleared editor
    // on day zero itself.
    picker->setMinimumDate(kDayZero);
    // Hands out the address of OnUserInput at each call, so a handler assigned later is still
    // found.
    picker->ParseHandler = [this] { return &OnUserInput; };
    // dateTimeChanged also fires when code changes an editor's value, so the setters can emit
    // OnChange too.
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, [this, picker] { OnEncapsChange(picker); });
    WatchEvents(picker);
    // Mouse events over the text go to the line edit inside the editor, so it needs the filter as
    // well.
    for (QLineEdit* edit : picker->findChildren<QLineEdit*>()) WatchEvents(edit);
  }
  SetDateFormat(dfShort);
  connect(dtpDate_, &TDateTimePickerEdit::OnDropDown, this, [this] { Q_EMIT OnDropDown(this); });
  connect(dtpDate_, &TDateTimePickerEdit::OnCloseUp, this, [this] { Q_EMIT OnCloseUp(this); });
  // clicked, unlike toggled, is not emitted by setChecked, so SetHasDateTime can set the box
  // without coming back here.
  connect(cbHasDate_, &QCheckBox::clicked, this, [this] { OnEncapsChange(cbHasDate_); });
  lblSpecify_->installEventFilter(this);
  WatchEvents(cbHasDate_);
  resize(270, 25);
}

TCustomDateTimeNullPicker::~TCustomDateTimeNullPicker() = default;

TDateTime TCustomDateTimeNullPicker::DateOf(const QDate& date) {
  return date.isValid() ? static_cast<TDateTime>(kDayZero.daysTo(date)) : 0.0;
}

TDateTime TCustomDateTimeNullPicker::TimeOf(const QTime& time) {
  // A day has 86400000 milliseconds: 06:00 is 21600000 of them and gives 0.25.
  return time.isValid() ? time.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

QDate TCustomDateTimeNullPicker::ToDate(TDateTime value) {
  // Truncates towards zero, and ToTime takes the fraction without its sign: -1.25 is 29 December
  // 1899 at 06:00.
  return kDayZero.addDays(static_cast<qint64>(std::trunc(value)));
}

QTime TCustomDateTimeNullPicker::ToTime(TDateTime value) {
  const double fraction = std::fabs(value - std::trunc(value));
  const int msecs = static_cast<int>(std::llround(fraction * 86400000.0));
  // A fraction just under 1 can round up to 86400000, which is no valid time; the cap keeps it at
  // the last millisecond of the day.
  return QTime::fromMSecsSinceStartOfDay(std::min(msecs, 86399999));
}

TDateTime TCustomDateTimeNullPicker::GetDateTime() const {
  if (!FHasDateTime) return NullEquivalentDate;
  const TDateTime date = DateOnly(DateOf(dtpDate_->date()));
  const TDateTime time = TimeOnly(TimeOf(dtpTime_->time()));
  switch (FKind) {
    case dtkDateOnly:
      return date;
    case dtkTimeOnly:
      return time;
    case dtkDateTime:
      // Whole days plus a fraction: day 2 at 06:00 is 2.25.
      return date + time;
  }
  return NullEquivalentDate;
}

void TCustomDateTimeNullPicker::SetDateTime(TDateTime value) {
  SetHasDateTime(!DateIsNull(value, FKind));
  // Zero puts both editors on day zero and midnight and means no value for every kind, whatever
  // DateIsNull answered above.
  if (value == 0.0) {
    dtpDate_->setDate(ToDate(0));
    dtpTime_->setTime(ToTime(0));
    SetHasDateTime(false);
    return;
  }
  // A value under 1 has no day part, so the date editor goes to day zero.
  dtpDate_->setDate(value < 1.0 ? ToDate(0) : ToDate(DateOnly(value)));
  dtpTime_->setTime(TimeOnly(value) == 0.0 ? ToTime(0) : ToTime(TimeOnly(value)));
}

void TCustomDateTimeNullPicker::SetHasDateTime(bool value) {
  // Also ends the recursion when the SetDateTime call below comes back with the same value.
  if (value == FHasDateTime) return;
  FHasDateTime = value;
  cbHasDate_->setChecked(value);
  // Switching on with nothing usable in the editors fills in the current moment. FHasDateTime must
  // already be true here, or GetDateTime would return NullEquivalentDate whatever the editors
  // hold.
  if (value && DateIsNull(GetDateTime(), FKind)) SetDateTime(Now());
  dtpDate_->setVisible(value);
  dtpTime_->setVisible(value);
  // Set before Resize, which starts the editors to the right of the label unless it is hidden.
  // Resize also hides the editor that the kind does not use.
  lblSpecify_->setVisible(!value);
  Resize();
}

TDateTime TCustomDateTimeNullPicker::GetDate() const {
  if (FHasDateTime && (FKind == dtkDateOnly || FKind == dtkDateTime)) return DateOnly(DateOf(dtpDate_->date()));
  return NullEquivalentDate;
}

void TCustomDateTimeNullPicker::SetDate(TDateTime value) {
  // The editor is set before the flag: turning the flag on first could find a null value and fill
  // in the current moment.
  dtpDate_->setDate(ToDate(DateOnly(value)));
  SetHasDateTime(!DateIsNull(value, FKind));
}

TDateTime TCustomDateTimeNullPicker::GetTime() const {
  if (FHasDateTime && (FKind == dtkTimeOnly || FKind == dtkDateTime)) return TimeOnly(TimeOf(dtpTime_->time()));
  return NullEquivalentDate;
}

void TCustomDateTimeNullPicker::SetTime(TDateTime value) {
  // Set before the flag, as in SetDate.
  dtpTime_->setTime(ToTime(TimeOnly(value)));
  SetHasDateTime(!DateIsNull(value, FKind));
}

void TCustomDateTimeNullPicker::SetDateFormat(TDTDateFormat format) {
  dateFormat_ = format;
  // The time picker keeps its time format: a date format only means something to dates.
  dtpDate_->setDisplayFormat(QLocale().dateFormat(format == dfLong ? QLocale::LongFormat : QLocale::ShortFormat));
}

TDateTime TCustomDateTimeNullPicker::GetMaxDate() const { return DateOf(dtpDate_->maximumDate()); }
// Qt pulls a date beyond the new limit back to it, which can emit OnChange.
void TCustomDateTimeNullPicker::SetMaxDate(TDateTime value) { dtpDate_->setMaximumDate(ToDate(DateOnly(value))); }
TDateTime TCustomDateTimeNullPicker::GetMinDate() const { return DateOf(dtpDate_->minimumDate()); }
void TCustomDateTimeNullPicker::SetMinDate(TDateTime value) { dtpDate_->setMinimumDate(ToDate(DateOnly(value))); }

bool TCustomDateTimeNullPicker::GetDroppedDown() const { return dtpDate_->DroppedDown(); }

QString TCustomDateTimeNullPicker::GetCaption() const { return lblSpecify_->text(); }

void TCustomDateTimeNullPicker::SetCaption(const QString& caption) {
  lblSpecify_->setText(caption);
  Resize();
}

void TCustomDateTimeNullPicker::SetKind(TdtKind kind) {
  // Both editors keep their contents; the kind only decides which of them is shown and read.
  FKind = kind;
  Resize();
}

void TCustomDateTimeNullPicker::SetHideCheckbox(bool value) {
  FHideCheckbox = value;
  cbHasDate_->setVisible(!value);
  Resize();
}

void TCustomDateTimeNullPicker::SetEnabled(bool value) {
  setEnabled(value);
  lblSpecify_->setEnabled(value);
}

QColor TCustomDateTimeNullPicker::GetColor() const { return palette().color(QPalette::Window); }

void TCustomDateTimeNullPicker::SetColor(const QColor& color) {
  colorSet_ = true;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  // A child widget does not paint its Window colour unless this is on.
  setAutoFillBackground(true);
  QPalette box = cbHasDate_->palette();
  box.setColor(QPalette::Window, color);
  cbHasDate_->setPalette(box);
}

void TCustomDateTimeNullPicker::Loaded() {
  TCustomPanel::Loaded();
  Resize();
}

// Qt has already toggled the box when clicked arrives, so isChecked() is the state the user asked
// for.
void TCustomDateTimeNullPicker::CheckboxClick() { SetHasDateTime(cbHasDate_->isChecked()); }

void TCustomDateTimeNullPicker::OnEncapsChange(QObject* sender) {
  // Comes before the signal, so that OnChange handlers read the new state.
  if (sender == cbHasDate_) CheckboxClick();
  Q_EMIT OnChange(sender);
}

void TCustomDateTimeNullPicker::WatchEvents(QWidget* control) { control->installEventFilter(this); }

bool TCustomDateTimeNullPicker::eventFilter(QObject* watched, QEvent* event) {
  // Events of the inner controls are the picker's own, with the inner control as sender;
  // the line edit inside a picker speaks for its picker.
  QObject* sender = watched;
  if (qobject_cast<QLineEdit*>(watched) && watched->parent() && watched->parent()->parent() == this)
    sender = watched->parent();
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      if (watched == lblSpecify_)
        Q_EMIT OnChange(lblSpecify_);
      else if (sender != cbHasDate_)
        Q_EMIT OnClick(sender);
      break;
    case QEvent::MouseButtonDblClick:
      Q_EMIT OnDblClick(sender);
      break;
    case QEvent::FocusIn:
      // Focus events of an inner line edit are skipped, so that only the control itself reports
      // entering and leaving.
      if (sender == watched) Q_EMIT OnEnter(sender);
      break;
    case QEvent::FocusOut:
      if (sender == watched) Q_EMIT OnExit(sender);
      break;
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      Q_EMIT OnKeyDown(sender, key->key(), key->modifiers());
      // Keys without text, such as Shift or the arrows, give OnKeyDown alone.
      if (!key->text().isEmpty()) Q_EMIT OnKeyPress(sender, key->text());
      break;
    }
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      Q_EMIT OnKeyUp(sender, key->key(), key->modifiers());
      break;
    }
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      bool accept = false;
      Q_EMIT OnDragOver(sender, drag->source(), drag->position().toPoint(), accept);
      if (accept) drag->acceptProposedAction();
      break;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      Q_EMIT OnDragDrop(sender, drop->source(), drop->position().toPoint());
      break;
    }
    default:
      break;
  }
  // Events are only observed here; the base class decides whether they are held back.
  return TCustomPanel::eventFilter(watched, event);
}

void TCustomDateTimeNullPicker::Resize() {
  // When this sets off a nested Resize, that one sees a width of 100 and goes no deeper.
  if (width() < 100) resize(100, height());
  const int clientWidth = width();
  const int clientHeight = height();
  const bool dateShown = FHasDateTime && (FKind == dtkDateOnly || FKind == dtkDateTime);
  const bool timeShown = FHasDateTime && (FKind == dtkTimeOnly || FKind == dtkDateTime);
  dtpDate_->setVisible(dateShown);
  dtpTime_->setVisible(timeShown);
  cbHasDate_->setGeometry(2, 2, 20, clientHeight - 4);
  // The hidden box goes to x -24 but keeps its y and height, from which the vertical middle is
  // taken below.
  if (FHideCheckbox) cbHasDate_->move(-cbHasDate_->width() - 4, cbHasDate_->y());
  const bool boxShown = !FHideCheckbox;
  int x = boxShown ? ToRightOf(cbHasDate_, 2) : 2;
  lblSpecify_->resize(QFontMetrics(font()).horizontalAdvance(lblSpecify_->text()) + 2, lblSpecify_->sizeHint().height());
  lblSpecify_->move(x, lblSpecify_->y());
  dtpDate_->resize(dtpDate_->width(), clientHeight - 2);
  dtpTime_->resize(dtpTime_->width(), clientHeight - 2);
  // isHidden() is asked because isVisible() is also false while the panel itself is not shown yet.
  if (!lblSpecify_->isHidden()) x = ToRightOf(lblSpecify_, 2);
  // The pickers fill the room from x to the right edge (the hidden check box takes none).
  const int room = clientWidth - x;
  switch (FKind) {
    case dtkDateOnly:
      dtpTime_->move(-dtpTime_->width() - 10, dtpTime_->y());
      dtpDate_->setGeometry(x, dtpDate_->y(), room, dtpDate_->height());
      break;
    case dtkTimeOnly:
      dtpDate_->move(-dtpDate_->width() - 10, dtpDate_->y());
      dtpTime_->setGeometry(x, dtpTime_->y(), room, dtpTime_->height());
      break;
    case dtkDateTime: {
      // Leaves 2 pixels between the editors: a room of 246 gives two halves of 122 and the gap.
      const int half = (room + 2) / 2 - 2;
      dtpDate_->setGeometry(x, dtpDate_->y(), half, dtpDate_->height());
      dtpTime_->setGeometry(ToRightOf(dtpDate_, 2), dtpTime_->y(), half, dtpTime_->height());
      break;
    }
  }
  // The label and pickers sit centred on the check box.
  const int middle = cbHasDate_->y() + cbHasDate_->height() / 2;
  // With a panel height of 25 the box has y 2 and height 21, so the middle is 12, and an editor 23
  // high gets y 1.
  for (QWidget* w : std::initializer_list<QWidget*>{lblSpecify_, dtpDate_, dtpTime_})
    w->move(w->x(), middle - w->height() / 2);
}

}  // namespace plexor
