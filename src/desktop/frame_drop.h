#pragma once
#include <QFrame>
#include <QHash>
#include <QList>
#include <QMimeData>
#include <QPointer>
#include <QUrl>

#include <functional>
#include <memory>

#include "desktop/drop_types.h"
#include "desktop/te_drop_interface.h"

namespace plexor {

// A frame that accepts files and text dragged from other programs. Its controls take part
// as in a drag inside the program: a control's drag-over handler says whether it accepts,
// its drop handler receives the drop and hands the source to HandleShellDragDrop, which
// calls DragItemDropped once per dropped file, or once with the dropped text.
class TFrameDrop : public QFrame {
  Q_OBJECT

 public:
  // Sets accept to take the drag.
  using TDragOverEvent =
      std::function<void(QObject* source, int x, int y, TDragState state, bool& accept)>;
  using TDragDropEvent = std::function<void(QObject* source, int x, int y)>;

  explicit TFrameDrop(QWidget* parent = nullptr);
  ~TFrameDrop() override;

  // Set by a page that wants drops, in its constructor.
  bool DropEnabled = false;
  std::unique_ptr<TTeDropInterface> DropInterface;

  // One dropped item: a file name (CF_HDROP) or text (CF_TEXT).
  virtual void DragItemDropped(int format, const QString& item);

  void HandleShellDragDrop(QObject* source);
  void HandleShellDragDrop(TTeComDragObject* dragObject);
  void HandleShellDragDrop(const QMimeData* dataObject);
  void ProcessFileMedium(const QList<QUrl>& medium);
  void ProcessTextMedium(const QString& medium);

  // Binds a control's drag handlers (the control's OnDragOver and OnDragDrop).
  void SetDragEvents(QWidget* control, TDragOverEvent onDragOver, TDragDropEvent onDragDrop);
  // The control at a point of the frame that takes part in a drag: the innermost control
  // with drag handlers, else the innermost control; none over the frame's own background.
  QWidget* FindDragTarget(const QPoint& framePoint) const;
  // A drag message to a control; for enter, move and leave the result is its accept flag.
  bool SendDragMessage(QWidget* target, TDragMessage message, QObject* source, const QPoint& targetPoint);

  // Registration as a drop target: the frame takes the drags, none of its controls does.
  void RegisterAsDropTarget(bool on);

 protected:
  // The window is made (first polish) and destroyed (destruction).
  virtual void CreateWnd();
  virtual void DestroyWnd();

  bool event(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  struct DragEvents {
    TDragOverEvent onDragOver;
    TDragDropEvent onDragDrop;
  };
  TTeDropTarget* RegisteredTarget() const;
  QHash<const QWidget*, DragEvents> dragEvents_;
  bool windowMade_ = false;
};

}  // namespace plexor
