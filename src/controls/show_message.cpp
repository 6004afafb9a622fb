/*
 * Passes messages to the installed handler, or to a Qt warning box when there is none.
 */
#include "controls/show_message.h"

#include <QMessageBox>

namespace plexor {

namespace {
TShowMessageProc& Proc() {
  static TShowMessageProc proc;
  return proc;
}
}  // namespace

// Setting an empty function brings the warning box back.
void SetShowMessageProc(TShowMessageProc proc) { Proc() = std::move(proc); }

void ShowMessage(QWidget* parent, const QString& message) {
  if (Proc()) {
    Proc()(parent, message);
    return;
  }
  QMessageBox::warning(parent, QString(), message);
}

}  // namespace plexor
