/*
 * Translates drag-and-drop state between Qt's terms and the numeric codes used here. Keys and
 * buttons go from Qt to key-state bits and then to shift bits, which choose the operation, its
 * effect code and at last Qt's drop action. Separately, the format functions look for dropped
 * files or text in the mime data. With Ctrl and the left button held, the key state is 8 + 1 = 9,
 * the shift state 4 + 8 = 12, and the outcome doCopy, effect 1, Qt::CopyAction.
 */
#include "desktop/drop_types.h"

#include "base/engine_error.h"

namespace plexor {

// The bits must be mapped one by one because the numberings differ: 4 is MK_SHIFT but also ssCtrl.
// ssAlt is not set, as no key-state bit here stands for Alt.
TShiftState KeyStateToShift(int keyState) {
  TShiftState shift = 0;
  if (keyState & MK_CONTROL) shift |= ssCtrl;
  if (keyState & MK_SHIFT) shift |= ssShift;
  if (keyState & MK_LBUTTON) shift |= ssLeft;
  if (keyState & MK_MBUTTON) shift |= ssMiddle;
  if (keyState & MK_RBUTTON) shift |= ssRight;
  return shift;
}

TTeDragOperation ShiftToDragOperation(TShiftState shift) {
  // Both keys must be tested before Ctrl alone, or a link would come out as a copy.
  if ((shift & ssCtrl) && (shift & ssShift)) return doLink;
  if (shift & ssCtrl) return doCopy;
  return doMove;
}

int DragOperationEffect(TTeDragOperation operation) {
  switch (operation) {
    case doCopy:
      return DROPEFFECT_COPY;
    case doMove:
      return DROPEFFECT_MOVE;
    case doLink:
      return DROPEFFECT_LINK;
    case doNothing:
      break;
  }
  return DROPEFFECT_NONE;
}

int KeyStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
  int keyState = 0;
  if (modifiers & Qt::ControlModifier) keyState |= MK_CONTROL;
  if (modifiers & Qt::ShiftModifier) keyState |= MK_SHIFT;
  if (buttons & Qt::LeftButton) keyState |= MK_LBUTTON;
  if (buttons & Qt::RightButton) keyState |= MK_RBUTTON;
  if (buttons & Qt::MiddleButton) keyState |= MK_MBUTTON;
  return keyState;
}

Qt::DropAction DropActionOf(int effect) {
  // Takes a single effect, not a mask: copy and move together, 1 | 2 = 3, give IgnoreAction.
  switch (effect) {
    case DROPEFFECT_COPY:
      return Qt::CopyAction;
    case DROPEFFECT_MOVE:
      return Qt::MoveAction;
    case DROPEFFECT_LINK:
      return Qt::LinkAction;
    default:
      return Qt::IgnoreAction;
  }
}

QString MimeTypeOfFormat(int clipboardFormat) {
  switch (clipboardFormat) {
    case CF_HDROP:
      return QStringLiteral("text/uri-list");
    case CF_TEXT:
      return QStringLiteral("text/plain");
    default:
      return QString();
  }
}

// On success format receives the name as offered, parameters included; otherwise it is left
// unchanged.
bool FindFormat(const QMimeData* dataObject, int clipboardFormat, QString& format) {
  Assert(dataObject != nullptr, "FindFormat: no data object");
  const QString wanted = MimeTypeOfFormat(clipboardFormat);
  if (wanted.isEmpty()) return false;
  // Only the type counts, not its parameters.
  for (const QString& offered : dataObject->formats()) {
    if (offered.section(QLatin1Char(';'), 0, 0).trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
      format = offered;
      return true;
    }
  }
  return false;
}

bool GetFileFormat(const QMimeData* dataObject, QString& format) { return FindFormat(dataObject, CF_HDROP, format); }
bool GetTextFormat(const QMimeData* dataObject, QString& format) { return FindFormat(dataObject, CF_TEXT, format); }

}  // namespace plexor
