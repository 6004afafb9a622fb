/*
 * Answers questions about the drag by asking the owner, so the values have one home there. Once
 * Owner is null, the getters give null, doNothing and 0, and SetDragOperation does nothing.
 */
#include "desktop/te_com_drag_object.h"

#include "desktop/te_drop_interface.h"

namespace plexor {

TTeComDragObject::TTeComDragObject(TTeDropInterface* owner) : Owner(owner) {}

const QMimeData* TTeComDragObject::GetDataObject() const { return Owner ? Owner->DataObject.data() : nullptr; }

TTeDragOperation TTeComDragObject::GetDragOperation() const { return Owner ? Owner->DragOperation : doNothing; }

TShiftState TTeComDragObject::GetShiftState() const { return Owner ? Owner->ShiftState : 0; }

void TTeComDragObject::SetDragOperation(TTeDragOperation operation) {
  if (Owner) Owner->DragOperation = operation;
}

}  // namespace plexor
