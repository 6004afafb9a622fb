#pragma once
#include <QString>
#include <QUrl>

#include <functional>

#include "engine/convert/run_callbacks.h"

class QDialog;
class QWidget;

namespace plexor {

// Every modal window and outside service the desktop windows use. Tests replace them, so
// that no test ever waits on a window or starts a browser.
struct TDialogHooks {
  // Warning icon, the text, Yes and Cancel; true only for Yes.
  std::function<bool(QWidget* parent, const QString& text)> ConfirmAction;
  // Error icon, the text, OK.
  std::function<void(QWidget* parent, const QString& text)> ShowError;
  // Information icon, the text, OK.
  std::function<void(QWidget* parent, const QString& text)> ShowMessage;
  // Yes, No, Abort and Yes to all; a box closed without an answer gives Closed.
  std::function<TOverwriteAnswer(QWidget* parent, const QString& text)> OverwriteQuestion;
  // An existing file, or empty when cancelled. The filter is in Qt's "Name (*.ext);;..." form.
  std::function<QString(QWidget* parent, const QString& title, const QString& directory, const QString& filter)>
      GetOpenFileName;
  // An existing folder, or empty when cancelled.
  std::function<QString(QWidget* parent, const QString& caption, const QString& directory)> GetExistingDirectory;
  // Shows a dialog modally and returns its result.
  std::function<int(QDialog& dialog)> ExecDialog;
  // Opens an address or a local file in the desktop's default program.
  std::function<bool(const QUrl& url)> OpenUrl;

  // The real message boxes, file dialogs and desktop services.
  static TDialogHooks Defaults();
};

// The hooks in effect; the defaults unless a test has replaced them.
TDialogHooks& DialogHooks();

class TSetLog;
// Lets the Log section show the log file in the desktop's viewer and its messages in a box,
// where nobody has told it how yet.
void ConnectLogViewer(TSetLog& log);

}  // namespace plexor
