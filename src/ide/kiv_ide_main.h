#pragma once
#include <memory>
#include <string>

#include "engine/settings/settings.h"
#include "ide/editor_converter.h"
#include "ide/host.h"

namespace plexor {

// The plug-in's main object: its four commands, and the settings and converter they share.
// Settings and converter are made on first use and live as long as this object.
class TKivIdeMain {
 public:
  static constexpr const char* MessagePrefix = "Kiv: ";

  // The settings come from settingsFileName when first needed.
  TKivIdeMain(IBorlandIDEServices* services, std::string settingsFileName);
  explicit TKivIdeMain(IBorlandIDEServices* services);
  // Frees the converter, then the settings (which stores them).
  ~TKivIdeMain();
  TKivIdeMain(const TKivIdeMain&) = delete;
  TKivIdeMain& operator=(const TKivIdeMain&) = delete;

  std::unique_ptr<TSettings> Settings;
  std::unique_ptr<TEditorConverter> EditorConverter;

  // The menu commands; the sender is ignored.
  void DoFormatCurrentIDEWindow(IMenuItem* sender);
  void DoFormatProject(IMenuItem* sender);
  void DoFormatOpen(IMenuItem* sender);
  void DoFormatSettings(IMenuItem* sender);

  // Formats one Pascal source file on disk, as the File settings say.
  void FormatFile(const std::string& fileName);
  TSettings& GetSettings();
  void MakeEditorConverter();
  void LogIDEMessage(const std::string& text);
  void ClearToolMessages();

  // The settings values that did not fit their keys, one a line; empty when all fit.
  static std::string BadValuesText(const TSettings& settings);
  // A name ending in ".pas", ".dpr" or ".dpk", in any letter case.
  static bool IsPascalSourceFile(const std::string& fileName);
  // The project the project command works on, or nullptr: a project group's active project,
  // else the one project open; several projects and no group give none.
  static IProject* FindCurrentProject(IModuleServices& modules);

 private:
  IBorlandIDEServices* services_;  // not owned
  std::string settingsFileName_;
};

}  // namespace plexor
