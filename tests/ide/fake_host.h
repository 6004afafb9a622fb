/*
 * Implements the plug-in's host interfaces in memory and records many of the calls made through
 * them, so that tests can compare the records afterwards. TFakeHost is the root: it hands itself
 * out as each service and owns the menu, the buffers and the modules. Editors hand out readers and
 * writers that work directly on their text, and timers put themselves in the host's list, where
 * TickTimers fires them in place of a clock. Editors must outlive their readers and writers, and
 * the host its timers, because these keep references.
 */
#pragma once
// A host that plays the IDE for the plug-in core: menus, buffers with undo, modules,
// a message view, confirmations and timers, all in memory and all observable.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ide/host.h"
#include "ide/plain_menu_item.h"

namespace plexor::test {

class TFakeEditor : public IOTASourceEditor, public IEditBufferView {
 public:
  TFakeEditor(std::string fileName, std::string text, bool readOnly = false)
      : Name(std::move(fileName)), Text(std::move(text)), ReadOnly(readOnly) {}

  std::string Name;
  std::string Text;
  bool ReadOnly;
  // What the reader was asked: position and count, and what it returned.
  struct TRead {
    int position, count, returned;
  };
  std::vector<TRead> Reads;
  std::vector<std::string> WriterCalls;
  std::vector<std::string> UndoStack;  // texts before each undoable step
  int WritersCreated = 0;

  void Undo() {
    if (UndoStack.empty()) return;
    Text = UndoStack.back();
    UndoStack.pop_back();
  }

  std::string FileName() const override { return Name; }
  IEditBufferView* EditBufferView() override { return this; }
  bool IsReadOnly() const override { return ReadOnly; }

  std::unique_ptr<IEditReader> CreateReader() override {
    struct TReader : IEditReader {
      TFakeEditor& e;
      explicit TReader(TFakeEditor& editor) : e(editor) {}
      // Copies at most count bytes and returns how many it copied. A position before the start, or
      // at or past the end, gives 0. With 10241 bytes of text, asking for 10240 at position 10240
      // gives 1.
      int GetText(int position, char* buffer, int count) override {
        int n = 0;
        // Without this test a position past the end would make the unsigned subtraction below wrap
        // round to a huge count.
        if (position >= 0 && static_cast<std::size_t>(position) < e.Text.size())
          n = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(count), e.Text.size() - position));
        if (n > 0) std::memcpy(buffer, e.Text.data() + position, static_cast<std::size_t>(n));
        e.Reads.push_back({position, count, n});
        return n;
      }
    };
    return std::make_unique<TReader>(*this);
  }

  std::unique_ptr<IEditWriter> CreateUndoableWriter() override {
    // The whole life of a writer is one undo step: the text is copied when the writer is made and
    // pushed on the undo stack when it is destroyed, however many calls came between and even if
    // none did.
    struct TWriter : IEditWriter {
      TFakeEditor& e;
      std::string before;
      std::size_t pos = 0;
      explicit TWriter(TFakeEditor& editor) : e(editor), before(editor.Text) {}
      ~TWriter() override { e.UndoStack.push_back(before); }
      // Removes the text from the writer's place up to position, which is cut to the end of the
      // text, so a very large value removes all that follows. A position from 0 up to the writer's
      // place removes nothing.
      void DeleteTo(int position) override {
        e.WriterCalls.push_back("DeleteTo(" + std::to_string(position) + ")");
        const std::size_t end = std::min(static_cast<std::size_t>(position), e.Text.size());
        if (end > pos) e.Text.erase(pos, end - pos);
      }
      void Insert(std::string_view text) override {
        e.WriterCalls.push_back("Insert");
        e.Text.insert(pos, text);
        // The place moves past the inserted text, so a later DeleteTo takes old text and not what
        // was just inserted.
        pos += text.size();
      }
    };
    ++WritersCreated;
    return std::make_unique<TWriter>(*this);
  }
};

class TFakeProject : public IProject {
 public:
  TFakeProject(std::string fileName, std::vector<std::string> modules)
      : Name(std::move(fileName)), Files(std::move(modules)) {}
  std::string Name;
  std::vector<std::string> Files;
  std::string FileName() const override { return Name; }
  int ModuleCount() const override { return static_cast<int>(Files.size()); }
  std::string ModuleFileName(int index) const override { return Files.at(static_cast<std::size_t>(index)); }
};

// A module: a project group (with its active project), a project, or neither.
class TFakeModule : public IModule, public IProjectGroup {
 public:
  static std::unique_ptr<TFakeModule> Group(std::unique_ptr<TFakeProject> active) {
    auto m = std::make_unique<TFakeModule>();
    m->isGroup = true;
    m->project = std::move(active);
    return m;
  }
  static std::unique_ptr<TFakeModule> Project(std::unique_ptr<TFakeProject> p) {
    auto m = std::make_unique<TFakeModule>();
    m->project = std::move(p);
    return m;
  }
  // With no flag and no project set, both AsProjectGroup and AsProject give null.
  static std::unique_ptr<TFakeModule> Other() { return std::make_unique<TFakeModule>(); }

  IProjectGroup* AsProjectGroup() override { return isGroup ? this : nullptr; }
  // A group hides its project here, although it holds one; the project is reached through
  // AsProjectGroup and then ActiveProject.
  IProject* AsProject() override { return isGroup ? nullptr : project.get(); }
  IProject* ActiveProject() override { return project.get(); }

  bool isGroup = false;
  std::unique_ptr<TFakeProject> project;
};

class TFakeTimer : public ITimer {
 public:
  // The list holds plain pointers that own nothing. The timer enters itself here and takes itself
  // out when destroyed, so the list names only living timers and must outlive them.
  explicit TFakeTimer(std::vector<TFakeTimer*>& list) : list_(list) { list_.push_back(this); }
  ~TFakeTimer() override { list_.erase(std::find(list_.begin(), list_.end(), this)); }
  int Interval = 0;
  bool On = false;
  std::function<void()> Handler;
  void SetInterval(int ms) override { Interval = ms; }
  void SetOnTimer(std::function<void()> handler) override { Handler = std::move(handler); }
  void SetEnabled(bool enabled) override { On = enabled; }
  bool Enabled() const override { return On; }
  void Tick() {
    // The handler is copied first, as it may set a new handler or destroy this timer while it
    // runs. Nothing of the timer is used after the call. A handler that does not switch the timer
    // off is called again at the next Tick.
    std::function<void()> h = Handler;
    if (On && h) h();
  }

 private:
  std::vector<TFakeTimer*>& list_;
};

class TFakeHost : public IBorlandIDEServices,
                  public IMainWindowServices,
                  public IEditorServices,
                  public IModuleServices,
                  public IMessageServices {
 public:
  TFakeHost() {
    Menu.Add(std::make_unique<TPlainMenuItem>("&File"));
    auto tools = std::make_unique<TPlainMenuItem>("&Tools");
    tools->Add(std::make_unique<TPlainMenuItem>("&Environment Options..."));
    tools->Add(std::make_unique<TPlainMenuItem>("&Debugger Options..."));
    Menu.Add(std::move(tools));
    Menu.Add(std::make_unique<TPlainMenuItem>("&Help"));
  }

  // Which services the host offers.
  bool OffersMainWindow = true, OffersEditors = true, OffersMessages = true, OffersModules = true;
  bool OffersIterator = true;
  TPlainMenuItem Menu{""};
  // Held by pointer so that the references AddBuffer returns stay valid when the vector grows.
  std::vector<std::unique_ptr<TFakeEditor>> Buffers;
  // AddBuffer does not set this, so the host has no front buffer until a test names one.
  TFakeEditor* Top = nullptr;
  std::vector<std::unique_ptr<TFakeModule>> ModuleList;
  // The message view: "clear" for a clearing, else the line.
  std::vector<std::string> Events;
  bool ConfirmAnswer = false;
  std::vector<std::string> Questions;
  std::vector<std::string> Shown;
  std::vector<std::string> Viewed;
  std::vector<TSettings*> DialogRuns;
  std::vector<TFakeTimer*> Timers;

  TFakeEditor& AddBuffer(const std::string& name, const std::string& text, bool readOnly = false) {
    Buffers.push_back(std::make_unique<TFakeEditor>(name, text, readOnly));
    return *Buffers.back();
  }
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const auto& e : Events)
      if (e != "clear") lines.push_back(e);
    return lines;
  }
  void TickTimers() {
    // Runs over a copy, since a handler may create or destroy timers and so change the list. A
    // timer made during the round waits for the next call.
    for (TFakeTimer* t : std::vector<TFakeTimer*>(Timers)) t->Tick();
  }
  IMenuItem* Tools() { return Menu.Find("&Tools"); }

  IMainWindowServices* MainWindowServices() override { return OffersMainWindow ? this : nullptr; }
  IEditorServices* EditorServices() override { return OffersEditors ? this : nullptr; }
  IModuleServices* ModuleServices() override { return OffersModules ? this : nullptr; }
  IMessageServices* MessageServices() override { return OffersMessages ? this : nullptr; }
  bool Confirm(const std::string& text) override {
    Questions.push_back(text);
    return ConfirmAnswer;
  }
  void ShowMessage(const std::string& text) override { Shown.push_back(text); }
  std::unique_ptr<ITimer> NewTimer() override {
    return std::make_unique<TFakeTimer>(Timers);
  }
  void ExecuteSettingsDialog(TSettings& settings) override { DialogRuns.push_back(&settings); }
  void ViewFile(const std::string& fileName) override { Viewed.push_back(fileName); }

  IMenuItem* MainMenu() override { return &Menu; }
  std::unique_ptr<IMenuItem> NewMenuItem(const std::string& caption) override {
    return std::make_unique<TPlainMenuItem>(caption);
  }

  IOTASourceEditor* TopBuffer() override { return Top; }
  std::unique_ptr<IEditBufferIterator> NewEditBufferIterator() override {
    if (!OffersIterator) return nullptr;
    struct TIterator : IEditBufferIterator {
      TFakeHost& h;
      explicit TIterator(TFakeHost& host) : h(host) {}
      int Count() const override { return static_cast<int>(h.Buffers.size()); }
      IOTASourceEditor* EditBuffers(int i) override { return h.Buffers.at(static_cast<std::size_t>(i)).get(); }
    };
    return std::make_unique<TIterator>(*this);
  }

  int ModuleCount() const override { return static_cast<int>(ModuleList.size()); }
  IModule* Modules(int index) override { return ModuleList.at(static_cast<std::size_t>(index)).get(); }

  void AddTitleMessage(const std::string& text) override { Events.push_back(text); }
  // Clearing is recorded and earlier events are kept, so a test can see where in the order it
  // came.
  void ClearToolMessages() override { Events.push_back("clear"); }
};

}  // namespace plexor::test
