#pragma once
#include <string>
#include <vector>

#include "ide/delay.h"
#include "ide/host.h"
#include "ide/kiv_ide_main.h"

namespace plexor {

// The host's services while the package is loaded; nullptr otherwise.
extern IBorlandIDEServices* BorlandIDEServices;

// The package's entry points, as the host's loader calls them: Initialize when it loads the
// package, Register once loaded, Finalize when it unloads it.
namespace KivIdeRegister {

struct TPackageInfo {
  std::string Description;
  std::vector<std::string> Contains;
  std::vector<std::string> Requires;
};

inline constexpr const char* ToolsCaption = "&Tools";
inline constexpr const char* SubmenuCaption = "Vesk &Plexor";
inline constexpr const char* CurrentFileCaption = "&Current source file";
inline constexpr const char* ProjectCaption = "&All files in project";
inline constexpr const char* OpenFilesCaption = "All &open files";
inline constexpr const char* SettingsCaption = "&Settings";

// Makes the main object and the delay. The settings file is the user's unless one is named.
void Initialize(IBorlandIDEServices* services);
void Initialize(IBorlandIDEServices* services, const std::string& settingsFileName);
// Removes the menu, then frees the delay and the main object (which stores the settings).
void Finalize();
const TPackageInfo& GetPackageInfoTable();
// Installs the menu, once, when the delay's time is up.
void Register();
void InstallMenu();

// The package's objects while it is loaded; nullptr otherwise.
TKivIdeMain* MainObject();
TDelay* Delay();

}  // namespace KivIdeRegister
}  // namespace plexor
