#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ide/host.h"
#include "ide/lsp/lsp_module_services.h"
#include "ide/lsp/lsp_source_editor.h"
#include "ide/lsp/lsp_timer.h"
#include "ide/lsp/settings_dialog_process.h"
#include "ide/plain_menu_item.h"

namespace plexor::lsp {

class TLspServer;

// An open document as the client last sent it.
struct TLspDocument {
  std::string Uri;
  std::string FileName;  // its local path, or the URI when it has none
  bool HasPath = false;
  std::string Text;
  std::int64_t Version = 0;
};

// A document a command changed: its text before and after.
struct TLspEdit {
  std::string Uri;
  std::int64_t Version = 0;
  std::string OldText;
  std::string NewText;
};

// The plug-in's host inside the language server: editor buffers are the open documents,
// the message view is the client's log, confirmations are the client's message requests,
// timers run in the server's loop, and the settings dialog is the desktop program's.
class TLspHost : public IBorlandIDEServices,
                 public IMainWindowServices,
                 public IEditorServices,
                 public IMessageServices {
 public:
  explicit TLspHost(TLspServer& server);
  ~TLspHost() override;

  // What the client said it can do, and where its workspace is.
  bool ClientAppliesEdits = false;
  bool ClientShowsDocuments = false;
  std::vector<std::string> WorkspaceFolders;
  // The settings dialog's program.
  std::string SettingsProgram;

  // Documents, in the order they were opened.
  void OpenDocument(TLspDocument document);
  void CloseDocument(const std::string& uri);
  TLspDocument* Document(const std::string& uri);
  const std::vector<TLspDocument>& Documents() const { return documents_; }

  // One command: the top buffer is the named document, or none. A formatting request
  // answers with its edits itself; other commands need the client to apply edits.
  void BeginCommand(const std::string* topUri, bool formattingRequest);
  // The documents the command changed.
  std::vector<TLspEdit> EndCommand();

  // The plug-in's menu entries under Tools, once it has installed them.
  std::vector<IMenuItem*> PluginEntries();

  // Milliseconds until the next timer is due; -1 without a running timer.
  int MillisecondsToNextTimer() const;
  void FireDueTimers();
  // Reloads the settings once the settings dialog has ended.
  void PollSettingsDialog();
  bool SettingsDialogRunning() const { return dialog_.Running(); }
  // The package is going: the settings it shared go with it.
  void ForgetSettings() { dialogSettings_ = nullptr; }

  // IBorlandIDEServices
  IMainWindowServices* MainWindowServices() override { return this; }
  IEditorServices* EditorServices() override { return this; }
  IModuleServices* ModuleServices() override;
  IMessageServices* MessageServices() override { return this; }
  bool Confirm(const std::string& text) override;
  void ShowMessage(const std::string& text) override;
  std::unique_ptr<ITimer> NewTimer() override;
  void ExecuteSettingsDialog(TSettings& settings) override;
  void ViewFile(const std::string& fileName) override;

  // IMainWindowServices
  IMenuItem* MainMenu() override { return &mainMenu_; }
  std::unique_ptr<IMenuItem> NewMenuItem(const std::string& caption) override;

  // IEditorServices
  IOTASourceEditor* TopBuffer() override { return top_; }
  std::unique_ptr<IEditBufferIterator> NewEditBufferIterator() override;

  // IMessageServices
  void AddTitleMessage(const std::string& text) override;
  void ClearToolMessages() override {}  // the client's log cannot be cleared

 private:
  void ReloadSettings(TSettings& settings);

  TLspServer& server_;
  TPlainMenuItem mainMenu_{""};
  std::vector<TLspDocument> documents_;
  std::vector<std::unique_ptr<TLspSourceEditor>> editors_;
  TLspSourceEditor* top_ = nullptr;
  std::unique_ptr<TLspModuleServices> modules_;
  std::set<TLspTimer*> timers_;
  TSettingsDialogProcess dialog_;
  TSettings* dialogSettings_ = nullptr;
};

}  // namespace plexor::lsp
