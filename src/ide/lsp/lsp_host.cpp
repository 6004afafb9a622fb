/*
 * Presents a language client to the plug-in as if it were an IDE. BeginCommand copies the open
 * documents into source editors for the plug-in to work on, and EndCommand compares the results
 * and returns the edits. These two calls have to enclose a command, because the editors exist only
 * between them. Messages and questions travel through the server, while timers and the settings
 * dialog advance when their polling methods are called.
 */
#include "ide/lsp/lsp_host.h"

#include <algorithm>
#include <filesystem>

#include "engine/plexor_engine.h"
#include "engine/settings/settings.h"
#include "ide/kiv_ide_main.h"
#include "ide/kiv_ide_register.h"
#include "ide/lsp/file_uri.h"
#include "ide/lsp/lsp_server.h"

namespace plexor::lsp {

namespace {

// A file the user cannot write. A document without a file on disk yet can be saved.
bool NotWritable(const TLspDocument& document) {
  if (!document.HasPath) return false;
  std::error_code ec;
  if (!std::filesystem::exists(document.FileName, ec)) return false;
  return TPlexorEngine::IsReadOnly(document.FileName);
}

}  // namespace

TLspHost::TLspHost(TLspServer& server) : server_(server) {
  // InstallMenu adds its submenu to an existing Tools menu and gives up without one, so it has to
  // be here from the start.
  mainMenu_.Add(std::make_unique<TPlainMenuItem>(KivIdeRegister::ToolsCaption));
}

TLspHost::~TLspHost() = default;

void TLspHost::OpenDocument(TLspDocument document) {
  // A document opened again replaces its old entry, so a URI occurs once and keeps its place in
  // the order.
  if (TLspDocument* open = Document(document.Uri)) {
    *open = std::move(document);
    return;
  }
  documents_.push_back(std::move(document));
}

void TLspHost::CloseDocument(const std::string& uri) {
  documents_.erase(std::remove_if(documents_.begin(), documents_.end(),
                                  [&](const TLspDocument& d) { return d.Uri == uri; }),
                   documents_.end());
}

// The pointer leads into the vector, so opening or closing a document can invalidate it.
TLspDocument* TLspHost::Document(const std::string& uri) {
  for (TLspDocument& d : documents_)
    if (d.Uri == uri) return &d;
  return nullptr;
}

void TLspHost::BeginCommand(const std::string* topUri, bool formattingRequest) {
  editors_.clear();
  top_ = nullptr;
  // Dropping the modules makes the next ModuleServices call scan the workspace folders afresh.
  modules_.reset();
  for (const TLspDocument& d : documents_) {
    // Edits outside a formatting answer reach the buffer only through the client's applyEdit.
    const bool readOnly = NotWritable(d) || (!formattingRequest && !ClientAppliesEdits);
    editors_.push_back(std::make_unique<TLspSourceEditor>(d.Uri, d.FileName, d.Text, d.Version, readOnly));
    // The editors are held by unique_ptr, so this address stays valid while the vector grows. With
    // a null or unknown URI there is no top buffer.
    if (topUri != nullptr && *topUri == d.Uri) top_ = editors_.back().get();
  }
}

std::vector<TLspEdit> TLspHost::EndCommand() {
  std::vector<TLspEdit> edits;
  // An editor never written to has no NewText, and one written with identical text needs no edit.
  // The version is the one the command started from.
  for (const auto& e : editors_)
    if (e->NewText && *e->NewText != e->Text) edits.push_back({e->Uri, e->Version, e->Text, *e->NewText});
  editors_.clear();
  top_ = nullptr;
  modules_.reset();
  return edits;
}

std::vector<IMenuItem*> TLspHost::PluginEntries() {
  std::vector<IMenuItem*> entries;
  IMenuItem* tools = mainMenu_.Find(KivIdeRegister::ToolsCaption);
  IMenuItem* submenu = tools ? tools->Find(KivIdeRegister::SubmenuCaption) : nullptr;
  if (submenu != nullptr)
    for (int i = 0; i < submenu->Count(); ++i) entries.push_back(submenu->Items(i));
  return entries;
}

int TLspHost::MillisecondsToNextTimer() const {
  int next = -1;
  const auto now = TLspTimer::TClock::now();
  for (const TLspTimer* t : timers_) {
    if (!t->Enabled()) continue;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(t->Due() - now).count();
    // An overdue timer gives 0, because a negative result means that no timer runs. With one timer
    // 40 ms late and another due in 250 ms the answer is 0. The upper bound keeps the value within
    // an int.
    const int ms = left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
    if (next < 0 || ms < next) next = ms;
  }
  return next;
}

void TLspHost::FireDueTimers() {
  const auto now = TLspTimer::TClock::now();
  // A handler may free timers: fire only those still alive.
  const std::vector<TLspTimer*> running(timers_.begin(), timers_.end());
  // The set is asked by pointer value, so a timer freed by an earlier handler is not dereferenced.
  for (TLspTimer* t : running)
    if (timers_.count(t)) t->FireIfDue(now);
}

IModuleServices* TLspHost::ModuleServices() {
  // The scan is kept until the command ends, so project pointers obtained from it stay valid
  // meanwhile.
  if (!modules_) modules_ = std::make_unique<TLspModuleServices>(WorkspaceFolders);
  return modules_.get();
}

bool TLspHost::Confirm(const std::string& text) {
  const std::optional<json> answer = server_.RequestAndWait(
      "window/showMessageRequest",
      {{"type", 3}, {"message", text}, {"actions", json::array({{{"title", "Yes"}}, {{"title", "No"}}})}});
  // No answer, a null result from a dismissed question, or an answer without a title counts as No.
  return answer && answer->is_object() && answer->value("title", "") == "Yes";
}

void TLspHost::ShowMessage(const std::string& text) {
  server_.Notify("window/showMessage", {{"type", 3}, {"message", text}});
}

std::unique_ptr<ITimer> TLspHost::NewTimer() { return std::make_unique<TLspTimer>(timers_); }

void TLspHost::ExecuteSettingsDialog(TSettings& settings) {
  std::string error;
  if (!dialog_.Start(SettingsProgram, error)) {
    ShowMessage("Could not show the settings dialog: " + error);
    return;
  }
  // Remembered only once the program has started; PollSettingsDialog reloads these settings when
  // it has ended.
  dialogSettings_ = &settings;
}

void TLspHost::PollSettingsDialog() {
  if (!dialog_.Poll()) return;
  if (dialog_.ExitStatus != 0)
    AddTitleMessage(TKivIdeMain::MessagePrefix + std::string("The settings dialog ended with status ") +
                    std::to_string(dialog_.ExitStatus));
  // The reload also follows a failed exit status, as the file may have changed before the failure.
  // After ForgetSettings the pointer is null and nothing is reloaded.
  if (dialogSettings_ != nullptr) ReloadSettings(*dialogSettings_);
  dialogSettings_ = nullptr;
}

void TLspHost::ReloadSettings(TSettings& settings) {
  std::string error;
  // Failure can come as a false result from Load or as an exception from Read; both end up in
  // error and share the path below.
  if (!settings.Store().Load()) {
    error = settings.Store().LastError();
  } else {
    try {
      settings.Read();
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  if (error.empty()) {
    // The file is good again: it may be stored at shut-down.
    settings.ClearLoadError();
    // An earlier failed reload may have switched this off.
    settings.WriteOnDestroy = true;
    if (const std::string bad = TKivIdeMain::BadValuesText(settings); !bad.empty()) ShowMessage(bad);
    return;
  }
  // The settings in use stay, and the file is left as the dialog left it.
  settings.WriteOnDestroy = false;
  ShowMessage(error);
}

void TLspHost::ViewFile(const std::string& fileName) {
  if (ClientShowsDocuments) {
    server_.Request("window/showDocument", {{"uri", PathToFileUri(fileName)}, {"takeFocus", true}});
    return;
  }
  AddTitleMessage(TKivIdeMain::MessagePrefix + std::string("Log file: ") + fileName);
}

std::unique_ptr<IMenuItem> TLspHost::NewMenuItem(const std::string& caption) {
  return std::make_unique<TPlainMenuItem>(caption);
}

std::unique_ptr<IEditBufferIterator> TLspHost::NewEditBufferIterator() {
  std::vector<TLspSourceEditor*> editors;
  // The iterator gets bare pointers while editors_ keeps ownership, so it must not be used after
  // EndCommand.
  for (const auto& e : editors_) editors.push_back(e.get());
  return std::make_unique<TLspBufferIterator>(std::move(editors));
}

void TLspHost::AddTitleMessage(const std::string& text) { server_.LogMessage(text); }

}  // namespace plexor::lsp
