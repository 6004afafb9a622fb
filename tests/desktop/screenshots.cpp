// Renders the main window, every settings page, the revert dialog and the about box into PNG
// files, so that a reviewer can look at each one. Run under Xvfb by the screenshot script.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPixmap>
#include <QTreeWidgetItemIterator>

#include <cstdio>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/form_revert.h"
#include "desktop/frm_about_box.h"
#include "desktop/frm_main.h"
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

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: desktop_screenshots OUTPUT_DIRECTORY\n");
    return 2;
  }
  outDir = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(outDir);

  // Settings in memory only: nothing of the user's is read or stored.
  TfrmMain window("");
  window.Settings->File().Input = "/home/user/src/Unit1.pas";
  window.Settings->File().BackupMode = cmInPlaceWithBackup;
  window.frBasic->Read();
  window.show();
  window.sb->showMessage(QStringLiteral("Formatting file /home/user/src/Unit1.pas (3 of 12)"));
  Save(window, QStringLiteral("main_window"));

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
