#pragma once
#include <QMimeData>
#include <QPoint>
#include <QPointer>

#include "desktop/drop_types.h"

namespace plexor {

class TFrameDrop;
class TTeDropInterface;

// The drop target of one frame. Registered, the frame's window takes drags from other
// programs; between registrations it stays locked, ready to register again.
class TTeDropTarget {
 public:
  TTeDropTarget(TFrameDrop* frame, TTeDropInterface* owner);
  // Tells the owner to forget it, then revokes and unlocks as far as needed.
  virtual ~TTeDropTarget();
  TTeDropTarget(const TTeDropTarget&) = delete;
  TTeDropTarget& operator=(const TTeDropTarget&) = delete;

  QPointer<TFrameDrop> Frame;
  QPointer<TFrameDrop> Handle;  // the window registered, or none
  TTeDropInterface* Owner;      // none once forgotten
  TTeDropTargetLifeState LifeState = lsStart;

  TDropResult ToState_Exists();
  TDropResult ToState_Locked();
  TDropResult ToState_Regd();
  void SetLifeState(TTeDropTargetLifeState state) { LifeState = state; }

  // The system's calls, passed on to the owner; E_UNEXPECTED once the owner is forgotten.
  TDropResult DragEnter(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect);
  TDropResult DragOver(int keyState, const QPoint& point, int& effect);
  TDropResult DragLeave();
  TDropResult Drop(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect);

 private:
  bool Register();
  void Revoke();
};

}  // namespace plexor
