#pragma once
// What a host editor offers the plug-in. The plug-in core reaches its host through these
// interfaces only. A host that does not offer a service answers the request for it with
// nullptr; the core then leaves out whatever needed it.
//
// Pointers a host hands out stay valid until the host's own state changes, which never
// happens while a command of the plug-in runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace plexor {

class TSettings;
class IMenuItem;

// A menu click; the sender is the item clicked.
using TMenuClickEvent = std::function<void(IMenuItem* sender)>;

// An item of the main menu: a command, or a submenu of further items. A submenu owns the
// items inserted into it until they are removed again.
class IMenuItem {
 public:
  virtual ~IMenuItem() = default;
  virtual std::string Caption() const = 0;
  virtual int Count() const = 0;
  virtual IMenuItem* Items(int index) const = 0;
  // The first direct child with this caption, or nullptr.
  virtual IMenuItem* Find(const std::string& caption) const = 0;
  virtual void Insert(int index, std::unique_ptr<IMenuItem> item) = 0;
  virtual void Add(std::unique_ptr<IMenuItem> item) = 0;
  // Takes a direct child out and hands it back; nullptr when it is not a child.
  virtual std::unique_ptr<IMenuItem> Remove(IMenuItem* item) = 0;
  virtual void SetOnClick(TMenuClickEvent handler) = 0;
  // Calls the click handler, when there is one, with this item as sender.
  virtual void Click() = 0;
};

// The host's main window.
class IMainWindowServices {
 public:
  virtual ~IMainWindowServices() = default;
  // The menu bar: its items are the top-level menus ("&File", "&Tools" ...).
  virtual IMenuItem* MainMenu() = 0;
  virtual std::unique_ptr<IMenuItem> NewMenuItem(const std::string& caption) = 0;
};

// Reads a buffer's current text, unsaved changes included.
class IEditReader {
 public:
  virtual ~IEditReader() = default;
  // Copies up to count characters from the 0-based position into buffer and returns how
  // many it copied; fewer than asked means the end of the text was reached.
  virtual int GetText(int position, char* buffer, int count) = 0;
};

// Changes a buffer. Everything one writer does becomes one step of the editor's undo,
// taken when the writer is released.
class IEditWriter {
 public:
  virtual ~IEditWriter() = default;
  // Deletes from the writer's position (the start of the text) up to position; positions
  // past the end delete to the end.
  virtual void DeleteTo(int position) = 0;
  // Inserts the text at the writer's position and moves past it. The text may hold any
  // bytes, NUL included.
  virtual void Insert(std::string_view text) = 0;
};

// An editor buffer's own properties.
class IEditBufferView {
 public:
  virtual ~IEditBufferView() = default;
  virtual bool IsReadOnly() const = 0;
  virtual std::string FileName() const = 0;
};

// An open source file in the host's editor.
class IOTASourceEditor {
 public:
  virtual ~IOTASourceEditor() = default;
  virtual std::string FileName() const = 0;
  virtual std::unique_ptr<IEditReader> CreateReader() = 0;
  virtual std::unique_ptr<IEditWriter> CreateUndoableWriter() = 0;
  // The buffer's view, or nullptr when the editor has none.
  virtual IEditBufferView* EditBufferView() = 0;
};

// The open buffers, in the host's order.
class IEditBufferIterator {
 public:
  virtual ~IEditBufferIterator() = default;
  virtual int Count() const = 0;
  virtual IOTASourceEditor* EditBuffers(int index) = 0;
};

class IEditorServices {
 public:
  virtual ~IEditorServices() = default;
  // The buffer of the front editor window, or nullptr.
  virtual IOTASourceEditor* TopBuffer() = 0;
  // nullptr when the host cannot list its buffers.
  virtual std::unique_ptr<IEditBufferIterator> NewEditBufferIterator() = 0;
};

class IProject {
 public:
  virtual ~IProject() = default;
  virtual std::string FileName() const = 0;
  virtual int ModuleCount() const = 0;
  virtual std::string ModuleFileName(int index) const = 0;
};

class IProjectGroup {
 public:
  virtual ~IProjectGroup() = default;
  // nullptr when the group has no project.
  virtual IProject* ActiveProject() = 0;
};

// A module open in the host: a project group, a project, or something else.
class IModule {
 public:
  virtual ~IModule() = default;
  virtual IProjectGroup* AsProjectGroup() = 0;
  virtual IProject* AsProject() = 0;
};

class IModuleServices {
 public:
  virtual ~IModuleServices() = default;
  virtual int ModuleCount() const = 0;
  virtual IModule* Modules(int index) = 0;
};

// The host's message view.
class IMessageServices {
 public:
  virtual ~IMessageServices() = default;
  virtual void AddTitleMessage(const std::string& text) = 0;
  virtual void ClearToolMessages() = 0;
};

// A timer of the host's event loop: while enabled, calls its handler every interval. The
// host calls a copy of the handler, so a handler may replace or clear itself.
class ITimer {
 public:
  virtual ~ITimer() = default;
  virtual void SetInterval(int milliseconds) = 0;
  virtual void SetOnTimer(std::function<void()> handler) = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual bool Enabled() const = 0;
};

// The root of everything the host offers: its services and its platform.
class IBorlandIDEServices {
 public:
  virtual ~IBorlandIDEServices() = default;
  virtual IMainWindowServices* MainWindowServices() = 0;
  virtual IEditorServices* EditorServices() = 0;
  virtual IModuleServices* ModuleServices() = 0;
  virtual IMessageServices* MessageServices() = 0;

  // A confirmation with Yes and No; true for Yes.
  virtual bool Confirm(const std::string& text) = 0;
  // A message the user must see.
  virtual void ShowMessage(const std::string& text) = 0;
  virtual std::unique_ptr<ITimer> NewTimer() = 0;
  // Lets the user edit the settings with the settings dialog.
  virtual void ExecuteSettingsDialog(TSettings& settings) = 0;
  // Shows a file (the log) to the user.
  virtual void ViewFile(const std::string& fileName) = 0;
};

}  // namespace plexor
