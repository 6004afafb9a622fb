#pragma once
#include <string>

namespace plexor {

// The program: the main window, or with --settings-dialog the settings dialog alone.
int RunDesktopProgram(int argc, char** argv);

// The IDE's settings dialog (with its Basic and About pages) over the settings file; the
// settings are stored when it closes. 0 unless the settings could not be stored.
int RunSettingsDialog(const std::string& settingsFileName);

}  // namespace plexor
