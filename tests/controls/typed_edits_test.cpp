// Key filtering, bounds and values of the integer, year, float and currency edits.
#include <QtTest>

#include "controls/typed_edit/vk_currency_edit.h"
#include "controls/typed_edit/vk_float_edit.h"
#include "controls/typed_edit/vk_integer_edit.h"
#include "controls/typed_edit/vk_year_edit.h"
#include "focus_window.h"
#include "test_locale.h"

using namespace plexor;

namespace {

// Types the keys at the caret; "\b" is backspace.
void Type(TCustomMemo& edit, const QString& keys) {
  // Each key is sent as its own event and judged against the text the earlier keys left, so a
  // refused key doesn't stop those after it. Text set with SetText does not take this path.
  for (QChar c : keys) {
    if (c == QLatin1Char('\b'))
      QTest::keyClick(&edit, Qt::Key_Backspace);
    else
      QTest::keyClicks(&edit, QString(c));
  }
}

// Puts the caret behind the last character first; at the start of the text a backspace would find
// nothing to delete.
void TypeAtEnd(TCustomMemo& edit, const QString& keys) {
  edit.SetSelStart(static_cast<int>(edit.Text().size()));
  Type(edit, keys);
}

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. Every test builds its own edit, so the default locale is all they share.
class TypedEditsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs once before the other slots; the expected "$1,234.57" and the decimal points depend on
  // it.
  void initTestCase() { test::UseUsEnglishLocale(); }

  void integerKeys_data() {
    QTest::addColumn<bool>("hasMin");
    QTest::addColumn<int>("minValue");
    QTest::addColumn<bool>("hasMax");
    QTest::addColumn<int>("maxValue");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    // 1 lies within the bounds, but 13 would pass 12, so the 3 is dropped.
    QTest::newRow("0..12: 13 stops at 1") << true << 0 << true << 12 << "13" << "1";
    QTest::newRow("0..12: no minus") << true << 0 << true << 12 << "-1" << "1";
    QTest::newRow("-10..10: -10") << true << -10 << true << 10 << "-10" << "-10";
    // The minus and the first 1 are taken; the second would give -11, below -10.
    QTest::newRow("-10..10: not -11") << true << -10 << true << 10 << "-11" << "-1";
    QTest::newRow("-10..10: minus only first") << true << -10 << true << 10 << "1-" << "1";
    QTest::newRow("no bounds: leading minus") << false << 0 << false << 0 << "-5" << "-5";
    QTest::newRow("letters dropped") << false << 0 << false << 0 << "1a2 " << "12";
    // Deleting the 7 leaves an empty text although the minimum is 5: a deletion is not held to the
    // bounds.
    QTest::newRow("backspace unchecked") << true << 5 << true << 10 << "7\b" << "";
  }
  void integerKeys() {
    QFETCH(bool, hasMin);
    QFETCH(int, minValue);
    QFETCH(bool, hasMax);
    QFETCH(int, maxValue);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TVkIntegerEdit edit;
    edit.SetHasMinValue(hasMin);
    edit.SetMinValue(minValue);
    edit.SetHasMaxValue(hasMax);
    edit.SetMaxValue(maxValue);
    Type(edit, keys);
    QCOMPARE(edit.Text(), expected);
  }

  void integerValues() {
    TVkIntegerEdit edit;
    QCOMPARE(edit.Alignment(), taRightJustify);
    edit.SetValue(-5);
    QCOMPARE(edit.Text(), QString("-5"));
    edit.SetHasMaxValue(true);
    edit.SetMaxValue(255);
    edit.SetValue(500);
    QCOMPARE(edit.Text(), QString("255"));
    // Emptied with backspace it reads 0, even below its minimum.
    edit.SetHasMinValue(true);
    edit.SetMinValue(5);
    // One backspace for each digit of "255".
    TypeAtEnd(edit, "\b\b\b");
    QCOMPARE(edit.Text(), QString());
    QCOMPARE(edit.GetValue(), 0);
    // SetText can bring in what the key filter would drop. The value is then 0, not the 12 that
    // the text starts with.
    edit.SetText("12x");
    QCOMPARE(edit.GetValue(), 0);
  }

  void integerBoundSetters() {
    TVkIntegerEdit edit;
    edit.SetMinValue(10);
    // A maximum below the minimum pulls the minimum down with it, here from 10 to 3.
    edit.SetMaxValue(3);
    QCOMPARE(edit.MinValue(), 3);
    // The properties store the field only.
    edit.setProperty("MinValue", 50);
    QCOMPARE(edit.MaxValue(), 3);
    QCOMPARE(edit.MinValue(), 50);
    TVkIntegerEdit copy;
    edit.SetHasMaxValue(true);
    // The pair 50 and 3 is out of order and must arrive that way; copying it through the setter
    // used above would turn the 50 into 3.
    copy.Assign(&edit);
    QCOMPARE(copy.MinValue(), 50);
    QCOMPARE(copy.MaxValue(), 3);
    QVERIFY(copy.HasMaxValue());
  }

  // The first two rows of yearEdit_data use this 71 as their windowsill.
  void defaultWindowsill() { QCOMPARE(TCustomYearEdit::DefaultWindowsillYear(2001, 50), 71); }

  // A short year below the last two digits of the windowsill belongs to the 2000s, any other to
  // the 1900s. The windowsill itself may be given with two digits or four: 71 sends 70 to 2070 and
  // 71 to 1971, while 1950 splits between 49 and 50.
  void yearEdit_data() {
    QTest::addColumn<int>("windowsill");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shownAfterExit");
    QTest::newRow("70 with 71") << 71 << "70" << 2070 << "2070";
    QTest::newRow("71 with 71") << 71 << "71" << 1971 << "1971";
    QTest::newRow("49 with 1950") << 1950 << "49" << 2049 << "2049";
    QTest::newRow("50 with 1950") << 1950 << "50" << 1950 << "1950";
    QTest::newRow("1999 stays") << 1950 << "1999" << 1999 << "1999";
    // Empty counts as 0, which is below 50 and so becomes 2000.
    QTest::newRow("empty is year 0") << 1950 << "" << 2000 << "2000";
  }
  void yearEdit() {
    QFETCH(int, windowsill);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, shownAfterExit);
    auto* edit = new TVkYearEdit;
    test::TFocusWindow window(edit);
    edit->SetWindowsillYear(windowsill);
    window.Enter();
    Type(*edit, typed);
    // The value already has its century before the edit is left; the text is checked for it only
    // after Leave.
    QCOMPARE(edit->GetValue(), value);
    window.Leave();
    QCOMPARE(edit->Text(), shownAfterExit);
  }

  void yearEditBounds() {
    TVkYearEdit edit;
    QVERIFY(edit.HasMinValue() && edit.HasMaxValue());
    QCOMPARE(edit.MaxValue(), 9999);
    Type(edit, "-");
    // 1234 fits, but the 5 would make 12345, above 9999. The minus typed before has left nothing
    // behind.
    Type(edit, "12345");
    QCOMPARE(edit.Text(), QString("1234"));
  }

  // The selection is set before typing, and a length of 0 just places the caret. All rows run with
  // at most two decimals.
  void floatKeys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed up to two decimals") << "" << 0 << 0 << "3.141" << "3.14";
    QTest::newRow("second point refused") << "3.14" << 1 << 0 << "." << "3.14";
    // The selection covers ".1", so the old point goes as the new one arrives.
    QTest::newRow("point over a selection holding it") << "3.14" << 1 << 2 << "." << "3.4";
    // Only the 1 is selected, so the old point would stay and a second is refused. The three
    // decimals also show that SetText is not held to the limit of two.
    QTest::newRow("point over a selection after it") << "3.145" << 2 << 1 << "." << "3.145";
    // The result would be 3.514, one decimal too many.
    QTest::newRow("decimal right after the point") << "3.14" << 2 << 0 << "5" << "3.14";
    QTest::newRow("digits before the point") << "3.14" << 0 << 0 << "2" << "23.14";
    QTest::newRow("letters dropped") << "" << 0 << 0 << "1e5" << "15";
  }
  void floatKeys() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TVkFloatEdit edit;
    edit.SetMaxDecimals(2);
    edit.SetText(text);
    edit.Select(selStart, selLength);
    Type(edit, keys);
    QCOMPARE(edit.Text(), expected);
  }

  void floatValues() {
    TVkFloatEdit edit;
    QCOMPARE(static_cast<double>(edit.GetValue()), 0.0);
    edit.SetMaxDecimals(25);
    QCOMPARE(edit.MaxDecimals(), 20);
    // The limit is kept within 0 to 20, and it stays 0 for the rest of this test.
    edit.SetMaxDecimals(-1);
    QCOMPARE(edit.MaxDecimals(), 0);
    edit.SetHasMinValue(true);
    edit.SetMinValue(1.5L);
    edit.SetValue(-3);
    // -3 is raised to the minimum, and its fraction shows although no decimals may be typed.
    QCOMPARE(edit.Text(), QString("1.5"));
    Type(edit, "-");
    QCOMPARE(edit.Text(), QString("1.5"));
    edit.SetHasMinValue(false);
    // 1e20 is beyond a 64-bit integer, so the value must survive the trip without passing through
    // one.
    edit.SetValue(1e20L);
    QCOMPARE(static_cast<double>(edit.GetValue()), 1e20);
  }

  // The edit keeps the value it was given beside the rounded text. Entering and leaving must not
  // replace 1234.5678 with the 1234.57 on show; only typing makes the text the source of the
  // value.
  void currencyIsExactUntilTyped() {
    auto* edit = new TVkCurrencyEdit;
    test::TFocusWindow window(edit);
    const Currency value = Currency::FromScaled(12345678);  // 1234.5678
    edit->SetValue(value);
    QCOMPARE(edit->Text(), QString("$1,234.57"));
    QCOMPARE(edit->GetValue(), value);
    window.Enter();
    QCOMPARE(edit->Text(), QString("1234.57"));
    // All of "1234.57" is selected on entry, so the first key typed replaces it.
    QCOMPARE(edit->SelLength(), 7);
    window.Leave();
    QCOMPARE(edit->Text(), QString("$1,234.57"));
    QCOMPARE(edit->GetValue(), value);
    window.Enter();
    Type(*edit, "98.765");
    // The third decimal is refused as it is typed, not rounded: 98.765 would otherwise show as
    // 98.77.
    QCOMPARE(edit->Text(), QString("98.76"));
    QVERIFY(!edit->ValueIsExact());
    window.Leave();
    QCOMPARE(edit->Text(), QString("$98.76"));
    QCOMPARE(edit->GetValue(), Currency::FromScaled(987600));
  }

  void currencyChangesShowFormatted() {
    auto* edit = new TVkCurrencyEdit;
    test::TFocusWindow window(edit);
    edit->SetValue(Currency(5));
    edit->SetText("12");
    // Without the focus even a text set from code is read and shown again as money.
    QCOMPARE(edit->Text(), QString("$12.00"));
    QCOMPARE(edit->GetValue(), Currency(12));
    edit->SetValue(Currency::FromScaled(-15000));
    // Parentheses mark a negative amount on show; the editable text has a minus instead.
    QCOMPARE(edit->Text(), QString("($1.50)"));
    window.Enter();
    QCOMPARE(edit->Text(), QString("-1.50"));
    window.Leave();
    QCOMPARE(edit->GetValue(), Currency::FromScaled(-15000));
  }

  void currencyBounds() {
    auto* edit = new TVkCurrencyEdit;
    test::TFocusWindow window(edit);
    edit->SetHasMaxValue(true);
    edit->SetMaxValue(Currency(100));
    edit->SetValue(Currency(500));
    QCOMPARE(edit->GetValue(), Currency(100));
    window.Enter();
    Type(*edit, "1005");
    // 1, 10 and 100 are within the maximum; 1005 is not, so the 5 is dropped.
    QCOMPARE(edit->Text(), QString("100"));
    edit->SetText(QString());
    Type(*edit, "1.234");
    QCOMPARE(edit->Text(), QString("1.23"));
  }
};

// Supplies main with the application object that widgets need. The .moc file has to be included
// below because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TypedEditsTest)
#include "typed_edits_test.moc"
