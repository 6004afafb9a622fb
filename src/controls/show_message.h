#pragma once
#include <QString>

#include <functional>

class QWidget;

namespace plexor {

// Shows a message to the user; a modal box unless a program or a test has put its own
// handler in place.
using TShowMessageProc = std::function<void(QWidget* parent, const QString& message)>;

void SetShowMessageProc(TShowMessageProc proc);
void ShowMessage(QWidget* parent, const QString& message);

}  // namespace plexor
