// The arrow's geometry for every kind of shape, its drawing, and repainting on pen changes.
#include <QtTest>

#include "controls/arrow/vk_arrow.h"

using namespace plexor;

// Tests the arrow control at three levels: geometry as plain numbers, pixels of a grabbed widget,
// and paint events after a setter call. geometry() runs once for each row of geometry_data() and
// calls TCustomArrow::Geometry without creating a widget. drawing() samples pixels that match the
// "default" row, and penChangeRepaints() watches a shown arrow through TPaintSpy. The metatype
// declaration lets a list of points serve as a table column.
Q_DECLARE_METATYPE(QList<QPoint>)

namespace {

class TPaintSpy : public QObject {
 public:
  bool painted = false;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted = true;
    // False passes the event on, so the watched widget still paints itself.
    return false;
  }
};

}  // namespace

class ArrowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void geometry_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<int>("penWidth");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<QPoint>>("points");  // three body points, the tip, the head
    using P = QPoint;
    QTest::newRow("default") << int(TCustomArrow::atDownRight) << 1 << 5 << 5
                             << QList<P>{P(7, 7), P(7, 58), P(58, 58), P(63, 58), P(63, 58), P(58, 53), P(58, 63)};
    // The inset follows the larger of size and width. With 4 and 8 the body starts at 10 instead
    // of 7, its far corner is 65 - 10 = 55, the tip is 55 + 4 = 59, and the head spreads 8 to each
    // side, from 47 to 63.
    QTest::newRow("wide head moves the body in") << int(TCustomArrow::atDownRight) << 1 << 4 << 8
                                                 << QList<P>{P(10, 10), P(10, 55), P(55, 55), P(59, 55), P(59, 55),
                                                             P(55, 47), P(55, 63)};
    // Pen width 0 gives the same inset of 7 as pen width 1; width 3 in the next row gives 8.
    QTest::newRow("pen width 0") << int(TCustomArrow::atDownLeft) << 0 << 5 << 5
                                 << QList<P>{P(58, 7), P(58, 58), P(7, 58), P(2, 58), P(2, 58), P(7, 63), P(7, 53)};
    QTest::newRow("pen width 3") << int(TCustomArrow::atUpRight) << 3 << 5 << 5
                                 << QList<P>{P(8, 57), P(8, 8), P(57, 8), P(62, 8), P(62, 8), P(57, 3), P(57, 13)};
    QTest::newRow("up left") << int(TCustomArrow::atUpLeft) << 1 << 5 << 5
                             << QList<P>{P(58, 58), P(58, 7), P(7, 7), P(2, 7), P(2, 7), P(7, 12), P(7, 2)};
    QTest::newRow("right down, vertical head") << int(TCustomArrow::atRightDown) << 1 << 5 << 5
                                               << QList<P>{P(7, 7), P(58, 7), P(58, 58), P(58, 63), P(58, 63),
                                                           P(63, 58), P(53, 58)};
    QTest::newRow("left up") << int(TCustomArrow::atLeftUp) << 1 << 5 << 5
                             << QList<P>{P(58, 58), P(7, 58), P(7, 7), P(7, 2), P(7, 2), P(2, 7), P(12, 7)};
    // A diagonal has no corner, so the second and third body points coincide. The tip lies 5
    // further on both axes, and the head's two edges run 63 - 56 = 7 along the axes.
    QTest::newRow("diagonal down right") << int(TCustomArrow::atTopLeftBottomRight) << 1 << 5 << 5
                                         << QList<P>{P(7, 7), P(58, 58), P(58, 58), P(63, 63), P(63, 63), P(63, 56),
                                                     P(56, 63)};
    QTest::newRow("diagonal up right") << int(TCustomArrow::atBottomLeftTopRight) << 1 << 5 << 5
                                       << QList<P>{P(7, 58), P(58, 7), P(58, 7), P(63, 2), P(63, 2), P(56, 2),
                                                   P(63, 9)};
  }
  void geometry() {
    QFETCH(int, shape);
    QFETCH(int, penWidth);
    QFETCH(int, size);
    QFETCH(int, width);
    QFETCH(QList<QPoint>, points);
    const auto g = TCustomArrow::Geometry(TArrowType(shape), 65, 65, penWidth, size, width);
    const QList<QPoint> actual{g.Body[0], g.Body[1], g.Body[2], g.Tip, g.Head.at(0), g.Head.at(1), g.Head.at(2)};
    QCOMPARE(actual, points);
  }

  void drawing() {
    TVkArrow arrow;
    QCOMPARE(arrow.size(), QSize(65, 65));
    QCOMPARE(int(arrow.Shape()), int(TCustomArrow::atDownRight));
    arrow.setAutoFillBackground(true);
    QPalette palette = arrow.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    arrow.setPalette(palette);
    const QImage image = arrow.grab().toImage();
    QCOMPARE(image.pixelColor(7, 30), QColor(Qt::black));
    QCOMPARE(image.pixelColor(30, 58), QColor(Qt::black));
    QCOMPARE(image.pixelColor(63, 58), QColor(Qt::black));
    // Inside the head but beside the body's line at y = 58, so this reads the head's fill and not
    // the pen.
    QCOMPARE(image.pixelColor(59, 57), QColor(Qt::white));
    QCOMPARE(image.pixelColor(30, 30), QColor(Qt::yellow));
    QCOMPARE(image.pixelColor(5, 30), QColor(Qt::yellow));
  }

  void penChangeRepaints() {
    TVkArrow arrow;
    arrow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&arrow));
    TPaintSpy spy;
    arrow.installEventFilter(&spy);
    arrow.SetPenColor(Qt::red);
    QTRY_VERIFY(spy.painted);
    QCOMPARE(arrow.grab().toImage().pixelColor(7, 30), QColor(Qt::red));
    // Must follow the grab, which renders the widget and so sends it a paint event of its own.
    spy.painted = false;
    // The shape is already atDownRight, so setting it again must not cause a paint.
    arrow.SeTArrow(TCustomArrow::atDownRight);
    QTest::qWait(20);
    QVERIFY(!spy.painted);
  }
};

QTEST_MAIN(ArrowTest)
#include "arrow_test.moc"
