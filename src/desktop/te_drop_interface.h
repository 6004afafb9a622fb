#pragma once
#include <QMimeData>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "desktop/drop_types.h"
#include "desktop/te_com_drag_object.h"
#include "desktop/te_drop_target.h"

namespace plexor {

class TFrameDrop;

// Turns the drags of other programs over a frame into the drag messages of the frame's
// controls: the control under the mouse decides whether it accepts, and receives the drop.
class TTeDropInterface {
 public:
  explicit TTeDropInterface(TFrameDrop* frame);
  virtual ~TTeDropInterface();
  TTeDropInterface(const TTeDropInterface&) = delete;
  TTeDropInterface& operator=(const TTeDropInterface&) = delete;

  TFrameDrop* Frame;  // not owned
  std::unique_ptr<TTeDropTarget> Target;
  QPointer<const QMimeData> DataObject;  // from drag-enter to drag-leave, and during a drop
  TTeDragOperation DragOperation = doNothing;
  TShiftState ShiftState = 0;
  std::unique_ptr<TTeComDragObject> DragObject;

  TDropResult DropTarget_Create();
  TDropResult DropTarget_Destroy();
  bool DropTarget_Exists() const { return Target != nullptr; }
  TTeDropTargetLifeState DropTarget_LifeState() const { return Target ? Target->LifeState : lsStart; }
  // Lets go of the target without freeing it (the target is being freed).
  void DropTarget_Forget() { Target.release(); }

  // The control under the screen point that takes part in the drag, or none.
  QWidget* DragFindTarget(const QPoint& point);
  bool DoDragOver(TDragMessage message);
  bool DragTo(const QPoint& point);

  virtual TDropResult DragEnter(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect);
  virtual TDropResult DragOver(int keyState, const QPoint& point, int& effect);
  virtual TDropResult DragLeave();
  virtual TDropResult Drop(const QMimeData* dataObject, int keyState, const QPoint& point, int& effect);

 private:
  bool SendDragMessage(QWidget* target, TDragMessage message);
};

}  // namespace plexor
