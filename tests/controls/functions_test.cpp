// The shared helper functions: numbers, money, dates, two-digit years, item states, layout.
#include <QLabel>
#include <QtTest>

#include "controls/component_functions.h"
#include "test_locale.h"

using namespace plexor;

// Tests the shared helpers mostly through tables, where a slot ending in _data supplies the rows
// for the slot of the same name. Some tables hold inputs and the slot calls the helper; others
// call the helper while the row is built and the slot merely compares two values. Either way the
// text helpers run after initTestCase() has set the locale, on which the expected separators,
// currency sign and date order rest. Date() and Time() build expected values and abort the run on
// an impossible one.
Q_DECLARE_METATYPE(plexor::TItemStates)

namespace {

TDateTime Date(int y, int m, int d) {
  TDateTime v = 0;
  if (!TryEncodeDate(y, m, d, v)) qFatal("bad test date");
  return v;
}

TDateTime Time(int h, int mi, int s = 0) {
  TDateTime v = 0;
  if (!TryEncodeTime(h, mi, s, 0, v)) qFatal("bad test time");
  return v;
}

}  // namespace

class FunctionsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // QtTest calls this before the first data slot, so helpers called while rows are being built
  // already see this locale.
  void initTestCase() { test::UseUsEnglishLocale(); }

  void makeYear4Digit_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("windowsill");
    QTest::addColumn<int>("expected");
    // The pivot opens a window of 100 years. With 1950 that is 1950 to 2049, so 5 cannot be 1905
    // and becomes 2005, while 75 stays in 1975 and 49 gives the last year, 2049.
    QTest::newRow("5 in 1950") << 5 << 1950 << 2005;
    QTest::newRow("75 in 1950") << 75 << 1950 << 1975;
    // A two-digit pivot counts from 1900, so 50 means 1950, and a year equal to the pivot falls at
    // the start of the window.
    QTest::newRow("50 with pivot 50") << 50 << 50 << 1950;
    QTest::newRow("100 counts as 0") << 100 << 1950 << 2000;
    QTest::newRow("four digits stay") << 2001 << 1950 << 2001;
    QTest::newRow("negative stays") << -3 << 1950 << -3;
    QTest::newRow("49 in 1950") << 49 << 1950 << 2049;
    QTest::newRow("pivot 100 is 1900") << 0 << 100 << 1900;
    // One below the pivot: 1970 lies before 1971, so the year moves on a century to 2070.
    QTest::newRow("70 with pivot 71") << 70 << 71 << 2070;
    QTest::newRow("71 with pivot 71") << 71 << 71 << 1971;
    QTest::newRow("negative pivot reads as 1900") << 5 << -5 << 1905;
  }
  void makeYear4Digit() {
    QFETCH(int, year);
    QFETCH(int, windowsill);
    QFETCH(int, expected);
    QCOMPARE(MakeYear4Digit(year, windowsill), expected);
  }

  void strToFloatDef_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("trailing point") << "12." << 12.0;
    // A lone minus counts as a number here and does not give the default; StrToCurrDef treats the
    // same text as no number. The comparison takes 0 and minus zero as equal.
    QTest::newRow("lone minus is minus zero") << "-" << 0.0;
    QTest::newRow("plain") << "3.14" << 3.14;
    QTest::newRow("group separators stripped") << "1,234.5" << 1234.5;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("letters only") << "abc" << 7.0;
    QTest::newRow("empty") << "" << 7.0;
    QTest::newRow("minus inside") << "1-2" << 7.0;
    QTest::newRow("two points") << "1.2.3" << 7.0;
  }
  void strToFloatDef() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    // The default is 7, so a row that expects 7.0 is text the helper must reject.
    QCOMPARE(static_cast<double>(StrToFloatDef(text, 7)), expected);
  }

  void strToCurrDef_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("scaled");
    QTest::newRow("money text") << "$1,234.5678" << 12345678LL;
    // Amounts are held as whole ten-thousandths, so the fifth decimal decides the rounding.
    // 1.23455 is 12345.5 units and goes to the even 12346; 1.23445 is 12344.5 and goes to the even
    // 12344. In 1.234451 the rest is above one half, so it rounds up to 12345.
    QTest::newRow("half to even, up") << "1.23455" << 12346LL;
    QTest::newRow("half to even, down") << "1.23445" << 12344LL;
    QTest::newRow("above half") << "1.234451" << 12345LL;
    QTest::newRow("negative") << "-0.5" << -5000LL;
    QTest::newRow("empty gives the default") << "" << 70000LL;
    QTest::newRow("lone minus gives the default") << "-" << 70000LL;
    // The text is a valid number, but its scaled value does not fit in 64 bits.
    QTest::newRow("beyond the range gives the default") << "99999999999999999999" << 70000LL;
  }
  void strToCurrDef() {
    QFETCH(QString, text);
    QFETCH(qlonglong, scaled);
    QCOMPARE(StrToCurrDef(text, Currency(7)).Scaled(), scaled);
  }

  void formatting_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    QTest::newRow("money") << FormatMoney(Currency::FromScaled(12345000)) << "$1,234.50";
    QTest::newRow("negative money") << FormatMoney(Currency::FromScaled(-15000)) << "($1.50)";
    QTest::newRow("accounting form reads negative") << MoneyToPlainText("($1,234.50)") << "-1234.50";
    QTest::newRow("plain money") << MoneyToPlainText("$1,234.50") << "1234.50";
    // 50 units are 0.005. Formatting rounds a half away from zero and gives 0.01, where the
    // half-to-even rule of StrToCurrDef would give 0.00.
    QTest::newRow("money rounds half away") << FormatMoney(Currency::FromScaled(50)) << "$0.01";
    QTest::newRow("float") << FloatToStr(3.14L) << "3.14";
    QTest::newRow("large float without exponent") << FloatToStr(1e20L) << "100000000000000000000";
    QTest::newRow("small float without exponent") << FloatToStr(1.5e-7L) << "0.00000015";
    QTest::newRow("minus zero") << FloatToStr(-0.0L) << "0";
    // -1.23456 is -12345.6 units, which is stored as -12346, so the text shows four decimals.
    QTest::newRow("currency plain text") << Currency::FromDouble(-1.23456).ToPlainString() << "-1.2346";
  }
  void formatting() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  void textTests_data() {
    QTest::addColumn<bool>("actual");
    QTest::addColumn<bool>("expected");
    QTest::newRow("YES is true") << StringToBoolean("YES") << true;
    QTest::newRow("t is true") << StringToBoolean("t") << true;
    QTest::newRow("1 is true") << StringToBoolean("1") << true;
    QTest::newRow("no is false") << StringToBoolean("no") << false;
    // The whole word has to match; beginning with an accepted letter such as t is not enough.
    QTest::newRow("truth is false") << StringToBoolean("truth") << false;
    QTest::newRow("integer") << StrIsInteger("-123") << true;
    QTest::newRow("empty is no integer") << StrIsInteger("") << false;
    QTest::newRow("decimal is no integer") << StrIsInteger("1.5") << false;
    QTest::newRow("letters are no integer") << StrIsInteger("12a") << false;
    QTest::newRow("float money") << StrIsFloatMoney("$ 12.50") << true;
    // Empty text passes here, unlike in StrIsInteger.
    QTest::newRow("empty float money") << StrIsFloatMoney("") << true;
    QTest::newRow("two points") << StrIsFloatMoney("1.2.3") << false;
    QTest::newRow("comma is no money") << StrIsFloatMoney("1,5") << false;
    QTest::newRow("money digit") << CharIsMoney('7') << true;
    QTest::newRow("money letter") << CharIsMoney('x') << false;
    QTest::newRow("date") << StrIsDateTime("12/05/2001") << true;
    QTest::newRow("date with time") << StrIsDateTime("12/05/2001 10:30") << true;
    QTest::newRow("month name") << StrIsDateTime("September 15 2001") << true;
    QTest::newRow("too short") << StrIsDateTime("12345") << false;
    // Long enough and with its slashes in place, but without digits, so length alone does not make
    // a date.
    QTest::newRow("too few digits") << StrIsDateTime("ab/cd/ef") << false;
    QTest::newRow("no such day") << StrIsDateTime("13/45/2001") << false;
    // Midnight alone converts to 0, the value that also stands for no date, so it is not accepted.
    QTest::newRow("midnight is no value") << StrIsDateTime("00:00:00") << false;
    QTest::newRow("other characters") << StrIsDateTime("12-05-2001") << false;
  }
  void textTests() {
    QFETCH(bool, actual);
    QFETCH(bool, expected);
    QCOMPARE(actual, expected);
  }

  void textEdits_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // The arguments are the text, the selection's start counted from 0, its length and the key.
    // Positions 1 and 2 hold "23", so "1" + "9" + "4" remains.
    QTest::newRow("key replaces selection") << GetChangedText("1234", 1, 2, '9') << "194";
    QTest::newRow("key at start") << GetChangedText("12", 0, 0, '-') << "-12";
    QTest::newRow("null key deletes only") << GetChangedText("1234", 1, 2, QChar()) << "14";
    QTest::newRow("whole text replaced") << GetChangedText("123", 0, 3, '7') << "7";
    QTest::newRow("delete dollars") << StrDelete("$", "$1,000$") << "1,000";
    QTest::newRow("delete ignores case") << StrDelete("USD", "usd5Usd") << "5";
    QTest::newRow("delete nothing") << StrDelete("", "abc") << "abc";
    QTest::newRow("month names") << PreformatDateString("15 September 2001") << "15 9 2001";
    // Each pair of blanks becomes one in a single pass: two blanks shrink to one, but three shrink
    // to two.
    QTest::newRow("short names, blanks once") << PreformatDateString("1  jan   2001") << "1 1  2001";
  }
  void textEdits() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  void dates_data() {
    QTest::addColumn<double>("actual");
    QTest::addColumn<double>("expected");
    QTest::newRow("date") << SafeStrToDate("12/05/2001") << Date(2001, 12, 5);
    QTest::newRow("two-digit year") << SafeStrToDate("1/2/99") << Date(1999, 1, 2);
    // Text that cannot be read gives 0 and no error, so a caller cannot tell a bad time from
    // midnight by the result.
    QTest::newRow("bad date") << SafeStrToDate("13/45/2001") << 0.0;
    QTest::newRow("time") << SafeStrToTime("10:30") << Time(10, 30);
    QTest::newRow("pm") << SafeStrToTime("10:30:15 PM") << Time(22, 30, 15);
    QTest::newRow("bad time") << SafeStrToTime("25:00") << 0.0;
    // The whole part of a value is the date and the fraction the time of day, so the two can
    // simply be added. DateOnly and TimeOnly below undo this: 37149.4375 splits into 37149 and
    // 0.4375.
    QTest::newRow("date and time") << SafeStrToDateTime("9/15/2001 10:30") << Date(2001, 9, 15) + Time(10, 30);
    QTest::newRow("time alone") << SafeStrToDateTime("10:30") << Time(10, 30);
    QTest::newRow("garbage") << SafeStrToDateTime("soon") << 0.0;
    QTest::newRow("date part") << DateOnly(37149.4375) << 37149.0;
    QTest::newRow("time part") << TimeOnly(37149.4375) << 0.4375;
  }
  void dates() {
    QFETCH(double, actual);
    QFETCH(double, expected);
    QCOMPARE(actual, expected);
  }

  void dateIsNull_data() {
    QTest::addColumn<double>("date");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("expected");
    // The kind selects the part that is examined: 0.5 has a time but a whole part of 0, so as a
    // date it is null. As a date and time, a value is null when both parts are 0.
    QTest::newRow("time only has no date") << 0.5 << int(dtkDateOnly) << true;
    QTest::newRow("date") << 37149.0 << int(dtkDateOnly) << false;
    // A date without a fraction is null as a time, so midnight counts as not set.
    QTest::newRow("midnight has no time") << 37149.0 << int(dtkTimeOnly) << true;
    QTest::newRow("time") << 0.25 << int(dtkTimeOnly) << false;
    QTest::newRow("zero") << 0.0 << int(dtkDateTime) << true;
    QTest::newRow("any moment") << 0.25 << int(dtkDateTime) << false;
  }
  void dateIsNull() {
    QFETCH(double, date);
    QFETCH(int, kind);
    QFETCH(bool, expected);
    QCOMPARE(DateIsNull(date, TdtKind(kind)), expected);
  }

  void itemStates() {
    QCOMPARE(ConvertStates(3), (TItemStates{isFocused, isSelected}));
    QCOMPARE(ConvertStates(32 | 4 | 8), (TItemStates{isActivating, isCut, isDropHilited}));
    const TItemStates none, selected{isSelected}, focused{isFocused};
    // The old states come first, the new ones second. These helpers report a transition and not a
    // state, so selected to selected is no change.
    QVERIFY(ChangeHasSelect(none, selected) && !ChangeHasSelect(selected, selected));
    QVERIFY(ChangeHasDeselect(selected, none) && !ChangeHasDeselect(none, none));
    QVERIFY(ChangeHasFocus(none, focused) && !ChangeHasFocus(focused, focused));
    // Losing the focus counts even when another state appears in the same change.
    QVERIFY(ChangeHasDefocus(focused, selected) && !ChangeHasDefocus(selected, focused));
  }

  void listItemColumn() {
    TListItem item("a", {"b"});
    QCOMPARE(GetListItemColumn(&item, 0), QString("a"));
    // Column 0 is the caption and column n is subitem n - 1. A column outside the item, or no item
    // at all, gives an empty string.
    QCOMPARE(GetListItemColumn(&item, 1), QString("b"));
    QCOMPARE(GetListItemColumn(&item, 2), QString());
    QCOMPARE(GetListItemColumn(&item, -1), QString());
    QCOMPARE(GetListItemColumn(nullptr, 0), QString());
  }

  void layout() {
    QWidget panel;
    panel.resize(200, 31);
    // Declared after its parent, the label is destroyed first and detaches itself; in the other
    // order the panel would delete an object on the stack.
    QLabel label(&panel);
    label.setGeometry(10, 0, 40, 10);
    CenterHeight(&label, &panel);
    // (31 - 10) / 2 is 10.5, and the half pixel is dropped.
    QCOMPARE(label.y(), 10);
    // Left edge 10 + width 40 + gap 2 = 52. Without a control, as in the next line, only the gap
    // remains.
    QCOMPARE(ToRightOf(&label, 2), 52);
    QCOMPARE(ToRightOf(nullptr, 2), 2);
  }
};

QTEST_MAIN(FunctionsTest)
#include "functions_test.moc"
