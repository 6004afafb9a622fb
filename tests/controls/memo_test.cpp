// The memo with a line limit and an automatic vertical scroll bar, and the one-line memo.
#include <QtTest>

#include "controls/edit/vk_memo_ex.h"
#include "controls/edit/vk_single_line_memo.h"
#include "focus_window.h"

using namespace plexor;

namespace {

// Types, pastes and loads text into memos and checks the text, caret, selection and scroll bars
// that result. Numbered supplies as many lines as a test needs to overflow a small memo or to fit
// inside it. The scroll bar may change only after control returns to the event loop, so those
// checks poll instead of comparing at once.
QStringList Numbered(int count) {
  QStringList lines;
  for (int i = 0; i < count; ++i) lines << QStringLiteral("line %1").arg(i);
  return lines;
}

}  // namespace

class MemoTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Caret positions count a line break as one character. In "a\nb\nc" position 3 is just after "b"
  // and 5 is the end; in "a\nb\n" position 4 is the empty third line.
  void lineLimit_data() {
    QTest::addColumn<int>("maxLines");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("keys");  // "\n" is Enter, "\b" backspace
    QTest::addColumn<QString>("expected");
    QTest::newRow("enter refused at the limit") << 3 << "a\nb\nc" << 3 << "\n" << "a\nb\nc";
    QTest::newRow("enter allowed below the limit") << 3 << "a\nb" << 3 << "\nc" << "a\nb\nc";
    // A limit of 0 means that lines are not limited.
    QTest::newRow("no limit") << 0 << "a\nb\nc" << 5 << "\nd" << "a\nb\nc\nd";
    // Text set by the program may exceed the limit and is kept. Typing on the surplus line is
    // refused, while the next row shows that backspace still works, so the user can get back
    // within the limit.
    QTest::newRow("typing on a line past the limit") << 2 << "a\nb\n" << 4 << "x" << "a\nb\n";
    QTest::newRow("backspace past the limit") << 2 << "a\nb\n" << 4 << "\b" << "a\nb";
    QTest::newRow("typing inside the limit") << 2 << "a\nb" << 3 << "x" << "a\nbx";
  }
  void lineLimit() {
    QFETCH(int, maxLines);
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    TVkMemoEx memo;
    memo.SetMaxLines(maxLines);
    memo.SetText(text);
    memo.SetSelStart(caret);
    // Enter and backspace are sent as key codes, the rest as typed characters. Each key acts on
    // what the one before it left behind.
    for (QChar c : keys) {
      if (c == QLatin1Char('\n'))
        QTest::keyClick(&memo, Qt::Key_Return);
      else if (c == QLatin1Char('\b'))
        QTest::keyClick(&memo, Qt::Key_Backspace);
      else
        QTest::keyClicks(&memo, QString(c));
    }
    QCOMPARE(memo.Text(), expected);
  }

  void pastedLinesAreCut() {
    TVkMemoEx memo;
    memo.SetMaxLines(3);
    memo.SetText("a\nb\nc");
    QString seen;
    connect(&memo, &TCustomMemo::OnChange, [&](QObject* sender) { seen = static_cast<TCustomMemo*>(sender)->Text(); });
    memo.SetSelStart(5);
    // Goes in without any key press, so the limit has to act on the text itself: five lines arise
    // and the last two are cut.
    memo.insertPlainText("\nd\ne");
    QCOMPARE(memo.Lines(), QStringList({"a", "b", "c"}));
    // Holds what the last change signal saw, so listeners must end up with the text already cut.
    QCOMPARE(seen, QString("a\nb\nc"));
  }

  void currentLine_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<int>("expected");
    // Targets outside the text are pulled to the nearest line. Ten lines are numbered 0 to 9, so
    // 1000 becomes 9 and -5 becomes 0.
    QTest::newRow("beyond the end") << 1000 << 9;
    QTest::newRow("before the start") << -5 << 0;
    QTest::newRow("inside") << 4 << 4;
  }
  void currentLine() {
    QFETCH(int, target);
    QFETCH(int, expected);
    TVkMemoEx memo;
    memo.SetLines(Numbered(10));
    memo.SetSelStart(memo.CharOfLine(2) + 1);
    QCOMPARE(memo.GetCurrentLine(), 2);
    memo.SetCurrentLine(target);
    QCOMPARE(memo.GetCurrentLine(), expected);
    QCOMPARE(memo.SelStart(), memo.CharOfLine(expected));
  }

  // The automatic bar is added to what the user chose and taken away again: none becomes vertical
  // and back, horizontal becomes both and back to horizontal.
  void autoScrollBar_data() {
    QTest::addColumn<int>("userBars");
    QTest::addColumn<int>("whenLong");
    QTest::addColumn<int>("whenShort");
    QTest::newRow("none") << int(ssNone) << int(ssVertical) << int(ssNone);
    QTest::newRow("horizontal kept") << int(ssHorizontal) << int(ssBoth) << int(ssHorizontal);
  }
  void autoScrollBar() {
    QFETCH(int, userBars);
    QFETCH(int, whenLong);
    QFETCH(int, whenShort);
    TVkMemoEx memo;
    memo.resize(200, 120);
    memo.SetScrollBars(TScrollStyle(userBars));
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.SetLines(Numbered(2));
    // Two lines fit, so the user's own setting must still stand.
    QTRY_COMPARE(int(memo.ScrollBars()), userBars);
    // Loaded while the caret is at the very start.
    memo.SetLines(Numbered(40));
    memo.SetSelStart(0);
    QTRY_COMPARE(int(memo.ScrollBars()), whenLong);
    // Switching the bar must not move the caret.
    QCOMPARE(memo.SelStart(), 0);
    while (memo.LineCount() > 2) memo.DeleteLine(memo.LineCount() - 1);
    // Deleting from the end has brought the text back to two lines, so the bar is no longer
    // needed.
    QTRY_COMPARE(int(memo.ScrollBars()), whenShort);
  }

  void linesLoadedBeforeShowing() {
    TVkMemoEx memo;
    memo.resize(200, 80);
    memo.SetLines(Numbered(30));
    // Thirty lines are too many for this height, but the bar is not added until the memo is shown.
    QCOMPARE(int(memo.ScrollBars()), int(ssNone));
    memo.show();
    QTRY_COMPARE(int(memo.ScrollBars()), int(ssVertical));
  }

  void selectionSurvivesTheBar() {
    TVkMemoEx memo;
    memo.resize(200, 80);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    memo.SetLines(Numbered(30));
    // Selects before the bar appears, so that its arrival has a selection to preserve.
    memo.Select(12, 5);
    QTRY_COMPARE(int(memo.ScrollBars()), int(ssVertical));
    QCOMPARE(memo.SelStart(), 12);
    QCOMPARE(memo.SelLength(), 5);
  }

  void autoScrollBarOff() {
    TVkMemoEx memo;
    memo.resize(200, 80);
    memo.SetAutoVScrollbar(false);
    memo.show();
    memo.SetLines(Numbered(30));
    // Gives a delayed change the chance to happen. A polling check would pass at once here and
    // prove nothing.
    QTest::qWait(20);
    QCOMPARE(int(memo.ScrollBars()), int(ssNone));
  }

  // Both options and the text must arrive in the target.
  void assign() {
    TVkMemoEx source, target;
    source.SetMaxLines(4);
    source.SetAutoVScrollbar(false);
    source.SetText("x\ny");
    target.Assign(&source);
    QCOMPARE(target.MaxLines(), 4);
    QVERIFY(!target.AutoVScrollbar());
    QCOMPARE(target.Text(), QString("x\ny"));
  }

  void singleLineMemo() {
    TVkSingleLineMemo memo;
    QCOMPARE(memo.width(), 121);
    QVERIFY(memo.height() >= 21);
    // Only the part before the first line break is kept.
    memo.SetText("first\nsecond\nthird");
    QCOMPARE(memo.Text(), QString("first"));
    memo.SetSelStart(5);
    QTest::keyClick(&memo, Qt::Key_Return);
    // Ctrl+Enter is tried as well, since it must not get a line break in either.
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(memo.Text(), QString("first"));
  }

  void autoSelectOnEntry() {
    auto* memo = new TVkSingleLineMemo;
    test::TFocusWindow window(memo);
    memo->SetText("hello");
    window.Leave();
    window.Enter();
    QCOMPARE(memo->SelStart(), 0);
    QCOMPARE(memo->SelLength(), 5);
    window.Leave();
    memo->SetAutoSelect(false);
    // Puts the caret inside the word while the focus is away, so a selection found after Enter
    // would come from the entry itself.
    memo->SetSelStart(2);
    window.Enter();
    QCOMPARE(memo->SelLength(), 0);
  }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
