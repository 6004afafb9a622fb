#pragma once
#include <QMimeData>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "desktop/drop_types.h"

namespace plexor {

class TTeDropInterface;

// The drag source the page's controls see during a drop from outside the program: it
// carries the dragged data and the drag's current target.
class TTeComDragObject : public QObject {
  Q_OBJECT

 public:
  explicit TTeComDragObject(TTeDropInterface* owner);

  TTeDropInterface* Owner;  // not owned; none once the interface is gone
  QPointer<QWidget> DragTarget;
  QPoint DragPos;        // screen coordinates
  QPoint DragTargetPos;  // in the target's coordinates

  // The owner's data, or none without an owner.
  const QMimeData* GetDataObject() const;
  TTeDragOperation GetDragOperation() const;
  TShiftState GetShiftState() const;
  void SetDragOperation(TTeDragOperation operation);
};

}  // namespace plexor
