/*
 * Takes drag events in screen coordinates, finds the control below the point and sends it enter,
 * move, leave and drop messages. The operation is first derived from the keys, the control may
 * refuse or change it through DragObject, and what remains is returned as the effect. DragTarget
 * remembers the control between events, and DataObject the data. A std::exception thrown while an
 * event is handled ends here as E_UNEXPECTED.
 */
#include "desktop/te_drop_interface.h"

#include <exception>

#include "desktop/frame_drop.h"

namespace plexor {

TTeDropInterface::TTeDropInterface(TFrameDrop* frame)
    : Frame(frame), DragObject(std::make_unique<TTeComDragObject>(this)) {}

TTeDropInterface::~TTeDropInterface() {
  DragObject->Owner = nullptr;
  // Freeing the target revokes its registration; it forgets us as it goes.
  std::unique_ptr<TTeDropTarget> target = std::move(Target);
  // Target is already empty here, so the destructor's DropTarget_Forget releases nothing and the
  // local pointer does the one delete.
  target.reset();
}

TDropResult TTeDropInterface::DropTarget_Create() {
  try {
    // An earlier target is reused: after DropTarget_Destroy it is still there, unregistered, and
    // ToState_Regd registers it again.
    if (!Target) Target = std::make_unique<TTeDropTarget>(Frame, this);
    return Target->ToState_Regd();
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
}

TDropResult TTeDropInterface::DropTarget_Destroy() {
  if (!Target) return S_OK;
  try {
    return Target->ToState_Locked();
  } catch (const std::exception&) {
    return E_UNEXPECTED;
  }
}

QWidget* TTeDropInterface::DragFindTarget(const QPoint& point) {
  return Frame ? Frame->FindDragTarget(Frame->mapFromGlobal(point)) : nullptr;
}

bool TTeDropInterface::SendDragMessage(QWidget* target, TDragMessage message) {
  if (!target || !Frame) return false;
  return Frame->SendDragMessage(target, message, DragObject.get(), DragObject->DragTargetPos);
}

bool TTeDropInterface::DoDragOver(TDragMessage message) {
  QWidget* target = DragObject->DragTarget;
  return target && SendDragMessage(target, message);
}

bool TTeDropInterface::DragTo(const QPoint& point) {
  QWidget* target = DragFindTarget(point);
  if (target != DragObject->DragTarget) {
    // The old control is told while DragTarget and DragTargetPos still refer to it.
    if (DragObject->DragTarget) DoDragOver(dmDragLeave);
    DragObject->DragTarget = target;
    DragObject->DragPos = point;
    if (target) {
      DragObject->DragTargetPos = target->mapFromGlobal(point);
      DoDragOver(dmDragEnter);
    }
  }
  DragObject->DragPos = point;
  // DragTarget is a QPointer and becomes null if its widget is deleted while the enter message is
  // handled, so it is tested again.
  if (DragObject->DragTarget) DragObject->DragTargetPos = DragObject->DragTarget->mapFromGlobal(point);
  // The move also follows an enter in the same call, and its answer alone decides acceptance.
  return DoDragOver(dmDragMove);
}

TDropResult TTeDropInterface::DragEnter(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  if (!Frame || !DragObject) return S_OK;
  try {
    ShiftState = KeyStateToShift(keyState);
    DragOperation = ShiftToDragOperation(ShiftState);
    DataObject = dataObject;
    if (!DragTo(point)) DragOperation = doNothing;
    // Read after DragTo, because a control can change DragOperation while it handles the messages.
    effect = DragOperationEffect(DragOperation);
    return S_OK;
  } catch (const std::exception&) {
    effect = DROPEFFECT_NONE;
    return E_UNEXPECTED;
  }
}

// Works like DragEnter but gets no data; DataObject is still the one set there.
TDropResult TTeDropInterface::DragOver(int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  if (!Frame || !DragObject) return S_OK;
  try {
    ShiftState = KeyStateToShift(keyState);
    DragOperation = ShiftToDragOperation(ShiftState);
    if (!DragTo(point)) DragOperation = doNothing;
    effect = DragOperationEffect(DragOperation);
    return S_OK;
  } catch (const std::exception&) {
    effect = DROPEFFECT_NONE;
    return E_UNEXPECTED;
  }
}

TDropResult TTeDropInterface::DragLeave() {
  if (!Frame || !DragObject) return S_OK;
  try {
    DoDragOver(dmDragLeave);
    DragObject->DragTarget = nullptr;
    DataObject = nullptr;
    return S_OK;
  } catch (const std::exception&) {
    DataObject = nullptr;
    return E_UNEXPECTED;
  }
}

TDropResult TTeDropInterface::Drop(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  if (!Frame || !DragObject) return S_OK;
  DataObject = dataObject;
  try {
    ShiftState = KeyStateToShift(keyState);
    DragOperation = ShiftToDragOperation(ShiftState);
    // The control is asked once more at the drop point, and after a refusal no drop message is
    // sent.
    if (!DragTo(point)) DragOperation = doNothing;
    effect = DragOperationEffect(DragOperation);
    if (DragOperation != doNothing) DoDragOver(dmDragDrop);
    DragObject->DragTarget = nullptr;
    DataObject = nullptr;
    return S_OK;
  } catch (const std::exception&) {
    DragObject->DragTarget = nullptr;
    DataObject = nullptr;
    effect = DROPEFFECT_NONE;
    return E_UNEXPECTED;
  }
}

}  // namespace plexor
