/*
 * Starts the program in one of three ways: a text-only run for help and version, the settings
 * dialog alone, or the main window with an optional path as its first input. The command line is
 * checked in full before any window opens. The exit code is 2 for arguments that cannot be used, 1
 * when storing the settings fails, and otherwise that of the event loop or 0.
 */
#include "desktop/desktop_program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <exception>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/frm_main.h"
#include "desktop/settings_at_start.h"
#include "desktop/standard_images.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

// Needs a running QApplication, since it opens message boxes and a dialog. Read problems are
// reported but do not stop the dialog from opening.
int RunSettingsDialog(const std::string& settingsFileName) {
  TSettings settings(settingsFileName);
  ConnectLogViewer(settings.Log());
  if (!settings.LoadError().empty())
    DialogHooks().ShowError(nullptr, QStringLiteral("The settings could not be read: ") +
                                         ToQString(settings.LoadError()) +
                                         QStringLiteral("\nNothing will be stored; the settings file is left as it is."));
  // Values that did not fit their keys hold their defaults in the dialog, and are stored
  // so when it closes: the user is told which before it opens.
  if (!settings.BadValues().empty()) {
    QString text = QStringLiteral("Some settings did not fit their keys; the dialog shows their defaults:");
    for (const std::string& bad : settings.BadValues()) text += QLatin1Char('\n') + ToQString(bad);
    DialogHooks().ShowMessage(nullptr, text);
  }
  TSettingsAtStart atStart;
  // Has to come before the dialog, which works on this same settings object; later the values from
  // the start would be gone.
  atStart.Remember(settings);
  {
    // The enclosing block destroys the dialog, with its pointer to the settings, before they are
    // stored.
    TFormAllSettings dialog(nullptr, true);
    dialog.setWindowIcon(ProgramIcon());
    dialog.Settings = &settings;
    dialog.Execute();
  }
  // With the flag off nothing is stored, and the run still counts as a success.
  if (!settings.WriteOnDestroy) return 0;
  // Storing here instead of at destruction lets an exception be shown to the user and turned into
  // exit code 1.
  settings.WriteOnDestroy = false;
  try {
    atStart.Store(settings);
  } catch (const std::exception& e) {
    DialogHooks().ShowError(nullptr, QStringLiteral("Could not store the settings: ") + ToQString(e.what()));
    return 1;
  }
  return 0;
}

namespace {

void SetApplicationNames() {
  QCoreApplication::setApplicationName(QStringLiteral("Vesk Plexor"));
  QCoreApplication::setOrganizationName(QStringLiteral("Vesk"));
  QCoreApplication::setApplicationVersion(QStringLiteral(PLEXOR_VERSION));
}

struct TCommandLine {
  QCommandLineParser parser;
  QCommandLineOption settingsDialog{QStringLiteral("settings-dialog"),
                                    QStringLiteral("Show the settings dialog alone, and store the settings when it closes.")};
  TCommandLine() {
    parser.setApplicationDescription(QStringLiteral("Formats Delphi Object Pascal source code."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(settingsDialog);
    parser.addPositionalArgument(QStringLiteral("PATH"),
                                 QStringLiteral("A file or folder to format, as if dropped on the input box."),
                                 QStringLiteral("[PATH]"));
  }
};

// Help and version need no display: they are answered before any window system is asked.
bool AsksForTextOnly(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // What follows -- is a path, so a file named -h does not count as a request for help.
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all" || arg == "-v" || arg == "--version")
      return true;
  }
  return false;
}

}  // namespace

int RunDesktopProgram(int argc, char** argv) {
  if (AsksForTextOnly(argc, argv)) {
    QCoreApplication core(argc, argv);
    // The names must be set before parsing, as the version text is built from them.
    SetApplicationNames();
    TCommandLine line;
    line.parser.process(core);  // prints and exits
    return 0;
  }
  QApplication app(argc, argv);
  SetApplicationNames();
  QApplication::setDesktopFileName(QStringLiteral("vesk-plexor"));
  QApplication::setWindowIcon(ProgramIcon());

  TCommandLine line;
  QCommandLineParser& parser = line.parser;
  // Ends the process itself on an unknown option, so the code below sees only options that were
  // declared.
  parser.process(app);
  const QStringList paths = parser.positionalArguments();
  // A path makes no sense beside the settings dialog, so that pair is refused like a second path.
  // The message names the last one: for a.pas b.pas it is b.pas.
  if (paths.size() > 1 || (!paths.isEmpty() && parser.isSet(line.settingsDialog))) {
    fprintf(stderr, "vesk-plexor: unexpected argument '%s'; see --help\n", qPrintable(paths.last()));
    return 2;
  }
  if (!paths.isEmpty() && !QFileInfo::exists(paths.first())) {
    fprintf(stderr, "vesk-plexor: %s: no such file or directory\n", qPrintable(paths.first()));
    return 2;
  }

  if (parser.isSet(line.settingsDialog)) return RunSettingsDialog(TSettings::DefaultFileName());

  TfrmMain window;
  // A path given, as by a file manager's "Open with", is taken as a drop on the input.
  if (!paths.isEmpty()) window.frBasic->DragItemDropped(0, QFileInfo(paths.first()).absoluteFilePath());
  // Shown only after a given path has been handed to the input.
  window.show();
  return app.exec();
}

}  // namespace plexor
