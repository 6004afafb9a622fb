#include "desktop/desktop_program.h"

#include <QApplication>
#include <QCommandLineParser>

#include <exception>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/frm_main.h"
#include "desktop/standard_images.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

int RunSettingsDialog(const std::string& settingsFileName) {
  TSettings settings(settingsFileName);
  ConnectLogViewer(settings.Log());
  if (!settings.LoadError().empty())
    DialogHooks().ShowError(nullptr, QStringLiteral("The settings could not be read: ") +
                                         ToQString(settings.LoadError()) +
                                         QStringLiteral("\nNothing will be stored; the settings file is left as it is."));
  {
    TFormAllSettings dialog(nullptr, true);
    dialog.setWindowIcon(ProgramIcon());
    dialog.Settings = &settings;
    dialog.Execute();
  }
  if (!settings.WriteOnDestroy) return 0;
  settings.WriteOnDestroy = false;
  try {
    settings.Write();
  } catch (const std::exception& e) {
    DialogHooks().ShowError(nullptr, QStringLiteral("Could not store the settings: ") + ToQString(e.what()));
    return 1;
  }
  return 0;
}

int RunDesktopProgram(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Vesk Plexor"));
  QApplication::setOrganizationName(QStringLiteral("Vesk"));
  QApplication::setApplicationVersion(QStringLiteral(PLEXOR_VERSION));
  QApplication::setDesktopFileName(QStringLiteral("vesk-plexor"));
  QApplication::setWindowIcon(ProgramIcon());

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Formats Delphi Object Pascal source code."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption settingsDialog(
      QStringLiteral("settings-dialog"),
      QStringLiteral("Show the settings dialog alone, and store the settings when it closes."));
  parser.addOption(settingsDialog);
  parser.process(app);
  if (!parser.positionalArguments().isEmpty()) {
    fprintf(stderr, "vesk-plexor: unexpected argument '%s'; see --help\n",
            qPrintable(parser.positionalArguments().first()));
    return 2;
  }

  if (parser.isSet(settingsDialog)) return RunSettingsDialog(TSettings::DefaultFileName());

  TfrmMain window;
  window.show();
  return app.exec();
}

}  // namespace plexor
