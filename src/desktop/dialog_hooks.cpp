/*
 * Fills a table of replaceable functions with Qt's real message boxes, file dialogs and desktop
 * services, and keeps the one table the callers share. Callers go through DialogHooks() at the
 * moment of use, so a replaced entry takes effect at once, also in callbacks that ConnectLogViewer
 * installed earlier.
 */
#include "desktop/dialog_hooks.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "desktop/string_convert.h"
#include "engine/settings/set_log.h"

namespace plexor {

TDialogHooks TDialogHooks::Defaults() {
  TDialogHooks hooks;
  hooks.ConfirmAction = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Vesk Plexor"), text, QMessageBox::Yes | QMessageBox::Cancel,
                    parent);
    // Enter alone answers Cancel, so the action needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Yes;
  };
  hooks.ShowError = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Vesk Plexor"), text, QMessageBox::Ok, parent);
    box.exec();
  };
  hooks.ShowMessage = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Vesk Plexor"), text, QMessageBox::Ok, parent);
    box.exec();
  };
  hooks.OverwriteQuestion = [](QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Vesk Plexor"), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Abort | QMessageBox::YesToAll, parent);
    // Enter alone answers No, so a stray key does not agree to overwriting.
    box.setDefaultButton(QMessageBox::No);
    switch (box.exec()) {
      case QMessageBox::Yes:
        return TOverwriteAnswer::Yes;
      case QMessageBox::No:
        return TOverwriteAnswer::No;
      case QMessageBox::Abort:
        return TOverwriteAnswer::Abort;
      case QMessageBox::YesToAll:
        return TOverwriteAnswer::All;
      default:
        return TOverwriteAnswer::Closed;
    }
  };
  hooks.GetOpenFileName = [](QWidget* parent, const QString& title, const QString& directory, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, title, directory, filter);
  };
  hooks.GetExistingDirectory = [](QWidget* parent, const QString& caption, const QString& directory) {
    return QFileDialog::getExistingDirectory(parent, caption, directory);
  };
  hooks.ExecDialog = [](QDialog& dialog) { return dialog.exec(); };
  hooks.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  return hooks;
}

// Built on first use and handed out by reference: an assignment through it changes the hooks for
// the whole program until they are set back, for instance with TDialogHooks::Defaults().
TDialogHooks& DialogHooks() {
  static TDialogHooks hooks = TDialogHooks::Defaults();
  return hooks;
}

// Fills only callbacks that are still empty, so an earlier handler stays and a second call changes
// nothing. The lambdas capture nothing and so hold no reference to the log; their boxes have no
// parent window.
void ConnectLogViewer(TSetLog& log) {
  if (!log.Viewer)
    log.Viewer = [](const std::string& fileName) {
      const QString name = FileNameToQString(fileName);
      if (!DialogHooks().OpenUrl(QUrl::fromLocalFile(name)))
        DialogHooks().ShowError(nullptr, QStringLiteral("Could not open the log file ") + name);
    };
  if (!log.OnMessage)
    log.OnMessage = [](const std::string& message) { DialogHooks().ShowMessage(nullptr, ToQString(message)); };
}

}  // namespace plexor
