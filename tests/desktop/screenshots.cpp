// Renders the main window (also during a run, and the summary of a run), every settings page,
// the settings dialog at two sizes, the revert dialog and the about box into PNG files, so
// that a reviewer can look at each one. Run under Xvfb by the screenshot script; with
// --dialog-only PREFIX it renders the settings dialog alone (the script's 120 DPI run).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/form_revert.h"
#include "desktop/frm_about_box.h"
#include "desktop/frm_main.h"
#include "desktop/frm_run_summary.h"
#include "engine/convert/code_writer.h"
#include "engine/settings/settings.h"

using namespace plexor;

namespace {

QString outDir;
int failures = 0;

// Lets the window system map and paint what was just shown.
void Settle() {
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < 150) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString FileName(QString name) {
  name = name.toLower();
  name.replace(QLatin1Char(' '), QLatin1Char('_'));
  return QDir(outDir).filePath(name + QStringLiteral(".png"));
}

void Save(QWidget& window, const QString& name) {
  Settle();
  const QString file = FileName(name);
  if (!window.grab().save(file)) {
    std::fprintf(stderr, "could not save %s\n", qPrintable(file));
    ++failures;
    return;
  }
  std::printf("%s\n", qPrintable(file));
}

// Every page of the dialog in tree order, through its real Execute.
void SaveSettingsPages(TSettings& settings, bool inIde, const QString& prefix) {
  TFormAllSettings dialog(nullptr, inIde);
  dialog.Settings = &settings;
  DialogHooks().ExecDialog = [&](QDialog&) {
    dialog.show();
    for (QTreeWidgetItem* node : dialog.AllNodes()) {
      if (!TFormAllSettings::GetFrameType(node->text(0))) continue;
      if (inIde && node->text(0) != QLatin1String("Basic") && node->text(0) != QLatin1String("About")) continue;
      dialog.tvFrames->setCurrentItem(node);
      Save(dialog, prefix + node->text(0));
    }
    dialog.bbCancel->click();
    return dialog.result();
  };
  dialog.Execute();
}

// The dialog on its busiest pages, at the size it opens with and made larger.
void SaveDialogSizes(TSettings& settings, const QString& prefix) {
  TFormAllSettings dialog;
  dialog.Settings = &settings;
  DialogHooks().ExecDialog = [&](QDialog&) {
    dialog.show();
    for (const char* caption : {"Uses", "Find and Replace", "Spaces"}) {
      dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName(QLatin1String(caption)));
      Save(dialog, prefix + QLatin1String(caption));
    }
    dialog.resize(dialog.width() + 320, dialog.height() + 200);
    dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName(QStringLiteral("Uses")));
    Save(dialog, prefix + QStringLiteral("Uses larger"));
    dialog.bbCancel->click();
    return dialog.result();
  };
  dialog.Execute();
}

void WriteText(const QString& name, const std::string& text) { std::ofstream(name.toStdString()) << text; }

// A run over a folder of twelve units, one of them read only and one over the token limit:
// the window while the run goes on, then the summary at its end.
void SaveRun() {
  QTemporaryDir work;
  const std::string unit = "unit A;\ninterface\nimplementation\nprocedure p;\nbegin\nend;\nend;\nend.\n";
  for (int i = 1; i <= 10; ++i) WriteText(work.filePath(QStringLiteral("Unit%1.pas").arg(i, 2, 10, QLatin1Char('0'))), unit);
  std::string big;
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) big += "a;\n";
  WriteText(work.filePath(QStringLiteral("Big.pas")), big);
  WriteText(work.filePath(QStringLiteral("ReadOnly.pas")), unit);
  QFile::setPermissions(work.filePath(QStringLiteral("ReadOnly.pas")), QFileDevice::ReadOwner);

  TfrmMain window("");
  TSettings& settings = *window.Settings;
  settings.File().SourceMode = fmDirectory;
  settings.File().BackupMode = cmInPlaceWithBackup;
  settings.File().Input = work.path().toStdString() + "/";
  settings.Log().LogPlace = eLogSpecifiedDir;
  settings.Log().SpecifiedDirectory = work.path().toStdString() + "/";
  window.frBasic->Read();
  window.show();
  bool saved = false;
  QObject::connect(window.sb, &QStatusBar::messageChanged, &window, [&](const QString& text) {
    if (saved || !text.startsWith(QLatin1String("(6 of "))) return;
    saved = true;
    Save(window, QStringLiteral("main_window_running"));
  });
  DialogHooks().ExecDialog = [&](QDialog& d) {
    d.show();
    Save(d, qobject_cast<TfrmRunSummary*>(&d) ? QStringLiteral("run_summary") : QStringLiteral("unexpected_dialog"));
    d.accept();
    return static_cast<int>(QDialog::Accepted);
  };
  window.aGo->trigger();
  Save(window, QStringLiteral("main_window_after_run"));
  DialogHooks() = TDialogHooks::Defaults();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool dialogOnly = argc == 4 && QLatin1String(argv[2]) == QLatin1String("--dialog-only");
  if (argc != 2 && !dialogOnly) {
    std::fprintf(stderr, "usage: desktop_screenshots OUTPUT_DIRECTORY [--dialog-only PREFIX]\n");
    return 2;
  }
  outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);
  if (dialogOnly) {
    TSettings settings("");
    SaveDialogSizes(settings, QString::fromLocal8Bit(argv[3]));
    return failures == 0 ? 0 : 1;
  }

  // Settings in memory only: nothing of the user's is read or stored.
  TfrmMain window("");
  window.Settings->File().Input = "/home/user/src/Unit1.pas";
  window.Settings->File().BackupMode = cmInPlaceWithBackup;
  window.frBasic->Read();
  window.show();
  window.sb->showMessage(QStringLiteral("(3 of 12) Formatting file /home/user/src/Unit1.pas"));
  Save(window, QStringLiteral("main_window"));
  SaveRun();
  SaveDialogSizes(*window.Settings, QStringLiteral("dialog_"));

  SaveSettingsPages(*window.Settings, false, QStringLiteral("settings_"));
  SaveSettingsPages(*window.Settings, true, QStringLiteral("ide_settings_"));

  TFormRevert revert;
  revert.show();
  Save(revert, QStringLiteral("revert"));
  TfrmAboutBox about;
  about.show();
  Save(about, QStringLiteral("about"));
  return failures == 0 ? 0 : 1;
}
