// Sorting by every data type, the guessed type, directions per column, and refused changes.
#include <QLineEdit>
#include <QtTest>

#include "controls/list_view/vk_list_view_sort.h"
#include "controls/show_message.h"
#include "list_view_support.h"
#include "test_locale.h"

using namespace plexor;
using test::ClickHeader;
using test::ClickItem;
using test::ColumnTexts;

// Builds small lists, drives them with synthetic mouse clicks and key presses, and compares the
// row order, selection or column state that results. Most tests go through TListFixture, click a
// header, and read the rows back as text, so a wrong comparison shows up as a wrong order. Each
// test makes its own view, so sort state does not leak from one to the next. The message handler
// is shared by the whole process and is therefore reset after every test.
Q_DECLARE_METATYPE(plexor::TColumnDataType)

namespace {

// A shown list with one column holding the texts, in that order.
struct TListFixture {
  // The second list fills the first sub-item of each row. QStringList::value gives an empty string
  // past the end, so a test that passes only texts gets an empty second column.
  explicit TListFixture(const QStringList& texts, const QStringList& second = {}) {
    view.AddColumn()->SetCaption("First");
    view.AddColumn()->SetCaption("Second");
    for (int i = 0; i < texts.size(); ++i) view.AddItem(texts.at(i), {second.value(i)});
    view.resize(300, 200);
    view.show();
    // Header and row clicks are aimed by on-screen geometry, so the window has to be up first. A
    // timeout only warns, and the test body still runs.
    if (!QTest::qWaitForWindowExposed(&view)) qWarning("the list was not shown");
  }
  TVkListViewSort view;
};

}  // namespace

// QtTest calls each private slot as a test. A slot ending in _data fills a table first, and the
// slot of the same name then runs once per row.
class ListViewSortTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs once before the tests, because the rows rely on month-first dates and a dollar sign:
  // 6/15/2000 can only be read with the month in front.
  void initTestCase() { test::UseUsEnglishLocale(); }
  // Runs after every test and every data row. failedComparisonIsReportedOnce installs a handler
  // that refers to one of its own locals, so leaving it in place would let a later message write
  // to a dead list.
  void cleanup() { SetShowMessageProc(nullptr); }

  // The rows are chosen so that plain text order would fail: as text the integers would come out
  // as 100, 20, 3 and the floats as 1.5, 10, 2. Enums travel as int, and the test casts them back.
  void guessedTypes_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("guess");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("integers") << QStringList{"100", "3", "20"} << int(ctInteger) << QStringList{"3", "20", "100"};
    QTest::newRow("floats") << QStringList{"1.5", "10", "2"} << int(ctFloat) << QStringList{"1.5", "2", "10"};
    QTest::newRow("dates") << QStringList{"12/05/2001", "1/1/2001", "6/15/2000"} << int(ctDateTime)
                           << QStringList{"6/15/2000", "1/1/2001", "12/05/2001"};
    // The empty first text must not decide the guess, which has to come from the words after it.
    // In the sorted result the empty text still comes first.
    QTest::newRow("words, first empty skipped") << QStringList{"", "pear", "Apple"} << int(ctStringNoCase)
                                                << QStringList{"", "Apple", "pear"};
  }
  void guessedTypes() {
    QFETCH(QStringList, texts);
    QFETCH(int, guess);
    QFETCH(QStringList, sorted);
    TListFixture list(texts);
    QCOMPARE(int(list.view.GuessDataTypeForColumn(0)), guess);
    ClickHeader(list.view, 0);
    QCOMPARE(ColumnTexts(list.view, 0), sorted);
    // After the sort the column itself must report the guessed type, not just the guessing
    // function.
    QCOMPARE(int(list.view.GetColumnDataType(0)), guess);
  }

  // Here the type is set by hand, so texts that do not fit it can be tried as well. No row holds
  // two equal values, since everyDataType expects the second click to give the exact mirror image.
  void everyDataType_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("ascending");
    QTest::newRow("case") << int(ctStringCase) << QStringList{"b", "a", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("no case") << int(ctStringNoCase) << QStringList{"b", "A", "c"} << QStringList{"A", "b", "c"};
    // Text that is no number takes the place zero would have, between -2 and 10.
    QTest::newRow("integer") << int(ctInteger) << QStringList{"10", "-2", "x"} << QStringList{"-2", "x", "10"};
    // The currency sign must be ignored when comparing: text order would put $10.00 before 2.25.
    QTest::newRow("float") << int(ctFloat) << QStringList{"$10.00", "2.25", "$1.50"}
                           << QStringList{"$1.50", "2.25", "$10.00"};
    QTest::newRow("boolean") << int(ctBoolean) << QStringList{"yes", "no"} << QStringList{"no", "yes"};
    // Text that cannot be read as a date sorts ahead of the real dates.
    QTest::newRow("date") << int(ctDate) << QStringList{"12/05/2001", "1/1/2001", "garbage"}
                          << QStringList{"garbage", "1/1/2001", "12/05/2001"};
    // As text, 9:15 would come last. Compared as times it precedes 10:30, and the PM suffix moves
    // 11:00 to the evening.
    QTest::newRow("time") << int(ctTime) << QStringList{"10:30", "9:15", "11:00 PM"}
                          << QStringList{"9:15", "10:30", "11:00 PM"};
    // With the day equal, the time decides: 9:00 goes before 10:00, although text order would
    // reverse them.
    QTest::newRow("date and time") << int(ctDateTime) << QStringList{"1/2/2001 10:00", "1/2/2001 9:00", "1/1/2001"}
                                   << QStringList{"1/1/2001", "1/2/2001 9:00", "1/2/2001 10:00"};
  }
  void everyDataType() {
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, ascending);
    TListFixture list(texts);
    list.view.SetColumnDataTypes(0, TColumnDataType(type));
    ClickHeader(list.view, 0);
    QCOMPARE(ColumnTexts(list.view, 0), ascending);
    // A second click on the same header turns the direction round, so the expected list is simply
    // the ascending one reversed.
    ClickHeader(list.view, 0);
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    QCOMPARE(ColumnTexts(list.view, 0), descending);
  }

  void ownerSort() {
    TListFixture list({"ccc", "a", "bb"});
    list.view.SetColumnDataTypes(0, ctOwnerSort);
    // Starting from soNone makes the later check prove that the handler ran and was given the
    // direction.
    TSortDirection seen = soNone;
    // Sorts by length. For the items "a" and "ccc", in that order, s1 is "ccc" and s2 is "a", so
    // the result is 1 - 3 = -2 and "a" goes first.
    list.view.OnOwnerSort = [&](QObject*, TListColumn* column, const QString& s1, const QString& s2,
                                TSortDirection direction) {
      seen = direction;
      if (column != list.view.Column(0)) qWarning("wrong column");
      // The first text given is the second item's.
      return int(s2.size() - s1.size());
    };
    ClickHeader(list.view, 0);
    QCOMPARE(seen, soAscending);
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"a", "bb", "ccc"}));
  }

  // Each entry in directions is the state expected after one more click, so three entries mean
  // three clicks on the same header.
  void sortTypes_data() {
    QTest::addColumn<int>("sortType");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("directions");
    QTest::newRow("toggle") << int(stToggle) << int(soAscending)
                            << QList<int>{soAscending, soDescending, soAscending};
    QTest::newRow("toggle from descending") << int(stToggle) << int(soDescending)
                                            << QList<int>{soDescending, soAscending, soDescending};
    QTest::newRow("unidirectional") << int(stUnidirectional) << int(soDescending)
                                    << QList<int>{soDescending, soDescending, soDescending};
    // The start direction is ignored here: the clicks leave both the direction and the row order
    // as they were.
    QTest::newRow("no sort") << int(stNoSort) << int(soAscending) << QList<int>{soNone, soNone, soNone};
  }
  void sortTypes() {
    QFETCH(int, sortType);
    QFETCH(int, start);
    QFETCH(QList<int>, directions);
    TListFixture list({"2", "3", "1"});
    list.view.SetColumnSortTypes(0, TColumnSortType(sortType));
    list.view.SetColumnStartDirection(0, TSortDirection(start));
    // Checks the reported direction and the real order together, so a direction that changes
    // without the rows moving is caught.
    for (int direction : directions) {
      ClickHeader(list.view, 0);
      QCOMPARE(int(list.view.CurrentSortDirection()), direction);
      const QStringList texts = ColumnTexts(list.view, 0);
      if (direction == soAscending) QCOMPARE(texts, QStringList({"1", "2", "3"}));
      if (direction == soDescending) QCOMPARE(texts, QStringList({"3", "2", "1"}));
      if (direction == soNone) QCOMPARE(texts, QStringList({"2", "3", "1"}));
    }
  }

  // The second column holds 3, 1, 2 for a, b, c. Sorting it ascending takes 1, 2, 3 and so lists
  // the first column as b, c, a.
  void clickedColumnDecides() {
    TListFixture list({"a", "b", "c"}, {"3", "1", "2"});
    ClickHeader(list.view, 1);
    QCOMPARE(list.view.GetLastColumnClicked(), 1);
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"b", "c", "a"}));
    // With sorting on click switched off, clicking the first header must not bring back a, b, c.
    list.view.SetSortOnColumnClick(false);
    ClickHeader(list.view, 0);
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"b", "c", "a"}));
  }

  void beforeSortMayStopIt() {
    TListFixture list({"2", "3", "1"});
    bool after = false;
    connect(&list.view, &TCustomListViewSort::OnAfterSort, [&] { after = true; });
    // The direction and the type arrive by reference, so the handler can change the sort before it
    // starts. Writing soNone cancels it: no row moves, OnAfterSort stays silent and no current
    // sort is recorded.
    list.view.OnBeforeSort = [](QObject*, TListColumn*, TSortDirection& direction, TColumnDataType&) {
      direction = soNone;
    };
    ClickHeader(list.view, 0);
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"2", "3", "1"}));
    QVERIFY(!after);
    QVERIFY(!list.view.CurrentSort());
  }

  // With nothing but empty texts there is no type to guess, so the column stays ctUnknown and the
  // click leaves the rows alone. The first column is read because it shows the row order.
  void emptyColumnNeverSorts() {
    TListFixture list({"b", "a", "c"}, {"", "", ""});
    ClickHeader(list.view, 1);
    QCOMPARE(int(list.view.GetColumnDataType(1)), int(ctUnknown));
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"b", "a", "c"}));
  }

  void insertKeepsTheSort() {
    TListFixture list({"10", "30", "20"});
    ClickHeader(list.view, 0);
    // The second click makes the sort descending, so a new row that was merely appended, or placed
    // by ascending order, would be noticed: 25 has to land between 30 and 20.
    ClickHeader(list.view, 0);
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"30", "20", "10"}));
    list.view.AddItem("25");
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"30", "25", "20", "10"}));
    // Inside an update the list sorts once, at the end.
    list.view.BeginUpdate();
    // Neither 5 nor 40 belongs where it is added. Both must be in place once EndUpdate has closed
    // the matching BeginUpdate.
    list.view.AddItem("5");
    list.view.AddItem("40");
    list.view.EndUpdate();
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"40", "30", "25", "20", "10", "5"}));
    list.view.SetAutoResort(false);
    list.view.AddItem("35");
    // Six rows were sorted before, at indexes 0 to 5. With automatic sorting off the new one stays
    // at the end, at index 6, although 35 belongs between 40 and 30.
    QCOMPARE(list.view.Item(6)->Caption(), QString("35"));
  }

  void failedComparisonIsReportedOnce() {
    QStringList messages;
    // Catches the messages in a list so that they can be counted, instead of having them shown to
    // a user.
    SetShowMessageProc([&](QWidget*, const QString& message) { messages << message; });
    TListFixture list({"b", "c", "a"});
    list.view.OnBeforeSort = [](QObject*, TListColumn*, TSortDirection&, TColumnDataType& type) {
      // No data type has the value 42, so the comparison fails while the sort is already running.
      type = TColumnDataType(42);
    };
    ClickHeader(list.view, 0);
    // Sorting three rows takes more than one comparison, yet the user must get one message and the
    // rows must keep their order.
    QCOMPARE(messages.size(), 1);
    // Only the beginning and the end are compared, so whatever stands between them is left open.
    QVERIFY(messages.first().startsWith("Exception comparing  "));
    QVERIFY(messages.first().endsWith(": TCustomListViewSort.SortItems: bad data type"));
    QCOMPARE(ColumnTexts(list.view, 0), QStringList({"b", "c", "a"}));
  }

  // A veto on deselecting must keep the old row selected and also stop the clicked row from
  // joining it. The click itself is still reported through OnClick.
  void refusedDeselect() {
    TListFixture list({"one", "two", "three"});
    ClickItem(list.view, 0);
    QCOMPARE(list.view.Selected(), list.view.Item(0));
    // The list's own Selected() and the isSelected() that Qt keeps are separate calls, and both
    // have to agree.
    QVERIFY(list.view.Item(0)->Selected() && list.view.Item(0)->isSelected());
    bool clicked = false;
    connect(&list.view, &TCustomListView::OnClick, [&] { clicked = true; });
    list.view.OnAllowDeselect = [](TListItem*) { return false; };
    ClickItem(list.view, 1);
    QVERIFY(list.view.Item(0)->Selected());
    QVERIFY(!list.view.Item(1)->Selected());
    // Polls, because the focus may return to the first row only after the click has been handled.
    QTRY_COMPARE(list.view.ItemFocused(), list.view.Item(0));
    QVERIFY(clicked);
    // Without the handler the same kind of click moves the selection, which shows that the veto
    // alone was holding it.
    list.view.OnAllowDeselect = nullptr;
    ClickItem(list.view, 2);
    QCOMPARE(list.view.Selected(), list.view.Item(2));
    QCOMPARE(list.view.SelCount(), 1);
    QVERIFY(!list.view.Item(0)->isSelected());
  }

  void refusedChanging() {
    TListFixture list({"one", "two", "three"});
    QStringList asked;
    list.view.OnAllowChanging = [&](TListItem* item, const TItemStates&, const TItemStates& newStates) {
      asked << item->Caption();
      // Refuses only the change that would select "two"; all other changes pass. In this scope
      // isSelected is a state value, not the item method of that name.
      return !(item->Caption() == "two" && newStates.Contains(isSelected));
    };
    ClickItem(list.view, 1);
    QVERIFY(!list.view.Item(1)->Selected());
    QVERIFY(asked.contains("two"));
    ClickItem(list.view, 2);
    QCOMPARE(list.view.Selected(), list.view.Item(2));
  }

  // Between BeginColumns and EndColumns, AddColumn reuses the existing columns from the left. "X"
  // therefore gets the object that was "A", and EndColumns drops "B" and "C", which were not added
  // again.
  void rebuildingColumns() {
    TVkListViewSort view;
    view.BeginColumns();
    TListColumn* first = view.AddColumn("A", 40);
    view.AddColumn("B", 40);
    view.AddColumn("C", 40, taRightJustify);
    view.EndColumns();
    QCOMPARE(view.ColumnCaptions(), QStringList({"A", "B", "C"}));
    view.BeginColumns();
    QCOMPARE(view.AddColumn("X", 70), first);
    view.EndColumns();
    QCOMPARE(view.ColumnCaptions(), QStringList({"X"}));
    QCOMPARE(view.Column(0)->Width(), 70);
    view.AddItem("a rather long caption");
    // The caption needs more than the 70 pixels set above, so fitting to content must widen the
    // column.
    view.AutoSizeAll(-1);
    QVERIFY(view.Column(0)->Width() > 70);
    view.AutoSizeAll(30);
    // The argument 30 does not become the width: the column still has room for the long caption.
    QVERIFY(view.Column(0)->Width() > 70);
  }

  void inPlaceEditResorts() {
    TListFixture list({"b", "c", "d"});
    // Gives the list a current sort. The order does not change here, but the edit below needs a
    // sort to be put back into.
    ClickHeader(list.view, 0);
    TListItem* item = list.view.Item(2);
    list.view.editItem(item, 0);
    // Qt creates the in-place editor as a child of the viewport, and only while editing is under
    // way.
    auto* editor = list.view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->setText("a");
    QTest::keyClick(editor, Qt::Key_Return);
    // The last row goes from "d" to "a" and has to move to the top. The check polls because the
    // sort may follow the key press later.
    QTRY_COMPARE(ColumnTexts(list.view, 0), QStringList({"a", "b", "c"}));
  }
};

QTEST_MAIN(ListViewSortTest)
#include "list_view_sort_test.moc"
