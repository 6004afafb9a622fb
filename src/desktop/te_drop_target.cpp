/*
 * Registers a frame for drops and passes the drag events on to the owner. The life state moves in
 * steps from lsExists over lsLocked to lsRegd and back, where lsRegd marks that the frame is
 * registered. Without an owner the events answer E_UNEXPECTED, and those that return an effect
 * return none.
 */
#include "desktop/te_drop_target.h"

#include "desktop/frame_drop.h"
#include "desktop/te_drop_interface.h"

namespace plexor {

TTeDropTarget::TTeDropTarget(TFrameDrop* frame, TTeDropInterface* owner) : Frame(frame), Owner(owner) {
  LifeState = lsExists;
}

TTeDropTarget::~TTeDropTarget() {
  // The owner must let go first, or its unique_ptr could delete this object a second time.
  if (Owner) Owner->DropTarget_Forget();
  Owner = nullptr;
  if (LifeState == lsRegd) {
    Revoke();
    LifeState = lsLocked;
  }
  if (LifeState == lsLocked) LifeState = lsExists;
}

bool TTeDropTarget::Register() {
  if (!Frame) return false;
  Frame->RegisterAsDropTarget(true);
  // Kept so that Revoke addresses the frame that was registered, and a second Revoke does nothing.
  Handle = Frame;
  return true;
}

void TTeDropTarget::Revoke() {
  if (Handle) Handle->RegisterAsDropTarget(false);
  Handle = nullptr;
}

TDropResult TTeDropTarget::ToState_Locked() {
  if (LifeState == lsExists) {
    // Locking has no counterpart here: the frame's owner keeps this object alive.
    LifeState = lsLocked;
  } else if (LifeState == lsRegd) {
    Revoke();
    LifeState = lsLocked;
  }
  return S_OK;
}

TDropResult TTeDropTarget::ToState_Regd() {
  TDropResult result = S_OK;
  // From lsExists this passes through lsLocked; if registering fails the state stays there, and a
  // later call tries again. An already registered target gives S_OK.
  if (LifeState == lsExists) result = ToState_Locked();
  if (LifeState == lsLocked) {
    if (!Register()) return E_UNEXPECTED;
    LifeState = lsRegd;
  }
  return result;
}

TDropResult TTeDropTarget::ToState_Exists() {
  TDropResult result = S_OK;
  // Going down from lsRegd also passes through lsLocked, since that step revokes the registration.
  if (LifeState == lsRegd) result = ToState_Locked();
  if (LifeState == lsLocked) LifeState = lsExists;
  return result;
}

TDropResult TTeDropTarget::DragEnter(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  return Owner ? Owner->DragEnter(dataObject, keyState, point, effect) : E_UNEXPECTED;
}

TDropResult TTeDropTarget::DragOver(int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  return Owner ? Owner->DragOver(keyState, point, effect) : E_UNEXPECTED;
}

TDropResult TTeDropTarget::DragLeave() { return Owner ? Owner->DragLeave() : E_UNEXPECTED; }

TDropResult TTeDropTarget::Drop(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect) {
  effect = DROPEFFECT_NONE;
  return Owner ? Owner->Drop(dataObject, keyState, point, effect) : E_UNEXPECTED;
}

}  // namespace plexor
