/*
 * Carries out the plug-in's menu commands through the host's service interfaces: formatting the
 * top buffer, the open Pascal buffers or a project's files on disk, and opening the settings
 * dialog. The three format commands make the shared converter if needed, clear the tool messages,
 * then call OnRunStart, the conversions and AfterConvert in that order. Settings and converter are
 * created lazily. The converter keeps a pointer to the settings, so the settings have to outlive
 * it.
 */
#include "ide/kiv_ide_main.h"

#include <filesystem>

#include "base/engine_error.h"
#include "base/text.h"

namespace plexor {

TKivIdeMain::TKivIdeMain(IBorlandIDEServices* services, std::string settingsFileName)
    : services_(services), settingsFileName_(std::move(settingsFileName)) {
  Assert(services_ != nullptr, "TKivIdeMain: no host services");
}

TKivIdeMain::TKivIdeMain(IBorlandIDEServices* services) : TKivIdeMain(services, TSettings::DefaultFileName()) {}

TKivIdeMain::~TKivIdeMain() {
  // The converter was given a raw pointer to the settings, so it goes first. The explicit resets
  // keep this order even if the members are rearranged.
  EditorConverter.reset();
  Settings.reset();
}

bool TKivIdeMain::IsPascalSourceFile(const std::string& fileName) {
  // The length is unsigned: for a shorter name size() - 4 would wrap around to a huge offset and
  // substr would throw.
  if (fileName.size() < 4) return false;
  const std::string last = fileName.substr(fileName.size() - 4);
  return SameText(last, ".pas") || SameText(last, ".dpr") || SameText(last, ".dpk");
}

std::string TKivIdeMain::BadValuesText(const TSettings& settings) {
  std::string text;
  for (const std::string& line : settings.BadValues()) text += (text.empty() ? "" : "\n") + line;
  return text;
}

TSettings& TKivIdeMain::GetSettings() {
  // The first call builds the settings and reports their problems; later calls return the same
  // object without repeating the messages. The callbacks hold this object's address, which stays
  // valid because the class can be neither copied nor moved.
  if (!Settings) {
    Settings = std::make_unique<TSettings>(settingsFileName_);
    Settings->Log().Viewer = [this](const std::string& name) { services_->ViewFile(name); };
    Settings->Log().OnMessage = [this](const std::string& text) { services_->ShowMessage(text); };
    // A file that cannot be read keeps its text: TSettings then stores nothing.
    if (!Settings->LoadError().empty()) services_->ShowMessage(Settings->LoadError());
    // Values that did not fit their keys hold their defaults: said once, in one message.
    if (const std::string bad = BadValuesText(*Settings); !bad.empty()) services_->ShowMessage(bad);
  }
  return *Settings;
}

void TKivIdeMain::MakeEditorConverter() {
  if (!EditorConverter) {
    EditorConverter = std::make_unique<TEditorConverter>();
    Assert(EditorConverter != nullptr, "TKivIdeMain.MakeEditorConverter: no editor converter");
    // For a format command this is where the settings are first loaded, so their load messages
    // appear before the run starts.
    EditorConverter->SetSettings(&GetSettings());
    EditorConverter->OnStatusMessage = [this](const std::string& text) { LogIDEMessage(text); };
    EditorConverter->OnShowMessage = [this](const std::string& text) { services_->ShowMessage(text); };
    EditorConverter->OnErrorMessage = [this](const std::string& text) { LogIDEMessage(text); };
    // Confirm answers with a bool, so the converter gets a plain Yes or No for each question.
    EditorConverter->OnOverwriteQuestion = [this](const std::string& question) {
      return services_->Confirm(question) ? TOverwriteAnswer::Yes : TOverwriteAnswer::No;
    };
  }
}

void TKivIdeMain::LogIDEMessage(const std::string& text) {
  // A host without message services is accepted: the text is then dropped.
  if (IMessageServices* messages = services_->MessageServices()) messages->AddTitleMessage(MessagePrefix + text);
}

void TKivIdeMain::ClearToolMessages() {
  if (IMessageServices* messages = services_->MessageServices()) messages->ClearToolMessages();
}

void TKivIdeMain::DoFormatCurrentIDEWindow(IMenuItem*) {
  IEditorServices* editors = services_->EditorServices();
  if (editors == nullptr) return;
  // Without a top buffer the command ends before the converter is made and before old messages are
  // cleared. The buffer is passed on whatever its extension; the Pascal name test belongs to
  // DoFormatOpen and FormatFile.
  IOTASourceEditor* top = editors->TopBuffer();
  if (top == nullptr) return;
  MakeEditorConverter();
  ClearToolMessages();
  EditorConverter->OnRunStart();
  EditorConverter->ConvertUnit(top);
  EditorConverter->AfterConvert();
}

void TKivIdeMain::DoFormatOpen(IMenuItem*) {
  IEditorServices* editors = services_->EditorServices();
  if (editors == nullptr) return;
  MakeEditorConverter();
  std::unique_ptr<IEditBufferIterator> buffers = editors->NewEditBufferIterator();
  if (!buffers) return;
  ClearToolMessages();
  EditorConverter->OnRunStart();
  for (int i = 0; i < buffers->Count(); ++i) {
    IOTASourceEditor* editor = buffers->EditBuffers(i);
    if (editor != nullptr && IsPascalSourceFile(editor->FileName())) EditorConverter->ConvertUnit(editor);
  }
  EditorConverter->AfterConvert();
}

// A group wins as soon as it is met, even after projects. With modules A, B and a group whose
// active project is B, the result is B; with A and B alone it is nullptr.
IProject* TKivIdeMain::FindCurrentProject(IModuleServices& modules) {
  IProject* found = nullptr;
  bool ambiguous = false;
  for (int i = 0; i < modules.ModuleCount(); ++i) {
    IModule* module = modules.Modules(i);
    if (module == nullptr) continue;
    if (IProjectGroup* group = module->AsProjectGroup()) return group->ActiveProject();
    if (IProject* project = module->AsProject()) {
      // The loop goes on after a second project because a later module may still be a group, which
      // settles the choice.
      if (found != nullptr) ambiguous = true;
      found = project;
    }
  }
  return ambiguous ? nullptr : found;
}

void TKivIdeMain::DoFormatProject(IMenuItem*) {
  IModuleServices* modules = services_->ModuleServices();
  Assert(modules != nullptr, "TKivIdeMain.DoFormatProject: no module services");
  IProject* project = FindCurrentProject(*modules);
  if (project == nullptr) return;
  const std::string question = "Vesk Plexor of " + project->FileName() + "\r\n" +
                               "Are you sure that you want to format all " +
                               std::to_string(project->ModuleCount()) + " files in the project.";
  // Declining leaves the earlier tool messages in place, since nothing has been cleared yet.
  if (!services_->Confirm(question)) return;
  MakeEditorConverter();
  ClearToolMessages();
  EditorConverter->OnRunStart();
  for (int i = 0; i < project->ModuleCount(); ++i) FormatFile(project->ModuleFileName(i));
  EditorConverter->AfterConvert();
}

void TKivIdeMain::FormatFile(const std::string& fileName) {
  std::error_code ec;
  // With the error_code overload a file that cannot be queried counts as missing and is skipped,
  // so one bad path does not end a project run with an exception.
  if (!std::filesystem::exists(fileName, ec) || !IsPascalSourceFile(fileName)) return;
  // Does nothing when DoFormatProject has made the converter already; it lets FormatFile be called
  // on its own too.
  MakeEditorConverter();
  // The processes read their settings again: the settings dialog may have changed them.
  EditorConverter->FormatFile(fileName);
}

void TKivIdeMain::DoFormatSettings(IMenuItem*) { services_->ExecuteSettingsDialog(GetSettings()); }

}  // namespace plexor
