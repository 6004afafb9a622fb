/*
 * Turns Qt drag events into drag messages for the frame's controls and unpacks what is dropped.
 * The first polish creates the drop interface; from then on the drag event handlers forward to its
 * registered target and, except on leaving, translate the effect that comes back into a Qt drop
 * action. FindDragTarget and SendDragMessage pick a control and call the handlers bound to it by
 * SetDragEvents. Dropped data runs through the HandleShellDragDrop overloads, which try files
 * before text.
 */
#include "desktop/frame_drop.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>

#include "base/engine_error.h"

namespace plexor {

TFrameDrop::TFrameDrop(QWidget* parent) : QFrame(parent) {}

// Within a destructor the call reaches this class's own DestroyWnd, not an override. The
// registration is ended while the interface still exists.
TFrameDrop::~TFrameDrop() {
  DestroyWnd();
  DropInterface.reset();
}

void TFrameDrop::CreateWnd() {
  // DropEnabled is set in the constructor of a derived page, after this base is built, so the base
  // constructor would be too early to test it.
  if (!DropEnabled) return;
  if (!DropInterface) DropInterface = std::make_unique<TTeDropInterface>(this);
  // A failed registration only means no drops.
  (void)DropInterface->DropTarget_Create();
}

void TFrameDrop::DestroyWnd() {
  if (DropEnabled && DropInterface) (void)DropInterface->DropTarget_Destroy();
}

bool TFrameDrop::event(QEvent* event) {
  // The flag windowMade_ makes this happen once, however often the event comes.
  if (event->type() == QEvent::Polish && !windowMade_) {
    windowMade_ = true;
    CreateWnd();
  }
  return QFrame::event(event);
}

void TFrameDrop::RegisterAsDropTarget(bool on) {
  if (on) {
    // Drags must reach the frame, not the edits and memos that take drops of their own.
    for (QWidget* child : findChildren<QWidget*>()) child->setAcceptDrops(false);
  }
  setAcceptDrops(on);
}

void TFrameDrop::DragItemDropped(int, const QString&) {}

void TFrameDrop::HandleShellDragDrop(QObject* source) {
  if (auto* dragObject = qobject_cast<TTeComDragObject*>(source)) HandleShellDragDrop(dragObject);
}

void TFrameDrop::HandleShellDragDrop(TTeComDragObject* dragObject) {
  if (!dragObject) return;
  if (const QMimeData* data = dragObject->GetDataObject()) HandleShellDragDrop(data);
}

void TFrameDrop::HandleShellDragDrop(const QMimeData* dataObject) {
  Assert(dataObject != nullptr, "TFrameDrop.HandleShellDragDrop: no data object");
  QString format;
  if (GetFileFormat(dataObject, format)) {
    QList<QUrl> files;
    for (const QUrl& url : dataObject->urls())
      if (url.isLocalFile()) files << url;
    // Urls that are not local files, such as a dragged web address, leave the list empty; the data
    // is then tried as text.
    if (!files.isEmpty()) {
      ProcessFileMedium(files);
      return;
    }
  }
  if (GetTextFormat(dataObject, format)) ProcessTextMedium(dataObject->text());
}

void TFrameDrop::ProcessFileMedium(const QList<QUrl>& medium) {
  for (const QUrl& url : medium) DragItemDropped(CF_HDROP, url.toLocalFile());
}

void TFrameDrop::ProcessTextMedium(const QString& medium) {
  if (!medium.isEmpty()) DragItemDropped(CF_TEXT, medium);
}

void TFrameDrop::SetDragEvents(QWidget* control, TDragOverEvent onDragOver, TDragDropEvent onDragDrop) {
  // Binding the same control again replaces its earlier handlers.
  dragEvents_.insert(control, DragEvents{std::move(onDragOver), std::move(onDragDrop)});
}

QWidget* TFrameDrop::FindDragTarget(const QPoint& framePoint) const {
  QWidget* innermost = childAt(framePoint);
  // Climbs from the innermost control so that a part inside a bound control leads to the control
  // itself. Over the bare background childAt gives null and the loop is skipped.
  for (QWidget* w = innermost; w && w != this; w = w->parentWidget())
    if (dragEvents_.contains(w)) return w;
  return innermost;
}

bool TFrameDrop::SendDragMessage(QWidget* target, TDragMessage message, QObject* source, const QPoint& targetPoint) {
  if (!target) return false;
  const auto it = dragEvents_.constFind(target);
  const DragEvents* events = it == dragEvents_.constEnd() ? nullptr : &it.value();
  switch (message) {
    case dmDragEnter:
    case dmDragLeave:
    case dmDragMove: {
      // Refusal is the default: a control without a drag-over handler, or whose handler leaves
      // accept alone, does not take the drag.
      bool accept = false;
      if (events && events->onDragOver) {
        const TDragState state = message == dmDragEnter ? dsDragEnter : message == dmDragLeave ? dsDragLeave : dsDragMove;
        events->onDragOver(source, targetPoint.x(), targetPoint.y(), state, accept);
      }
      return accept;
    }
    case dmDragDrop:
      if (events && events->onDragDrop) events->onDragDrop(source, targetPoint.x(), targetPoint.y());
      return true;
    case dmFindTarget:
      return true;
  }
  return false;
}

TTeDropTarget* TFrameDrop::RegisteredTarget() const {
  // A target counts only in state lsRegd; before registration the handlers below see none and
  // refuse enter, move and drop.
  if (!DropInterface || !DropInterface->Target || DropInterface->Target->LifeState != lsRegd) return nullptr;
  return DropInterface->Target.get();
}

void TFrameDrop::dragEnterEvent(QDragEnterEvent* event) {
  TTeDropTarget* target = RegisteredTarget();
  if (!target) {
    event->ignore();
    return;
  }
  int effect = DROPEFFECT_NONE;
  target->DragEnter(event->mimeData(), KeyStateOf(event->modifiers(), event->buttons()),
                    mapToGlobal(event->position().toPoint()), effect);
  // Entering is always taken, so that the moves over other controls still arrive here.
  if (effect != DROPEFFECT_NONE) event->setDropAction(DropActionOf(effect));
  event->accept();
}

void TFrameDrop::dragMoveEvent(QDragMoveEvent* event) {
  TTeDropTarget* target = RegisteredTarget();
  // The effect stays DROPEFFECT_NONE without a registered target, so one test covers both that
  // case and a refusal by the target.
  int effect = DROPEFFECT_NONE;
  if (target)
    target->DragOver(KeyStateOf(event->modifiers(), event->buttons()), mapToGlobal(event->position().toPoint()),
                     effect);
  if (effect == DROPEFFECT_NONE) {
    event->ignore();
    return;
  }
  event->setDropAction(DropActionOf(effect));
  event->accept();
}

void TFrameDrop::dragLeaveEvent(QDragLeaveEvent* event) {
  if (TTeDropTarget* target = RegisteredTarget()) target->DragLeave();
  event->accept();
}

void TFrameDrop::dropEvent(QDropEvent* event) {
  TTeDropTarget* target = RegisteredTarget();
  int effect = DROPEFFECT_NONE;
  if (target)
    target->Drop(event->mimeData(), KeyStateOf(event->modifiers(), event->buttons()),
                 mapToGlobal(event->position().toPoint()), effect);
  if (effect == DROPEFFECT_NONE) {
    event->ignore();
    return;
  }
  // Only the names were taken: a move reported back would let the source delete its files.
  event->setDropAction(effect == DROPEFFECT_MOVE ? Qt::CopyAction : DropActionOf(effect));
  event->accept();
}

}  // namespace plexor
