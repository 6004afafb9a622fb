#pragma once
// Recorded replacements for the desktop program's message boxes, file dialogs and links, and
// small helpers for driving controls without a user.
#include <QDialog>
#include <QFocusEvent>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include <fstream>
#include <functional>
#include <string>

#include "desktop/dialog_hooks.h"

namespace plexor::test {

class THookRecorder {
 public:
  QStringList errors, messages, confirmations, overwriteQuestions;
  QStringList openFileCalls, directoryCalls;  // title or caption, then the start directory
  QList<QUrl> opened;
  bool confirmAnswer = true;
  TOverwriteAnswer overwriteAnswer = TOverwriteAnswer::No;
  QString openFileResult, directoryResult;
  // Stands in for the user of a modal dialog; the default closes it with Cancel.
  std::function<int(QDialog&)> onDialog = [](QDialog& d) {
    d.reject();
    return static_cast<int>(QDialog::Rejected);
  };

  THookRecorder() {
    TDialogHooks& h = DialogHooks();
    h.ConfirmAction = [this](QWidget*, const QString& t) {
      confirmations << t;
      return confirmAnswer;
    };
    h.ShowError = [this](QWidget*, const QString& t) { errors << t; };
    h.ShowMessage = [this](QWidget*, const QString& t) { messages << t; };
    h.OverwriteQuestion = [this](QWidget*, const QString& t) {
      overwriteQuestions << t;
      return overwriteAnswer;
    };
    h.GetOpenFileName = [this](QWidget*, const QString& title, const QString& dir, const QString&) {
      openFileCalls << title << dir;
      return openFileResult;
    };
    h.GetExistingDirectory = [this](QWidget*, const QString& caption, const QString& dir) {
      directoryCalls << caption << dir;
      return directoryResult;
    };
    h.ExecDialog = [this](QDialog& d) { return onDialog(d); };
    h.OpenUrl = [this](const QUrl& url) {
      opened << url;
      return true;
    };
  }
  ~THookRecorder() { DialogHooks() = TDialogHooks::Defaults(); }
  THookRecorder(const THookRecorder&) = delete;
  THookRecorder& operator=(const THookRecorder&) = delete;
};

// Focus leaving a control, as when the user tabs away.
inline void LeaveControl(QWidget* control) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(control, &out);
}

inline void WriteFile(const QString& name, const std::string& text) {
  std::ofstream(name.toStdString(), std::ios::binary) << text;
}

inline std::string ReadFile(const QString& name) {
  std::ifstream in(name.toStdString(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Keeps every test away from the user's own settings file.
inline void UseTemporaryConfigHome(const QTemporaryDir& dir) { qputenv("XDG_CONFIG_HOME", dir.path().toUtf8()); }

}  // namespace plexor::test
