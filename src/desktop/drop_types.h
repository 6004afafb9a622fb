#pragma once
#include <QMimeData>
#include <QString>
#include <Qt>

namespace plexor {

// Results of the drop target's operations, as the system's drag-and-drop reports them.
using TDropResult = long;
inline constexpr TDropResult S_OK = 0;
inline constexpr TDropResult E_UNEXPECTED = static_cast<TDropResult>(0x8000FFFFL);

// Clipboard formats of dropped items: a file name, or text.
inline constexpr int CF_TEXT = 1;
inline constexpr int CF_HDROP = 15;

// Drop effects shown to the drag source.
inline constexpr int DROPEFFECT_NONE = 0;
inline constexpr int DROPEFFECT_COPY = 1;
inline constexpr int DROPEFFECT_MOVE = 2;
inline constexpr int DROPEFFECT_LINK = 4;

// Key-state bits of a drag event.
inline constexpr int MK_LBUTTON = 1;
inline constexpr int MK_RBUTTON = 2;
inline constexpr int MK_SHIFT = 4;
inline constexpr int MK_CONTROL = 8;
inline constexpr int MK_MBUTTON = 16;

enum TTeDropTargetLifeState { lsStart, lsExists, lsLocked, lsRegd };
enum TTeDragOperation { doNothing, doCopy, doMove, doLink };

// Shift state: keys and mouse buttons held.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1;
inline constexpr TShiftState ssAlt = 2;
inline constexpr TShiftState ssCtrl = 4;
inline constexpr TShiftState ssLeft = 8;
inline constexpr TShiftState ssRight = 16;
inline constexpr TShiftState ssMiddle = 32;

// What a control's drag-over handler is told, and the messages a drag sends to a control.
enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };
enum TDragMessage { dmDragEnter, dmDragLeave, dmDragMove, dmDragDrop, dmFindTarget };

TShiftState KeyStateToShift(int keyState);
TTeDragOperation ShiftToDragOperation(TShiftState shift);
int DragOperationEffect(TTeDragOperation operation);
// The key-state bits of Qt's modifiers and buttons.
int KeyStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);
Qt::DropAction DropActionOf(int effect);

// The mime type that carries a clipboard format: a URI list for file names, plain text for text.
QString MimeTypeOfFormat(int clipboardFormat);
// The data's own format name for the clipboard format ("text/plain;charset=utf-8" is text).
bool FindFormat(const QMimeData* dataObject, int clipboardFormat, QString& format);
bool GetFileFormat(const QMimeData* dataObject, QString& format);
bool GetTextFormat(const QMimeData* dataObject, QString& format);

}  // namespace plexor
