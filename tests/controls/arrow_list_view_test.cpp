// Sort arrows, saved column settings, type-ahead search, column resizing and owner drawing.
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include "controls/arrow_list_view/vk_arrow_list_view.h"
#include "store/registry_store.h"
#include "list_view_support.h"
#include "test_locale.h"

using namespace plexor;
using test::ClickHeader;
using test::ColumnTexts;

namespace {

// Rows beyond the end of second get an empty second column, as QStringList::value returns an empty
// string for a missing index. The third column holds the same "x" in every row, so it cannot tell
// rows apart.
void Fill(TCustomArrowListView& view, const QStringList& captions, const QStringList& second = {}) {
  view.AddColumn()->SetCaption("Name");
  view.AddColumn()->SetCaption("Size");
  view.AddColumn()->SetCaption("Kind");
  for (int i = 0; i < captions.size(); ++i) view.AddItem(captions.at(i), {second.value(i), "x"});
}

// A window that is not exposed in time gives a warning and the test goes on; its own comparisons
// then decide.
void Show(QWidget& widget) {
  widget.resize(400, 200);
  widget.show();
  if (!QTest::qWaitForWindowExposed(&widget)) qWarning("not shown");
}

}  // namespace

// Qt Test calls each private slot as a test, except that initTestCase runs once beforehand and a
// slot ending in _data supplies the rows for its namesake. The tests build their own views, so
// none depends on what another left behind.
class ArrowListViewTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void initTestCase() { test::UseUsEnglishLocale(); }

  // The rows fit the text height less 5, rounded down to an even number: 14 gives 9 and then 8, 15
  // gives 10, and 6 gives 0.
  void arrowSize_data() {
    QTest::addColumn<int>("textHeight");
    QTest::addColumn<int>("size");
    QTest::newRow("15 gives 10") << 15 << 10;
    QTest::newRow("16 gives 10") << 16 << 10;
    QTest::newRow("14 gives 8") << 14 << 8;
    QTest::newRow("7 gives 2") << 7 << 2;
    QTest::newRow("below 7 none") << 6 << 0;
  }
  void arrowSize() {
    QFETCH(int, textHeight);
    QFETCH(int, size);
    QCOMPARE(TCustomArrowListView::SortArrowSize(textHeight), size);
    QPixmap up, down;
    TCustomArrowListView::CreateSortBmps(textHeight, QPalette(), up, down);
    // A size of 0 must leave both pixmaps null rather than produce an empty picture.
    QCOMPARE(up.isNull(), size == 0);
    if (size > 0) QCOMPARE(up.size(), QSize(size, size));
  }

  // Text height 15 gives a 10 by 10 picture, so the coordinates run from 0 to 9. Three clearly
  // different palette colours let each sampled pixel show whether it is face, light edge or shadow
  // edge.
  void arrowBitmaps() {
    QPalette palette;
    palette.setColor(QPalette::Button, Qt::gray);
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Dark, Qt::black);
    QPixmap upPixmap, downPixmap;
    TCustomArrowListView::CreateSortBmps(15, palette, upPixmap, downPixmap);
    const QImage up = upPixmap.toImage(), down = downPixmap.toImage();
    const QColor face(Qt::gray), light(Qt::white), shadow(Qt::black);
    for (int x = 0; x < 10; ++x) QCOMPARE(up.pixelColor(x, 9), shadow);
    QCOMPARE(up.pixelColor(5, 0), face);
    QCOMPARE(up.pixelColor(4, 1), light);
    QCOMPARE(up.pixelColor(2, 5), light);
    QCOMPARE(up.pixelColor(4, 0), face);
    QCOMPARE(up.pixelColor(9, 8), shadow);
    QCOMPARE(up.pixelColor(5, 5), face);
    // The down arrow has its light edge along the top, but the top right corner already belongs to
    // the shadow edge, so this loop stops at 8. The two slanted sides meet near the bottom in
    // columns 4 and 5.
    for (int x = 0; x < 9; ++x) QCOMPARE(down.pixelColor(x, 0), light);
    QCOMPARE(down.pixelColor(9, 0), shadow);
    QCOMPARE(down.pixelColor(4, 8), light);
    QCOMPARE(down.pixelColor(5, 8), shadow);
    QCOMPARE(down.pixelColor(9, 1), shadow);
    QCOMPARE(down.pixelColor(2, 4), light);
    QCOMPARE(down.pixelColor(5, 5), face);
  }

  // The columns first and second are the arrows expected after one and two clicks on the same
  // header; reversing swaps them and leaves the clicks alike.
  void arrowsFollowTheSort_data() {
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::newRow("normal") << false << int(TCustomArrowListView::saUp) << int(TCustomArrowListView::saDown);
    QTest::newRow("reversed") << true << int(TCustomArrowListView::saDown) << int(TCustomArrowListView::saUp);
  }
  void arrowsFollowTheSort() {
    QFETCH(bool, reverse);
    QFETCH(int, first);
    QFETCH(int, second);
    TVkArrowListView view;
    Fill(view, {"b", "a", "c"});
    view.SetShowSortArrows(true);
    view.SetReverseSortArrows(reverse);
    Show(view);
    QCOMPARE(int(view.HeaderArrow(1)), int(TCustomArrowListView::saNone));
    ClickHeader(view, 1);
    QCOMPARE(int(view.HeaderArrow(1)), first);
    QCOMPARE(int(view.HeaderArrow(0)), int(TCustomArrowListView::saNone));
    ClickHeader(view, 1);
    QCOMPARE(int(view.HeaderArrow(1)), second);
    const QImage withArrow = view.header()->grab().toImage();
    view.SetShowSortArrows(false);
    QCOMPARE(int(view.HeaderArrow(1)), int(TCustomArrowListView::saNone));
    // Comparing the painted header as well shows that the arrow really disappears from the screen,
    // not just from the value HeaderArrow returns.
    QVERIFY(view.header()->grab().toImage() != withArrow);
  }

  void settingsSavedAndRestored() {
    QTemporaryDir dir;
    const std::string file = dir.filePath("settings.reg").toStdString();
    {
      TVkArrowListView view;
      view.SaveSettings()->SetFileName(file);
      view.SetAutoSave(true);
      view.SetRegistryKey("Tests\\Files");
      Fill(view, {"b", "a", "c"}, {"2", "3", "1"});
      Show(view);
      view.Column(0)->SetWidth(100);
      view.Column(1)->SetWidth(50);
      view.Column(2)->SetWidth(75);
      // The first click sorts column 1 ascending and the second turns it to descending, which is
      // why the store must hold Ascending 0 and SortCol 1.
      ClickHeader(view, 1);
      ClickHeader(view, 1);
      view.SetViewStyle(TCustomListView::vsList);
    }
    // The inner block has destroyed the first view by now. The test makes no save call, so what
    // the store holds was written by the view itself under auto save.
    TRegistryStore store(file);
    QVERIFY(store.Load());
    QCOMPARE(store.ReadString("ArrowListView\\Tests\\Files\\Columns", "Sizes").value_or(""), std::string("100,50,75"));
    QCOMPARE(store.ReadString("ArrowListView\\Tests\\Files\\Sort", "Ascending").value_or(""), std::string("0"));
    QCOMPARE(store.ReadString("ArrowListView\\Tests\\Files\\Sort", "SortCol").value_or(""), std::string("1"));
    QCOMPARE(store.ReadString("ArrowListView\\Tests\\Files\\ViewStyle", "ViewStyle").value_or(""), std::string("2"));
    TVkArrowListView again;
    again.SaveSettings()->SetFileName(file);
    again.SetAutoSave(true);
    again.SetRegistryKey("Tests\\Files");
    Fill(again, {"b", "a", "c"}, {"2", "3", "1"});
    Show(again);
    QCOMPARE(again.Column(0)->Width(), 100);
    QCOMPARE(again.Column(1)->Width(), 50);
    QCOMPARE(again.Column(2)->Width(), 75);
    QCOMPARE(again.GetLastColumnClicked(), 1);
    QCOMPARE(int(again.CurrentSortDirection()), int(soDescending));
    // The second column holds 2, 3 and 1 for b, a and c. Descending order is 3, 2, 1, which puts
    // the captions in the order a, b, c; ascending would give c, b, a.
    QCOMPARE(ColumnTexts(again, 0), QStringList({"a", "b", "c"}));
    QCOMPARE(int(again.ViewStyle()), int(TCustomListView::vsList));
  }

  // Bad values are handled one by one. In "abc,60" the first part leaves column 0 at its width of
  // 40 while column 1 still gets 60. Sort column 99 ends at 2, the last of the three columns, and
  // view style 7 ends as the report style.
  void storedSettingsThatDoNotConvert() {
    QTemporaryDir dir;
    const std::string file = dir.filePath("settings.reg").toStdString();
    TRegistryStore store(file);
    store.WriteString("ArrowListView\\Odd\\Columns", "Sizes", "abc,60");
    store.WriteString("ArrowListView\\Odd\\Sort", "SortCol", "99");
    store.WriteString("ArrowListView\\Odd\\ViewStyle", "ViewStyle", "7");
    store.Save();
    TVkArrowListView view;
    view.SaveSettings()->SetFileName(file);
    view.SetAutoSave(true);
    view.SetRegistryKey("Odd");
    Fill(view, {"b", "a"});
    view.Column(0)->SetWidth(40);
    Show(view);
    QCOMPARE(view.Column(0)->Width(), 40);
    QCOMPARE(view.Column(1)->Width(), 60);
    QCOMPARE(view.GetLastColumnClicked(), 2);
    QCOMPARE(int(view.ViewStyle()), int(TCustomListView::vsReport));
  }

  void nothingSavedWithoutAKey() {
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.reg");
    {
      TVkArrowListView view;
      view.SaveSettings()->SetFileName(file.toStdString());
      view.SetAutoSave(true);
      // The key consists of two backslashes and no name, which must count as no key: even with
      // auto save on, no file may appear.
      view.SetRegistryKey("\\\\");
      Fill(view, {"a"});
      Show(view);
    }
    QVERIFY(!QFile::exists(file));
  }

  void typeAhead() {
    TVkArrowListView view;
    Fill(view, {"apple", "banana", "brown", "bread"});
    view.SetColumnSearch(true);
    // The view takes its time from this variable, so the pauses between keys are exact and the
    // test does not have to wait for them.
    qint64 now = 10000;
    view.Clock = [&] { return now; };
    Show(view);
    QCOMPARE(view.GetLastColumnClicked(), 0);
    QTest::keyClick(&view, 'b');
    QCOMPARE(view.Selected()->Caption(), QString("banana"));
    now += 500;
    QTest::keyClick(&view, 'r');
    QCOMPARE(view.SearchText(), QString("br"));
    QCOMPARE(view.Selected()->Caption(), QString("brown"));
    now += 500;
    // No caption starts with "brz", so the key is dropped and both the search text and the
    // selection stay. After the longer pause of 1500 below, the next key starts a new search
    // instead of extending "br".
    QTest::keyClick(&view, 'z');
    QCOMPARE(view.SearchText(), QString("br"));
    QCOMPARE(view.Selected()->Caption(), QString("brown"));
    now += 1500;
    QTest::keyClick(&view, 'a');
    QCOMPARE(view.SearchText(), QString("a"));
    QCOMPARE(view.Selected()->Caption(), QString("apple"));
  }

  void stringSelect() {
    TVkArrowListView view;
    Fill(view, {"alpha", "beta", "Alphabet"}, {"one", "two"});
    // StringSelect ignores case and matches the start of the text, so "alpha" and "Alphabet" both
    // qualify; repeating the search moves from one to the other. In column 1, "th" finds nothing
    // and "TW" finds "two".
    QVERIFY(view.StringSelect("ALP", 0));
    QCOMPARE(view.Selected()->Caption(), QString("Alphabet"));
    QVERIFY(view.StringSelect("alp", 0));
    QCOMPARE(view.Selected()->Caption(), QString("alpha"));
    QVERIFY(!view.StringSelect("th", 1));
    QVERIFY(view.StringSelect("TW", 1));
    QCOMPARE(view.Selected()->Caption(), QString("beta"));
    // SubStringSelect matches inside the text too, and it respects case: "bet" goes on from the
    // selected "beta" to "Alphabet", while "BET" finds nothing.
    QVERIFY(view.SubStringSelect("bet", 0));
    QCOMPARE(view.Selected()->Caption(), QString("Alphabet"));
    QVERIFY(!view.SubStringSelect("BET", 0));
  }

  void columnResizing_data() {
    QTest::addColumn<bool>("noResize");
    QTest::newRow("allowed") << false;
    QTest::newRow("refused") << true;
  }
  void columnResizing() {
    QFETCH(bool, noResize);
    TVkArrowListView view;
    Fill(view, {"a caption wider than thirty pixels"});
    view.SetNoColumnResize(noResize);
    Show(view);
    view.Column(0)->SetWidth(30);
    QHeaderView* header = view.header();
    // With a width of 30, offset 29 is the last pixel of the column, where the header takes hold
    // of the divider. The drag goes 40 pixels to the right.
    const QPoint divider(header->sectionViewportPosition(0) + 29, header->height() / 2);
    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider);
    QTest::mouseMove(header->viewport(), divider + QPoint(40, 0));
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, divider + QPoint(40, 0));
    QCOMPARE(view.Column(0)->Width() == 30, noResize);
    // The width goes back to 30 because the drag has changed it in the allowed row. Ctrl with the
    // keypad plus then fits the column to its caption, which is wider than 30 pixels, so a changed
    // width shows that the key worked.
    view.Column(0)->SetWidth(30);
    QTest::keyClick(&view, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
    QCOMPARE(view.Column(0)->Width() == 30, noResize);
  }

  void moveItem() {
    TVkArrowListView view;
    Fill(view, {"a", "b", "c", "d"});
    view.SetItemSelected(view.Item(0), true);
    // The second index is the place the item has after the move: a goes from 0 to 2 and ends
    // between c and d, still selected.
    view.MoveItem(0, 2);
    QCOMPARE(ColumnTexts(view, 0), QStringList({"b", "c", "a", "d"}));
    QVERIFY(view.Item(2)->Selected());
    view.MoveItem(3, 0);
    QCOMPARE(ColumnTexts(view, 0), QStringList({"d", "b", "c", "a"}));
    // Index 9 lies outside the four items, so the order must stay as it was, and UpdateCount must
    // be back at 0 afterwards.
    view.MoveItem(0, 9);
    QCOMPARE(ColumnTexts(view, 0), QStringList({"d", "b", "c", "a"}));
    QCOMPARE(view.UpdateCount(), 0);
  }

  void cancelledEdit() {
    TVkArrowListView view;
    Fill(view, {"a", "b"});
    Show(view);
    TListItem* cancelled = nullptr;
    connect(&view, &TCustomArrowListView::OnEditCanceled, [&](QObject*, TListItem* item) { cancelled = item; });
    view.editItem(view.Item(1), 0);
    auto* editor = view.viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    // QTRY_COMPARE keeps the event loop running until the value matches or time runs out, so the
    // signal may also arrive after the key press has returned.
    QTRY_COMPARE(cancelled, view.Item(1));
    QCOMPARE(view.Item(1)->Caption(), QString("b"));
  }

  void ownerDrawing() {
    TVkArrowListView view;
    Fill(view, {"a", "b"});
    QList<int> drawn;
    view.OnMeasureItem = [](QWidget*, unsigned& height) { height = 30; };
    view.OnDrawItem = [&](QWidget*, QPainter*&, int index, QRect, TOwnerDrawState, bool&, bool&) { drawn << index; };
    QList<int> headers;
    view.SetOnDrawHeader([&](QWidget*, QPainter*&, int index, QRect&, bool, bool& defaultDrawing) {
      headers << index;
      // Header 2 is left entirely to the handler, the others still get their default drawing.
      defaultDrawing = index != 2;
    });
    view.SetStyle(TCustomArrowListView::lvOwnerDrawFixed);
    Show(view);
    // grab paints the view on the spot, so the handlers have run before the lists are checked.
    // Painting may happen more than once, hence contains rather than an exact list.
    view.grab();
    QCOMPARE(view.visualItemRect(view.Item(0)).height(), 30);
    QVERIFY(drawn.contains(0) && drawn.contains(1));
    QVERIFY(headers.contains(2));
  }
};

// Supplies main with a QApplication, which widgets need. The moc file is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(ArrowListViewTest)
#include "arrow_list_view_test.moc"
