/*
 * Ties the plug-in to the host's loading and unloading. Initialize creates the main object and a
 * delay, Register hands InstallMenu to that delay, and InstallMenu builds a submenu under Tools
 * whose items call the main object's commands. Finalize takes all this down again. The state lives
 * in globals of this namespace, so one package can be loaded at a time, and Initialize has to come
 * before Register.
 */
#include "ide/kiv_ide_register.h"

#include <array>
#include <memory>

#include "base/engine_error.h"

namespace plexor {

IBorlandIDEServices* BorlandIDEServices = nullptr;

namespace KivIdeRegister {
namespace {

std::unique_ptr<TKivIdeMain> mainObject;
std::unique_ptr<TDelay> delay;

struct TEntry {
  const char* caption;
  void (TKivIdeMain::*command)(IMenuItem*);
};

// InstallMenu creates items from this table and Finalize looks them up by the same captions, so a
// new command needs just one more row here and a larger array size.
const std::array<TEntry, 4>& Entries() {
  static const std::array<TEntry, 4> entries{{
      {CurrentFileCaption, &TKivIdeMain::DoFormatCurrentIDEWindow},
      {ProjectCaption, &TKivIdeMain::DoFormatProject},
      {OpenFilesCaption, &TKivIdeMain::DoFormatOpen},
      {SettingsCaption, &TKivIdeMain::DoFormatSettings},
  }};
  return entries;
}

IMenuItem* ToolsMenu() {
  if (BorlandIDEServices == nullptr) return nullptr;
  IMainWindowServices* window = BorlandIDEServices->MainWindowServices();
  if (window == nullptr) return nullptr;
  IMenuItem* menu = window->MainMenu();
  return menu == nullptr ? nullptr : menu->Find(ToolsCaption);
}

void Load(IBorlandIDEServices* services, std::unique_ptr<TKivIdeMain> main) {
  BorlandIDEServices = services;
  mainObject = std::move(main);
  delay = std::make_unique<TDelay>([services] { return services->NewTimer(); });
}

}  // namespace

void Initialize(IBorlandIDEServices* services) {
  Assert(services != nullptr, "KivIdeRegister.Initialize: no host services");
  // Replacing a live main object would leave installed menu items calling a freed one, so a second
  // load needs Finalize first.
  Assert(!mainObject, "KivIdeRegister.Initialize: the package is loaded already");
  Load(services, std::make_unique<TKivIdeMain>(services));
}

void Initialize(IBorlandIDEServices* services, const std::string& settingsFileName) {
  Assert(services != nullptr, "KivIdeRegister.Initialize: no host services");
  Assert(!mainObject, "KivIdeRegister.Initialize: the package is loaded already");
  Load(services, std::make_unique<TKivIdeMain>(services, settingsFileName));
}

const TPackageInfo& GetPackageInfoTable() {
  static const TPackageInfo info{"Vesk Plexor IDE Pluggin",
                                 {"KivIdeRegister", "KivIdeMain", "EditorConverter", "Delay"},
                                 {"plexor_engine"}};
  return info;
}

void Register() {
  Assert(delay != nullptr, "KivIdeRegister.Register: the package is not loaded");
  delay->Proc = &InstallMenu;
  delay->DoItSoon();
}

void InstallMenu() {
  IMenuItem* tools = ToolsMenu();
  // This runs after a delay, so the menu and the main object are checked again. A non-null Tools
  // menu also proves that the services and the main window used below exist.
  if (tools == nullptr || !mainObject) return;
  IMainWindowServices* window = BorlandIDEServices->MainWindowServices();
  std::unique_ptr<IMenuItem> owned = window->NewMenuItem(SubmenuCaption);
  Assert(owned != nullptr, "KivIdeRegister.InstallMenu: no menu item");
  // The bare pointer is taken before ownership moves to the Tools menu; it is needed below to fill
  // the submenu.
  IMenuItem* submenu = owned.get();
  tools->Insert(tools->Count(), std::move(owned));
  TKivIdeMain* main = mainObject.get();
  for (const TEntry& entry : Entries()) {
    std::unique_ptr<IMenuItem> item = window->NewMenuItem(entry.caption);
    Assert(item != nullptr, "KivIdeRegister.InstallMenu: no menu item");
    // The handler keeps a bare pointer to the main object, so the items have to be gone before
    // that object is freed.
    item->SetOnClick([main, command = entry.command](IMenuItem* sender) { (main->*command)(sender); });
    submenu->Add(std::move(item));
  }
}

void Finalize() {
  // The delay goes first so that it cannot install the menu during the teardown. The services
  // pointer is cleared last because ToolsMenu needs it to find the items.
  delay.reset();
  if (IMenuItem* tools = ToolsMenu()) {
    if (IMenuItem* submenu = tools->Find(SubmenuCaption)) {
      for (const TEntry& entry : Entries())
        if (IMenuItem* item = submenu->Find(entry.caption)) submenu->Remove(item);
      tools->Remove(submenu);
    }
  }
  mainObject.reset();
  BorlandIDEServices = nullptr;
}

TKivIdeMain* MainObject() { return mainObject.get(); }
TDelay* Delay() { return delay.get(); }

}  // namespace KivIdeRegister
}  // namespace plexor
