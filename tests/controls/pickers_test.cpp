// The yes/no picker's blank value and layout, and the nullable date-time picker.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "controls/pickers/vk_date_time_null_picker.h"
#include "controls/pickers/vk_yes_no_picker.h"
#include "focus_window.h"
#include "test_locale.h"

using namespace plexor;

namespace {

// Tests two pickers that can stand for no value at all: a yes/no choice that may be blank, and a
// date-time picker whose empty value is 0. Values are set from code, by mouse or by keyboard and
// then read back along with the child controls and their positions. Moment builds the expected
// values as one number, with days in the whole part and time of day in the fraction, so 10:30 adds
// 0.4375.
TDateTime Moment(int y, int m, int d, int h = 0, int mi = 0) {
  TDateTime date = 0, time = 0;
  TryEncodeDate(y, m, d, date);
  TryEncodeTime(h, mi, 0, 0, time);
  return date + time;
}

}  // namespace

class PickersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The picker tests run with one fixed locale rather than that of the machine.
  void initTestCase() { test::UseUsEnglishLocale(); }

  void yesNoValues() {
    TVkYesNoPicker picker;
    QVERIFY(picker.GetBlank());
    picker.SetBlank(true);
    // Leaving the blank state needs an answer, and Yes is the one taken. If No is already checked,
    // as further down, the same call changes nothing.
    picker.SetBlank(false);
    QVERIFY(picker.GetYesChecked() && !picker.GetNoChecked());
    picker.SetNoChecked(true);
    QVERIFY(!picker.GetYesChecked() && picker.GetHasValue());
    picker.SetBlank(false);
    QVERIFY(picker.GetNoChecked());
    picker.SetBlank(true);
    QVERIFY(!picker.GetHasValue());
  }

  void yesNoClicks() {
    TVkYesNoPicker picker;
    picker.resize(300, 25);
    picker.SetHasHelpButton(true);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy clicks(&picker, &TCustomYesNoPicker::OnClick);
    QSignalSpy help(&picker, &TCustomYesNoPicker::OnHelpClick);
    QTest::mouseClick(picker.NoButton(), Qt::LeftButton);
    QVERIFY(picker.GetNoChecked() && !picker.GetYesChecked());
    // Clicking the checked button keeps it checked.
    QTest::mouseClick(picker.NoButton(), Qt::LeftButton);
    QVERIFY(picker.GetNoChecked());
    // Both clicks are reported, although the second one did not change the value.
    QCOMPARE(clicks.size(), 2);
    // The signal names the picker as its sender, not the button inside it that was clicked.
    QCOMPARE(clicks.first().first().value<QObject*>(), &picker);
    QTest::mouseClick(picker.HelpButton(), Qt::LeftButton);
    QCOMPARE(help.size(), 1);
  }

  // Moving the focus must not answer the question. A blank picker puts it on Yes without checking
  // it, and otherwise it goes to the checked button. OnClick stays silent throughout, even when
  // code sets the value.
  void focusKeepsTheValue() {
    auto* picker = new TVkYesNoPicker;
    test::TFocusWindow window(picker);
    QSignalSpy clicks(picker, &TCustomYesNoPicker::OnClick);
    picker->SetFocus();
    QVERIFY(picker->YesButton()->hasFocus());
    QVERIFY(picker->GetBlank());
    picker->SetNoChecked(true);
    window.Leave();
    picker->SetFocus();
    QVERIFY(picker->NoButton()->hasFocus());
    QVERIFY(picker->GetNoChecked());
    QCOMPARE(clicks.size(), 0);
  }

  void yesNoLayout_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("atHalf");
    QTest::newRow("short caption") << 400 << "Go" << false;
    QTest::newRow("long caption") << 600 << "A caption much longer than fifty pixels" << false;
    QTest::newRow("too narrow") << 120 << "A caption much longer than fifty pixels" << true;
  }
  void yesNoLayout() {
    QFETCH(int, width);
    QFETCH(QString, caption);
    QFETCH(bool, atHalf);
    TVkYesNoPicker picker;
    picker.resize(width, 25);
    picker.SetCaption(caption);
    picker.SetHasUnderBevel(true);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // The caption starts 2 pixels in and has a gap of 2 behind it. Yes follows directly, but never
    // before 50, so the short "Go" gives 50 and a longer caption pushes the button right.
    const int captionEnd = 2 + picker.fontMetrics().horizontalAdvance(caption) + 2;
    const int yes = picker.YesButton()->x();
    if (atHalf)
      QCOMPARE(yes, width / 2);
    else
      QCOMPARE(yes, std::max(50, captionEnd));
    QCOMPARE(picker.NoButton()->x(), yes + picker.YesButton()->width() + 2);
    // The line is 2 pixels high and sits at the bottom: 25 - 2 = 23.
    QCOMPARE(picker.UnderBevel()->geometry(), QRect(0, 23, width, 2));
  }

  void nullPickerClearsAndRefills() {
    TVkDateTimeNullPicker picker;
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy changes(&picker, &TCustomDateTimeNullPicker::OnChange);
    // Zero stands for no value: the box is unticked and the label takes the place of the date
    // control.
    picker.SetDateTime(0);
    QVERIFY(!picker.CheckBox()->isChecked());
    QVERIFY(picker.SpecifyLabel()->isVisible());
    QCOMPARE(picker.SpecifyLabel()->text(), QString("Specify Date"));
    QVERIFY(!picker.DatePicker()->isVisible());
    QCOMPARE(picker.GetDateTime(), 0.0);
    QTest::mouseClick(picker.CheckBox(), Qt::LeftButton);
    QVERIFY(picker.HasDateTime());
    // Ticking the box fills the empty picker with today's date.
    QCOMPARE(picker.GetDate(), DateOnly(Now()));
    QVERIFY(picker.DatePicker()->isVisible() && !picker.SpecifyLabel()->isVisible());
    QVERIFY(!changes.isEmpty());
    // Here the sender passed along is the check box, not the picker.
    QCOMPARE(changes.last().first().value<QObject*>(), picker.CheckBox());
  }

  void nullPickerValues_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("set");
    QTest::addColumn<double>("expected");
    QTest::addColumn<bool>("hasValue");
    const TDateTime moment = Moment(2001, 9, 15, 10, 30);
    QTest::newRow("date and time") << int(dtkDateTime) << moment << moment << true;
    // The kind decides which part of the number survives: the date alone here, the fraction alone
    // in the next row.
    QTest::newRow("date only keeps the date") << int(dtkDateOnly) << moment << Moment(2001, 9, 15) << true;
    QTest::newRow("time only keeps the time") << int(dtkTimeOnly) << moment << TimeOnly(moment) << true;
    // Midnight has the fraction 0, which is also the empty value, so a picker for times only
    // cannot tell the two apart.
    QTest::newRow("midnight on time only") << int(dtkTimeOnly) << Moment(2001, 9, 15) << 0.0 << false;
    // A quarter of a day is 6:00 with no date in it, so nothing remains once the time is cut off.
    QTest::newRow("time on date only") << int(dtkDateOnly) << 0.25 << 0.0 << false;
  }
  void nullPickerValues() {
    QFETCH(int, kind);
    QFETCH(double, set);
    QFETCH(double, expected);
    QFETCH(bool, hasValue);
    TVkDateTimeNullPicker picker;
    // Set before the value, so that the value is cut to this kind.
    picker.SetKind(TdtKind(kind));
    picker.SetDateTime(set);
    QCOMPARE(picker.HasDateTime(), hasValue);
    QCOMPARE(picker.GetDateTime(), expected);
  }

  void nullPickerLayout() {
    TVkDateTimeNullPicker picker;
    picker.resize(50, 25);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // The width does not go below 100, even when 50 is asked for.
    QCOMPARE(picker.width(), 100);
    picker.resize(300, 25);
    picker.SetKind(dtkDateTime);
    QTRY_VERIFY(picker.TimePicker()->isVisible());
    // The date control starts at 24 while the check box stands before it, and moves to 2 once the
    // box is hidden.
    QCOMPARE(picker.DatePicker()->x(), 24);
    QCOMPARE(picker.TimePicker()->x(), picker.DatePicker()->x() + picker.DatePicker()->width() + 2);
    QVERIFY(picker.TimePicker()->geometry().right() < 300);
    picker.SetHideCheckbox(true);
    // The hidden box is placed beyond the left edge.
    QVERIFY(picker.CheckBox()->x() < 0);
    QCOMPARE(picker.DatePicker()->x(), 2);
  }

  void userInputHandler() {
    auto* picker = new TVkDateTimeNullPicker;
    test::TFocusWindow window(picker);
    const TDateTime wanted = Moment(2030, 1, 2);
    // Gets text the date control cannot read by itself. The handler fills in the moment and sets
    // allow to accept it; for other text it leaves both as they came.
    picker->OnUserInput = [&](QObject*, const QString& text, QDateTime& moment, bool& allow) {
      if (text.trimmed() == QLatin1String("someday")) {
        moment = QDateTime(QDate(2030, 1, 2), QTime(0, 0));
        allow = true;
      }
    };
    QLineEdit* edit = picker->DatePicker()->findChild<QLineEdit*>();
    QVERIFY(edit);
    picker->DatePicker()->setFocus();
    // Selects the old date so that the typed word replaces it instead of being added to it.
    edit->selectAll();
    QTest::keyClicks(edit, "someday");
    // Enter finishes the input, after which the handler's date has to be the picker's value.
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(picker->GetDate(), wanted);
  }
};

QTEST_MAIN(PickersTest)
#include "pickers_test.moc"
