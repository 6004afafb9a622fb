// Markup parsing, colour names, word wrapping and the viewer's scrolling.
#include <QScrollBar>
#include <QtTest>

#include "controls/markup/color_map.h"
#include "controls/markup/vk_markup_label.h"
#include "controls/markup/vk_markup_viewer.h"

using namespace plexor;

namespace {

// Tests markup at three stages. Parsed text is flattened into one string per element, a label's
// laid-out fragments are read back with their positions, and a viewer is scrolled and asked what
// text lies under a point. The colour map is tested on its own and also helps to describe parsed
// elements. Expected positions are built from measured line heights and text widths, so they do
// not depend on the installed font.
struct TParsed {
  explicit TParsed(const QString& text) { HTMLToElements(elements, styles, text); }
  TMarkupElementStack elements, styles;
  // "text|size|color|bius|break" per element, the empty last element left out.
  QStringList Describe() const {
    // The font name follows the break count as the last field, so "<b>x" gives
    // "x|12|black|b--|0|arial".
    QStringList out;
    for (int i = 0; i < elements.Count(); ++i) {
      const TMarkupElement* e = elements.GetItems(i);
      // Only an empty element at the very end is passed over. One in the middle is still listed,
      // so a parser that leaves stray empty elements fails the comparison.
      if (e->GetText().isEmpty() && i == elements.Count() - 1) continue;
      QString style;
      style += e->FontStyle.Contains(fsBold) ? 'b' : '-';
      style += e->FontStyle.Contains(fsItalic) ? 'i' : '-';
      style += e->FontStyle.Contains(fsUnderline) ? 'u' : '-';
      // The colour passes through ColorToHTML, which prefers a name, so rows must expect "lime"
      // rather than #00FF00.
      out << QStringLiteral("%1|%2|%3|%4|%5|%6")
                 .arg(e->GetText())
                 .arg(e->FontSize)
                 .arg(TColorMap::Instance().ColorToHTML(e->FontColor))
                 .arg(style)
                 .arg(e->BreakBefore)
                 .arg(e->FontName);
    }
    return out;
  }
};

// The fragments of the label's text, each as "text@x,y".
QStringList Layout(const TCustomMarkupLabel& label) {
  // Walks the fragments rather than the elements, since wrapping can split one element over
  // several lines. Fragments without text are left out.
  QStringList out;
  for (int i = 0; i < label.Elements().Count(); ++i)
    for (const auto& f : label.Elements().GetItems(i)->Fragments)
      if (!f->Text.isEmpty()) out << QStringLiteral("%1@%2,%3").arg(f->Text).arg(f->Bounds.x()).arg(f->Bounds.y());
  return out;
}

}  // namespace

class MarkupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Every row starts from 12 point black arial, so any other value in an expected string comes
  // from the markup.
  void parsing_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QStringList>("elements");
    QTest::newRow("bold in the middle") << "Hello <b>bold</b> world"
                                        << QStringList{"Hello |12|black|---|0|arial", "bold|12|black|b--|0|arial",
                                                       " world|12|black|---|0|arial"};
    // The closing tag must restore both the colour and the size for "y".
    QTest::newRow("font colour and size")
        << "<font color=red size=14>x</font>y" << QStringList{"x|14|red|---|0|arial", "y|12|black|---|0|arial"};
    QTest::newRow("hexadecimal colour") << "<font color=#00FF00>g</font>" << QStringList{"g|12|lime|---|0|arial"};
    // The map has no such name, so the colour stays as it was and the text is kept.
    QTest::newRow("unknown colour name") << "<font color=chartreuse>c" << QStringList{"c|12|black|---|0|arial"};
    // The three-digit form is not understood and leaves the colour black.
    QTest::newRow("short hexadecimal colour") << "<font color=#0F0>c" << QStringList{"c|12|black|---|0|arial"};
    // Both kinds of quotes are accepted, and a quoted value may contain a blank. A size that is no
    // number leaves 12 in force.
    QTest::newRow("quoted attributes") << "<font face='Courier New' color=\"blue\" size=x>q</font>"
                                       << QStringList{"q|12|blue|---|0|Courier New"};
    // Styles add up on the way in and come off one at a time: "y" is bold and italic, "z" only
    // bold, "w" plain.
    QTest::newRow("nested styles") << "<b>x<i>y</i>z</b>w"
                                   << QStringList{"x|12|black|b--|0|arial", "y|12|black|bi-|0|arial",
                                                  "z|12|black|b--|0|arial", "w|12|black|---|0|arial"};
    QTest::newRow("attributes on any tag") << "<u color=navy>n</u>m"
                                           << QStringList{"n|12|navy|--u|0|arial", "m|12|black|---|0|arial"};
    // The break count belongs to the element after the tag: 1 for a line break, 2 for a paragraph.
    QTest::newRow("breaks") << "a<br>b<p>c" << QStringList{"a|12|black|---|0|arial", "b|12|black|---|1|arial",
                                                            "c|12|black|---|2|arial"};
    // The tag leaves no text behind, but it still ends one element and starts the next.
    QTest::newRow("unknown tag dropped") << "x<table>y</table>z"
                                         << QStringList{"x|12|black|---|0|arial", "y|12|black|---|0|arial",
                                                        "z|12|black|---|0|arial"};
    // Closing tags that match nothing change no style, and two in a row leave no empty element
    // between "a" and "b".
    QTest::newRow("closing without opening") << "a</b></font>b"
                                             << QStringList{"a|12|black|---|0|arial", "b|12|black|---|0|arial"};
    // With no closing bracket to follow, the character is ordinary text.
    QTest::newRow("unclosed angle bracket") << "a < b" << QStringList{"a < b|12|black|---|0|arial"};
  }
  void parsing() {
    QFETCH(QString, markup);
    QFETCH(QStringList, elements);
    QCOMPARE(TParsed(markup).Describe(), elements);
  }

  void colourNames_data() {
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    const TColorMap& map = TColorMap::Instance();
    // A colour number holds red in its lowest byte, then green, then blue, while the HTML form
    // starts with red. Red 1, green 2 and blue 3 make 0x030201 and print as #010203.
    QTest::newRow("unnamed as hex") << map.ColorToHTML(1 + 2 * 256 + 3 * 65536) << "#010203";
    QTest::newRow("pure red by name") << map.ColorToHTML(255) << "red";
    QTest::newRow("hex to name") << map.HTMLColorToName("#FF0000") << "red";
    QTest::newRow("hex without name") << map.HTMLColorToName("#123456") << "#123456";
    QTest::newRow("name stays") << map.HTMLColorToName("teal") << "teal";
    // ColorToName answers with an empty string when there is no name, where ColorToHTML falls back
    // to hexadecimal.
    QTest::newRow("no name") << map.ColorToName(0x123456) << "";
    QTest::newRow("item hex") << TColorMapItem(0xAB, 0x0C, 0xFF, "x").HTMLHex() << "#AB0CFF";
  }
  void colourNames() {
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
  }

  void colourMap() {
    const TColorMap& map = TColorMap::Instance();
    QCOMPARE(map.Count(), 16);
    QStringList names;
    map.PopulateNames(names);
    QCOMPARE(names.first(), QString("aqua"));
    QCOMPARE(names.last(), QString("white"));
    // Any start value that is not a tested colour will do; it shows that NameToColor really writes
    // its result.
    TColor color = 7;
    QVERIFY(map.NameToColor("RED", color));
    QCOMPARE(color, TColor(255));
    // Digits may be lower case. Green is the middle byte, hence 0xFF00.
    QVERIFY(map.NameToColor("#00ff00", color));
    QCOMPARE(color, TColor(0xFF00));
    // Refused are a wrong number of digits, digits that are not hexadecimal, and an unknown name.
    QVERIFY(!map.NameToColor("#12", color));
    QVERIFY(!map.NameToColor("#GGGGGG", color));
    QVERIFY(!map.NameToColor("nothing", color));
    TColorMapItem item(0, 0, 0, "x");
    item.SetWinColor(0x030201);
    QVERIFY(item.Match(1, 2, 3));
  }

  void breaksMoveDown() {
    TVkMarkupLabel label;
    label.resize(300, 200);
    label.show();
    label.SetText("a<br>b<p>c");
    const QStringList layout = Layout(label);
    // Taken from the element because it depends on the font. With a height of 15 the rows would
    // stand at 5, 20 and 50: one line down for the break, two more for the paragraph.
    const int line = label.Elements().GetItems(0)->LineHeight;
    QCOMPARE(layout, QStringList({"a@5,5", QStringLiteral("b@5,%1").arg(5 + line),
                                  QStringLiteral("c@5,%1").arg(5 + 3 * line)}));
  }

  void wrapping() {
    TVkMarkupLabel label;
    label.show();
    label.SetText("aaa bbb ccc");
    const TMarkupElement* element = label.Elements().GetItems(0);
    const QFontMetrics metrics = element->Metrics(&label);
    const int line = element->LineHeight;
    // Leaves 5 pixels on each side and exactly enough room for "aaa bbb ", blank included, so
    // "ccc" has to wrap.
    label.resize(5 + metrics.horizontalAdvance("aaa bbb ") + 5, 200);
    QCOMPARE(Layout(label), QStringList({"aaa bbb @5,5", QStringLiteral("ccc@5,%1").arg(5 + line)}));
    // A word longer than the line stands whole on a line of its own.
    label.SetText("a verylongwordthatoverflows b");
    // Far too narrow for the long word, which must be neither cut nor dropped, and "b" must not
    // follow it on the same line.
    label.resize(60, 200);
    QCOMPARE(Layout(label), QStringList({"a @5,5", QStringLiteral("verylongwordthatoverflows @5,%1").arg(5 + line),
                                         QStringLiteral("b@5,%1").arg(5 + 2 * line)}));
    // So does the next one of the same element.
    label.SetText("verylongwordthatoverflows anotherlongwordthatoverflows");
    QCOMPARE(Layout(label), QStringList({"verylongwordthatoverflows @5,5",
                                         QStringLiteral("anotherlongwordthatoverflows@5,%1").arg(5 + line)}));
    // Line breaks in the text are blanks; trailing blanks go.
    label.SetText("x\r\ny\n  ");
    // The carriage return and line feed together count as one blank, not two.
    QCOMPARE(label.Elements().GetItems(0)->GetText(), QString("x y"));
  }

  // Until it is given a colour of its own, the label follows the parent's window colour, even when
  // that changes later. SetBackColor ends this, so the last palette change has no effect on it.
  void parentColour() {
    QWidget parent;
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, Qt::cyan);
    parent.setPalette(palette);
    auto* label = new TVkMarkupLabel(&parent);
    QCOMPARE(label->BackColor(), QColor(Qt::cyan));
    palette.setColor(QPalette::Window, Qt::magenta);
    parent.setPalette(palette);
    QCOMPARE(label->BackColor(), QColor(Qt::magenta));
    label->SetBackColor(Qt::green);
    parent.setPalette(QPalette(Qt::red));
    QCOMPARE(label->BackColor(), QColor(Qt::green));
    QVERIFY(!label->ParentColor());
  }

  void viewerScrolls() {
    TVkMarkupViewer viewer;
    viewer.resize(200, 100);
    viewer.show();
    viewer.SetScrollBars(TCustomMarkupViewer::ssHTMLVertical);
    QString text = "<b>first</b>";
    // Makes 31 lines, far more than fit into a height of 100, so there is something to scroll.
    for (int i = 0; i < 30; ++i) text += "<br>line";
    viewer.SetText(text);
    QVERIFY(viewer.ScrollBar());
    QVERIFY(viewer.ScrollBar()->maximum() > 0);
    QCOMPARE(viewer.ScrollBar()->pageStep(), 80);
    QCOMPARE(viewer.GetTextAtPoint(QPoint(8, 8)), QString("first"));
    // The same point is asked again: at the far end it must hit a later line, which shows that the
    // lookup takes the scroll position into account.
    viewer.ScrollBar()->setValue(viewer.ScrollBar()->maximum());
    QCOMPARE(viewer.GetTextAtPoint(QPoint(8, 8)), QString("line"));
    // To the right of the short text there is nothing to find, so the answer is an empty string.
    QCOMPARE(viewer.GetTextAtPoint(QPoint(190, 8)), QString());
    // Removing the bar must also undo the scrolling, or the first line could no longer be reached.
    viewer.SetScrollBars(TCustomMarkupViewer::ssHTMLNone);
    QVERIFY(!viewer.ScrollBar());
    QCOMPARE(viewer.GetTextAtPoint(QPoint(8, 8)), QString("first"));
  }
};

QTEST_MAIN(MarkupTest)
#include "markup_test.moc"
