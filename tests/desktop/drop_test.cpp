// Drops from other programs: routing to the control under the mouse, the drop effects chosen
// by the keys, and the items taken out of the dropped data.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

#include "desktop/drop_types.h"
#include "desktop/frame_drop.h"
#include "desktop_test_support.h"

using namespace plexor;
using namespace plexor::test;

namespace {

// Two controls that accept drags, and a label that does not.
class TTestDropFrame : public TFrameDrop {
 public:
  // The handlers are registered per control, so the frame has to find the control under the mouse
  // itself. The label gets none, which makes it the case of a control that is there but takes
  // nothing.
  explicit TTestDropFrame(bool dropEnabled = true) {
    left = new QLineEdit(this);
    right = new QLineEdit(this);
    label = new QLabel(QStringLiteral("no drops here"), this);
    auto* layout = new QHBoxLayout(this);
    // The margin leaves a strip of bare frame round the controls. The "background" row drops at
    // (2, 2), which works only while the margin is wider than that.
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addWidget(left);
    layout->addWidget(label);
    layout->addWidget(right);
    for (QLineEdit* edit : {left, right}) {
      SetDragEvents(
          edit,
          [this, edit](QObject* source, int, int, TDragState state, bool& accept) {
            // One entry per call, such as "left enter", in a list shared by both edits, so a test
            // can check the order across the controls as well as within one.
            events << QStringLiteral("%1 %2").arg(edit == left ? "left" : "right").arg(StateName(state));
            // A source of another class, or none, is refused. Drops from other programs have to
            // arrive wrapped in this object.
            accept = qobject_cast<TTeComDragObject*>(source) != nullptr;
          },
          [this](QObject* source, int, int) { HandleShellDragDrop(source); });
    }
    // Set in the constructor, before a test can show the window, because the tests look for the
    // drop target once the frame is shown.
    DropEnabled = dropEnabled;
    resize(400, 100);
  }

  // Keeps the format number with the item: a text "x" is recorded as "1:x" and a file as
  // "15:/a/One.pas". The tests see both the value and the format it was taken from.
  void DragItemDropped(int format, const QString& item) override { items << QStringLiteral("%1:%2").arg(format).arg(item); }

  // A state that is neither enter nor leave reads as "move".
  static const char* StateName(TDragState state) {
    return state == dsDragEnter ? "enter" : state == dsDragLeave ? "leave" : "move";
  }

  QLineEdit* left;
  QLineEdit* right;
  QLabel* label;
  QStringList events;
  QStringList items;
};

// geometry() is relative to the parent, so the result is a point in the frame's own coordinates,
// as the events need. It holds only for direct children, and only after the layout has placed
// them.
QPoint At(QWidget* control) { return control->geometry().center(); }

}  // namespace

// No real drag takes place: the tests build the Qt events by hand and send them to the frame, then
// read the answer from the event and the calls from the frame's lists.
class DropTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;

  // Showing comes before any use of At(), as the controls get their final places from the layout.
  static void Show(QWidget& w) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
  }

  // Sends the move alone; the caller sends the enter event first, as Qt does in a real drag. The
  // returned action means something only when accepted comes back true.
  static Qt::DropAction Move(TFrameDrop& frame, QPoint at, const QMimeData& data, Qt::KeyboardModifiers keys,
                             bool& accepted) {
    // The source offers all three actions, so the keys alone decide which one is chosen.
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&frame, &move);
    accepted = move.isAccepted();
    return move.dropAction();
  }

  // A whole drop in short form: enter, then drop, with no move between. sendEvent returns after
  // the event is handled, so the answer can be read from the local event at once.
  static bool Drop(TFrameDrop& frame, QPoint at, const QMimeData& data, Qt::KeyboardModifiers keys = Qt::NoModifier,
                   Qt::DropAction* action = nullptr) {
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton, keys);
    QCoreApplication::sendEvent(&frame, &enter);
    // No button is down any more at the drop, unlike in the enter event.
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::NoButton, keys);
    QCoreApplication::sendEvent(&frame, &drop);
    if (action) *action = drop.dropAction();
    return drop.isAccepted();
  }

 private Q_SLOTS:
  void initTestCase() { UseTemporaryConfigHome(configHome); }

  void keysChooseTheOperation_data() {
    QTest::addColumn<int>("keyState");
    QTest::addColumn<int>("effect");
    QTest::newRow("nothing held: move") << 0 << DROPEFFECT_MOVE;
    QTest::newRow("button only: move") << MK_LBUTTON << DROPEFFECT_MOVE;
    QTest::newRow("shift: move") << MK_SHIFT << DROPEFFECT_MOVE;
    QTest::newRow("ctrl: copy") << (MK_CONTROL | MK_LBUTTON) << DROPEFFECT_COPY;
    QTest::newRow("ctrl and shift: link") << (MK_CONTROL | MK_SHIFT) << DROPEFFECT_LINK;
  }
  void keysChooseTheOperation() {
    QFETCH(int, keyState);
    QFETCH(int, effect);
    // Follows the whole chain: key bits to shift state, shift state to operation, operation to
    // effect. MK_CONTROL | MK_SHIFT has to come out as DROPEFFECT_LINK, not as the copy that
    // MK_CONTROL gives without shift.
    QCOMPARE(DragOperationEffect(ShiftToDragOperation(KeyStateToShift(keyState))), effect);
  }

  void dragOverShowsTheEffectOfAnAcceptingControl_data() {
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("keys");
    QTest::addColumn<bool>("accepted");
    // The -1 in the refusing rows is a filler and is not compared.
    QTest::addColumn<int>("action");
    QTest::newRow("move") << "left" << int(Qt::NoModifier) << true << int(Qt::MoveAction);
    QTest::newRow("copy") << "left" << int(Qt::ControlModifier) << true << int(Qt::CopyAction);
    QTest::newRow("link") << "right" << int(Qt::ControlModifier | Qt::ShiftModifier) << true << int(Qt::LinkAction);
    QTest::newRow("control without handler") << "label" << int(Qt::NoModifier) << false << -1;
    QTest::newRow("no control") << "background" << int(Qt::NoModifier) << false << -1;
  }
  void dragOverShowsTheEffectOfAnAcceptingControl() {
    QFETCH(QString, over);
    QFETCH(int, keys);
    QFETCH(bool, accepted);
    QFETCH(int, action);
    TTestDropFrame frame;
    Show(frame);
    const QPoint at = over == "left"    ? At(frame.left)
                      : over == "right" ? At(frame.right)
                      : over == "label" ? At(frame.label)
                                        : QPoint(2, 2);
    QMimeData data;
    data.setText(QStringLiteral("text"));
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::LeftButton,
                          Qt::KeyboardModifiers(keys));
    QCoreApplication::sendEvent(&frame, &enter);
    bool wasAccepted = false;
    const Qt::DropAction shown = Move(frame, at, data, Qt::KeyboardModifiers(keys), wasAccepted);
    QCOMPARE(wasAccepted, accepted);
    // A refused move may carry any action, so it is checked only on acceptance.
    if (accepted) QCOMPARE(int(shown), action);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, &data, Qt::NoButton,
                    Qt::KeyboardModifiers(keys));
    QCoreApplication::sendEvent(&frame, &drop);
    QCOMPARE(drop.isAccepted(), accepted);
    // A refused drop must also deliver nothing: an unaccepted event with an item in the list would
    // still fail here.
    QCOMPARE(frame.items, accepted ? QStringList{"1:text"} : QStringList());
  }

  // Four events give seven calls. Entering a control yields an enter and a move at once, which is
  // why "left move" stands twice; crossing to the right edit yields the leave of the left one
  // first, then enter and move.
  void movingBetweenControlsLeavesOneAndEntersTheOther() {
    TTestDropFrame frame;
    Show(frame);
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QDragEnterEvent enter(At(frame.left), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&frame, &enter);
    bool accepted = false;
    Move(frame, At(frame.left), data, Qt::NoModifier, accepted);
    Move(frame, At(frame.right), data, Qt::NoModifier, accepted);
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(&frame, &leave);
    QCOMPARE(frame.events, QStringList({"left enter", "left move", "left move", "left leave", "right enter",
                                        "right move", "right leave"}));
    // After the leave the target holds no data object, so nothing points to the dragged data once
    // the drag has gone.
    QCOMPARE(frame.DropInterface->DataObject.data(), nullptr);
  }

  void droppedItems_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("three files in order")
        << QList<QUrl>{QUrl::fromLocalFile("/a/One.pas"), QUrl::fromLocalFile("/a/Two.pas"),
                       QUrl::fromLocalFile("/b/Three.dpr")}
        << "" << QStringList{"15:/a/One.pas", "15:/a/Two.pas", "15:/b/Three.dpr"};
    QTest::newRow("text") << QList<QUrl>{} << "some selected text" << QStringList{"1:some selected text"};
    // Files win over text when both are offered, and the item is reported once.
    QTest::newRow("files and text: the files")
        << QList<QUrl>{QUrl::fromLocalFile("/a/One.pas")} << "/a/One.pas" << QStringList{"15:/a/One.pas"};
    // A URL that is not a local file gives no file name, so the text is used instead.
    QTest::newRow("web address only: its text")
        << QList<QUrl>{QUrl("https://example.org/x")} << "https://example.org/x"
        << QStringList{"1:https://example.org/x"};
  }
  void droppedItems() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    TTestDropFrame frame;
    Show(frame);
    QMimeData data;
    // A format is set only when the row has a value for it, so a row without files offers no URL
    // list at all instead of an empty one.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    QVERIFY(Drop(frame, At(frame.right), data));
    QCOMPARE(frame.items, items);
  }

  // Only the names are taken: the source is never told that its files moved.
  void aMoveDropIsReportedAsACopy() {
    TTestDropFrame frame;
    Show(frame);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/a/One.pas")});
    // Starts with an action that neither check expects, so a value that was not written would be
    // noticed.
    Qt::DropAction action = Qt::IgnoreAction;
    QVERIFY(Drop(frame, At(frame.left), data, Qt::NoModifier, &action));
    QCOMPARE(action, Qt::CopyAction);
    // Only the move is changed to a copy; a link chosen by Ctrl and Shift is reported as it is.
    QVERIFY(Drop(frame, At(frame.left), data, Qt::ControlModifier | Qt::ShiftModifier, &action));
    QCOMPARE(action, Qt::LinkAction);
  }

  // The edit accepts drops by itself until the window is shown; then the frame takes over and the
  // edit gives them up, so drags over it reach the frame. Destroying the target locks it and
  // refuses drops, and creating it again brings both the registered state and the drops back.
  void registrationFollowsTheWindow() {
    TTestDropFrame frame;
    QVERIFY(frame.left->acceptDrops());
    Show(frame);
    QVERIFY(frame.acceptDrops());
    QVERIFY(!frame.left->acceptDrops());
    QCOMPARE(frame.DropInterface->DropTarget_LifeState(), lsRegd);
    QCOMPARE(frame.DropInterface->DropTarget_Destroy(), S_OK);
    QCOMPARE(frame.DropInterface->DropTarget_LifeState(), lsLocked);
    QVERIFY(!frame.acceptDrops());
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QVERIFY(!Drop(frame, At(frame.left), data));
    QCOMPARE(frame.DropInterface->DropTarget_Create(), S_OK);
    QCOMPARE(frame.DropInterface->DropTarget_LifeState(), lsRegd);
    QVERIFY(Drop(frame, At(frame.left), data));
  }

  // With DropEnabled false, showing the frame creates no target object, so code that uses
  // DropInterface must allow for null.
  void aFrameWithoutDropsIsNoTarget() {
    TTestDropFrame frame(false);
    Show(frame);
    QVERIFY(!frame.acceptDrops());
    QCOMPARE(frame.DropInterface.get(), nullptr);
    QMimeData data;
    data.setText(QStringLiteral("x"));
    QVERIFY(!Drop(frame, At(frame.left), data));
    QVERIFY(frame.items.isEmpty());
  }

  void aForgottenTargetAnswersUnexpected() {
    TTestDropFrame frame;
    TTeDropTarget target(&frame, nullptr);
    // Starts at copy to show that the failing call itself resets the effect to none.
    int effect = DROPEFFECT_COPY;
    QCOMPARE(target.DragOver(0, QPoint(), effect), E_UNEXPECTED);
    QCOMPARE(effect, DROPEFFECT_NONE);
    QCOMPARE(target.DragLeave(), E_UNEXPECTED);
  }
};

QTEST_MAIN(DropTest)
#include "drop_test.moc"
