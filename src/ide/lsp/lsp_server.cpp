/*
 * Serves one client over two file descriptors: Pump reads bytes, the frame reader cuts them into
 * messages, Take queues them and Run dispatches them one by one. A handler that needs the client's
 * answer pumps again from inside WaitUntil; new messages then stay in waiting_, while answers go
 * straight to their handler in pending_. Formatting and commands click a menu entry of the plug-in
 * between the host's BeginCommand and EndCommand, and the changed texts become line edits. The
 * initialize request must come first because it loads the plug-in, and shutdown unloads it.
 */
#include "ide/lsp/lsp_server.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "engine/settings/settings.h"
#include "ide/kiv_ide_main.h"
#include "ide/kiv_ide_register.h"
#include "ide/lsp/file_uri.h"
#include "ide/lsp/text_diff.h"
#include "ide/lsp/text_positions.h"

namespace plexor::lsp {

namespace {

// While a settings dialog runs, the loop looks this often whether it has ended.
constexpr int DialogPollMilliseconds = 200;

// A missing name, a non-object on the way or an end that is not a boolean gives false, so a
// capability the client leaves out counts as not supported.
bool Flag(const json& j, std::initializer_list<const char*> path) {
  const json* node = &j;
  for (const char* name : path) {
    if (!node->is_object()) return false;
    auto it = node->find(name);
    if (it == node->end()) return false;
    node = &*it;
  }
  return node->is_boolean() && node->get<bool>();
}

json ToJson(TTextPosition p) { return {{"line", p.Line}, {"character", p.Character}}; }

json ToJson(const TLineEdit& edit) {
  return {{"range", {{"start", ToJson(edit.Start)}, {"end", ToJson(edit.End)}}}, {"newText", edit.NewText}};
}

// The line runs that changed, so that the editor's cursor and marks stay on their code.
json TextEdits(const TLspEdit& edit) {
  json edits = json::array();
  for (const TLineEdit& e : LineDiff(edit.OldText, edit.NewText)) edits.push_back(ToJson(e));
  return edits;
}

// The errors of the last run: units that could not be converted.
std::vector<std::string> RunErrors() {
  TKivIdeMain* main = KivIdeRegister::MainObject();
  if (main == nullptr || !main->EditorConverter) return {};
  return main->EditorConverter->Errors;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

}  // namespace

std::string PlainCaption(const std::string& caption) {
  std::string plain;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // A doubled mark stands for one real ampersand and a single mark is dropped: "Save && &Close"
    // becomes "Save & Close". The bounds test comes first, so a mark at the very end is dropped
    // too.
    if (caption[i] == '&' && i + 1 < caption.size() && caption[i + 1] == '&') {
      plain += '&';
      ++i;
    } else if (caption[i] != '&') {
      plain += caption[i];
    }
  }
  return plain;
}

// Bytes other than ASCII letters and digits only separate words. A word that starts with a digit
// gets no capital: "Format &2nd unit" gives "plexor.format2ndUnit".
std::string CommandName(const std::string& caption) {
  std::string name = "plexor.";
  bool first = true, wordStart = true;
  for (char c : PlainCaption(caption)) {
    const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum) {
      wordStart = true;
      continue;
    }
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (wordStart && !first && lower >= 'a' && lower <= 'z')
      name += static_cast<char>(lower - 'a' + 'A');
    else
      name += lower;
    first = false;
    wordStart = false;
  }
  return name;
}

// The host is built before reader_, waiting_ and pending_ exist, so its constructor must not call
// back into the server.
TLspServer::TLspServer(TLspServerOptions options) : options_(std::move(options)), host_(*this) {
  host_.SettingsProgram = options_.SettingsProgram;
}

TLspServer::~TLspServer() {
  if (loaded_) Unload(false);
}

// ---------------------------------------------------------------------------------------
// The loop

int TLspServer::Run() {
  while (!exit_) {
    if (!waiting_.empty()) {
      const json message = std::move(waiting_.front());
      waiting_.pop_front();
      Dispatch(message);
      continue;
    }
    if (!Pump()) break;
    host_.PollSettingsDialog();
  }
  const int status = shutdown_ ? 0 : 1;
  // A client that leaves without shutting down leaves every file as it was.
  if (loaded_) Unload(false);
  return status;
}

bool TLspServer::Pump() {
  int timeout = host_.MillisecondsToNextTimer();
  if (inputEnded_) {
    // Nothing more can arrive, but what was asked to run soon still runs.
    if (timeout < 0) return false;
    ::poll(nullptr, 0, timeout);
    host_.FireDueTimers();
    return true;
  }
  // The loop in Run is what polls the settings dialog, so inside WaitUntil the shorter wait would
  // gain nothing. A timer due in 1000 ms gives 200, one due in 50 ms stays at 50.
  if (waitDepth_ == 0 && host_.SettingsDialogRunning())
    timeout = timeout < 0 ? DialogPollMilliseconds : std::min(timeout, DialogPollMilliseconds);
  pollfd input{options_.InputFd, POLLIN, 0};
  const int ready = ::poll(&input, 1, timeout);
  if (ready < 0 && errno != EINTR) {
    inputEnded_ = true;
  } else if (ready > 0) {
    char buffer[65536];
    const ssize_t n = ::read(options_.InputFd, buffer, sizeof buffer);
    if (n > 0) {
      // One read may bring part of a message or several at once, so the reader is drained until it
      // has no further frame; an incomplete one waits for the next read.
      reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      while (std::optional<TFrame> frame = reader_.Next()) Take(std::move(*frame));
    } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
      inputEnded_ = true;
    }
  }
  host_.FireDueTimers();
  // Ended input does not stop the loop while a timer is still set; the next call then only sleeps
  // until it is due.
  return !inputEnded_ || host_.MillisecondsToNextTimer() >= 0;
}

// Ends either when done is true or when Pump has nothing left to wait for, so a caller must check
// which of the two happened. The depth is a count so that waits can nest.
void TLspServer::WaitUntil(const std::function<bool()>& done) {
  ++waitDepth_;
  while (!done() && Pump()) {
  }
  --waitDepth_;
}

void TLspServer::Take(TFrame frame) {
  if (frame.IsError) {
    LogMessage("Could not read a message: " + frame.Error);
    return;
  }
  // Text that is no JSON stays in line too (as a discarded value): its error answer
  // follows the answers to what came before it.
  json message = json::parse(frame.Body, nullptr, false);
  // Answers go to the command that waits for them; everything else in arrival order.
  if (message.is_object() && !message.contains("method") && message.contains("id") &&
      (message.contains("result") || message.contains("error"))) {
    // Queued behind the running command, the answer would never be reached and WaitUntil would not
    // end.
    HandleResponse(message);
    return;
  }
  waiting_.push_back(std::move(message));
}

void TLspServer::Dispatch(const json& message) {
  if (message.is_discarded()) {
    LogMessage("Could not read a message: it is no JSON text");
    SendError(nullptr, ParseError, "Parse error: the message is no JSON text");
    return;
  }
  if (!message.is_object()) {
    SendError(nullptr, InvalidRequest, "Invalid request: a message must be a JSON object");
    return;
  }
  const bool isRequest = message.contains("id");
  const json id = isRequest ? message["id"] : json();
  if (isRequest && !id.is_number_integer() && !id.is_string()) {
    SendError(nullptr, InvalidRequest, "Invalid request: the id must be a number or a string");
    return;
  }
  auto method = message.find("method");
  if (method == message.end() || !method->is_string()) {
    if (isRequest)
      SendError(id, InvalidRequest, "Invalid request: no method");
    else
      LogMessage("A message without a method was ignored");
    return;
  }
  const json params = message.contains("params") && !message["params"].is_null() ? message["params"] : json::object();
  const std::string name = method->get<std::string>();
  if (!isRequest) {
    try {
      HandleNotification(name, params);
    } catch (const TLspError& e) {
      LogMessage(name + ": " + e.message);
    } catch (const std::exception& e) {
      LogMessage(name + ": " + e.what());
    }
    return;
  }
  try {
    // The result is complete before it is sent, so a handler that throws yields only the error
    // answer. Whatever the handler sent itself, such as workspace/applyEdit, goes out before this
    // result.
    const json result = HandleRequest(name, params);
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
  } catch (const TLspError& e) {
    SendError(id, e.code, e.message);
  } catch (const json::exception& e) {
    // Must precede std::exception, its base class: a missing or mistyped field that at() or get()
    // rejects is the client's mistake and not an internal error.
    SendError(id, InvalidParams, std::string("Invalid params: ") + e.what());
  } catch (const std::exception& e) {
    LogMessage(name + " failed: " + e.what());
    SendError(id, InternalError, e.what());
  }
}

void TLspServer::HandleResponse(const json& message) {
  // Ids are compared as dumped JSON, so an answer with the number 7 finds the key 7, while one
  // with the string "7" does not.
  auto it = pending_.find(message["id"].dump());
  if (it == pending_.end()) return;
  // The entry is removed before the handler runs, so the handler may send requests of its own and
  // a repeated answer with this id is ignored.
  std::function<void(const json&)> handler = std::move(it->second);
  pending_.erase(it);
  if (handler) handler(message);
}

json TLspServer::HandleRequest(const std::string& method, const json& params) {
  if (method == "initialize") {
    if (initializeCalled_) throw TLspError{InvalidRequest, "initialize was called already"};
    return Initialize(params);
  }
  if (!initialized_) throw TLspError{ServerNotInitialized, "The server is not initialized"};
  if (shutdown_) throw TLspError{InvalidRequest, "The server is shutting down"};
  if (method == "shutdown") return Shutdown();
  if (method == "textDocument/formatting") return Formatting(params, nullptr);
  if (method == "textDocument/rangeFormatting") {
    if (!params.is_object() || !params.contains("range")) throw TLspError{InvalidParams, "Invalid params: no range"};
    const json& range = params["range"];
    const TTextPosition start{range.at("start").at("line").get<int>(), range.at("start").at("character").get<int>()};
    const TTextPosition end{range.at("end").at("line").get<int>(), range.at("end").at("character").get<int>()};
    // A range that ends at the start of a line leaves that line out.
    int last = end.Line;
    if (end.Character == 0 && end.Line > start.Line) --last;
    // Lines count from zero and both ends are included. A range from 3:0 to 5:0 gives 3 to 4, an
    // empty one at 3:0 gives 3 to 3, and a backward one from 8:1 to 5:2 gives 5 to 8.
    const std::pair<int, int> lines{std::min(start.Line, last), std::max(start.Line, last)};
    return Formatting(params, &lines);
  }
  if (method == "workspace/executeCommand") return ExecuteCommand(params);
  throw TLspError{MethodNotFound, "Unknown method: " + method};
}

void TLspServer::HandleNotification(const std::string& method, const json& params) {
  // Obeyed in any state, even before initialize. Messages still queued behind it are not
  // dispatched.
  if (method == "exit") {
    exit_ = true;
    return;
  }
  if (!initialized_ || shutdown_) return;
  if (method == "textDocument/didOpen") DidOpen(params);
  if (method == "textDocument/didChange") DidChange(params);
  if (method == "textDocument/didClose") DidClose(params);
  if (method == "workspace/didChangeWorkspaceFolders") DidChangeWorkspaceFolders(params);
}

// ---------------------------------------------------------------------------------------
// Sending

void TLspServer::Send(const json& message) {
  if (outputFailed_) return;
  // Source text and error messages may hold bytes that are not valid UTF-8; dump would throw on
  // them by default, so they are replaced.
  const std::string framed =
      TMessageReader::Frame(message.dump(-1, ' ', false, json::error_handler_t::replace));
  std::size_t done = 0;
  while (done < framed.size()) {
    const ssize_t n = ::write(options_.OutputFd, framed.data() + done, framed.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The client is gone: nothing more can reach it.
      outputFailed_ = true;
      // Ending the input as well makes Pump stop polling, so a command that waits for an answer
      // can give up.
      inputEnded_ = true;
      return;
    }
    done += static_cast<std::size_t>(n);
  }
}

void TLspServer::SendError(const json& id, int code, const std::string& message) {
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

void TLspServer::Notify(const std::string& method, json params) {
  Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
}

void TLspServer::Request(const std::string& method, json params, std::function<void(const json&)> handler) {
  const json id = nextRequestId_++;
  pending_[id.dump()] = std::move(handler);
  Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
}

std::optional<json> TLspServer::RequestAndWait(const std::string& method, json params) {
  bool answered = false;
  std::optional<json> result;
  const json id = nextRequestId_;
  Request(method, std::move(params), [&](const json& answer) {
    answered = true;
    if (answer.contains("result")) result = answer["result"];
  });
  WaitUntil([&] { return answered; });
  // The handler refers to the locals of this function. When the wait ended without an answer it
  // must be removed, or a late answer would write to variables that no longer exist.
  if (!answered) pending_.erase(id.dump());
  return result;
}

void TLspServer::LogMessage(const std::string& text) {
  const std::string prefix = TKivIdeMain::MessagePrefix;
  Notify("window/logMessage", {{"type", 3}, {"message", text.compare(0, prefix.size(), prefix) == 0 ? text : prefix + text}});
}

// ---------------------------------------------------------------------------------------
// Requests

json TLspServer::Initialize(const json& params) {
  initializeCalled_ = true;
  const json caps = params.contains("capabilities") ? params["capabilities"] : json::object();
  host_.ClientAppliesEdits = Flag(caps, {"workspace", "applyEdit"});
  clientDocumentChanges_ = Flag(caps, {"workspace", "workspaceEdit", "documentChanges"});
  host_.ClientShowsDocuments = Flag(caps, {"window", "showDocument", "support"});

  std::vector<std::string> folders;
  // The first form of the right type wins: an empty workspaceFolders array means no folder, while
  // null falls through to rootUri and then to rootPath, which is a plain path and not a URI. A URI
  // without a file path is skipped.
  if (params.contains("workspaceFolders") && params["workspaceFolders"].is_array()) {
    for (const json& f : params["workspaceFolders"])
      if (f.is_object() && f.contains("uri") && f["uri"].is_string())
        if (auto path = FileUriToPath(f["uri"].get<std::string>())) folders.push_back(*path);
  } else if (params.contains("rootUri") && params["rootUri"].is_string()) {
    if (auto path = FileUriToPath(params["rootUri"].get<std::string>())) folders.push_back(*path);
  } else if (params.contains("rootPath") && params["rootPath"].is_string()) {
    folders.push_back(params["rootPath"].get<std::string>());
  }
  host_.WorkspaceFolders = folders;

  // Loading the package: the menu appears when its delay has run, and the commands this
  // answer offers are the menu's entries.
  if (options_.SettingsFileName.empty())
    KivIdeRegister::Initialize(&host_);
  else
    KivIdeRegister::Initialize(&host_, options_.SettingsFileName);
  // Set before Register, so that a failure from here on still leads to Unload.
  loaded_ = true;
  KivIdeRegister::Register();
  // An IDE waits before installing the menu so that its own start-up finishes first; an
  // editor has nothing to wait for, and its first request waits on this answer.
  if (TDelay* delay = KivIdeRegister::Delay(); delay != nullptr && !delay->Done && delay->Timer) delay->DoItNow();
  // Delay is asked again on each turn because it may have become null. Requests that arrive during
  // the wait are only queued, so they are handled after initialized_ is set. The wait also ends
  // when the client goes away.
  WaitUntil([] {
    const TDelay* delay = KivIdeRegister::Delay();
    return delay == nullptr || delay->Done;
  });
  initialized_ = true;
  return {{"capabilities", ServerCapabilities()},
          {"serverInfo", {{"name", "plexor-lsp"}, {"version", PLEXOR_VERSION}}}};
}

// Must run after the menu is installed, since the commands offered are read from the plug-in's
// entries. A change value of 1 asks the client for whole texts.
json TLspServer::ServerCapabilities() {
  json caps = {{"textDocumentSync", {{"openClose", true}, {"change", 1}}},
               {"workspace", {{"workspaceFolders", {{"supported", true}, {"changeNotifications", true}}}}}};
  json commands = json::array();
  for (IMenuItem* entry : host_.PluginEntries()) {
    commands.push_back(CommandName(entry->Caption()));
    if (entry->Caption() == KivIdeRegister::CurrentFileCaption) {
      caps["documentFormattingProvider"] = true;
      caps["documentRangeFormattingProvider"] = true;
    }
  }
  if (!commands.empty()) caps["executeCommandProvider"] = {{"commands", commands}};
  return caps;
}

json TLspServer::Shutdown() {
  Unload(true);
  // Set only after Unload has returned: if it throws, the request is answered with an error and
  // the server does not count as shut down.
  shutdown_ = true;
  return nullptr;
}

// Whether the settings are written is decided through WriteOnDestroy while the main object can
// still be reached, so this has to happen before Finalize. Settings whose flag is already off are
// not compared with the file.
void TLspServer::Unload(bool storeSettings) {
  host_.ForgetSettings();
  if (TKivIdeMain* main = KivIdeRegister::MainObject(); main != nullptr && main->Settings) {
    TSettings& settings = *main->Settings;
    if (!storeSettings) {
      settings.WriteOnDestroy = false;
    } else if (settings.WriteOnDestroy) {
      // The server changes no setting of its own (the settings dialog is a program that
      // stores its changes itself), so a file that no longer holds what the server read
      // was changed by another program while the editor ran: it is left as it is.
      const std::string& file = settings.Store().FileName();
      TSettings onDisk(file);
      // This second object exists only for the comparison and must not write the file itself when
      // it goes out of scope.
      onDisk.WriteOnDestroy = false;
      if (!onDisk.LoadError().empty() || onDisk.ExportText() != settings.ExportText()) {
        settings.WriteOnDestroy = false;
        LogMessage("The settings file " + file + " changed while the editor ran; it is left as it is");
      }
    }
  }
  KivIdeRegister::Finalize();
  loaded_ = false;
}

// The name is worked out anew from each caption and the first match wins, so captions must differ
// in more than marks and punctuation: "Format unit" and "Format &unit..." both give
// plexor.formatUnit.
IMenuItem* TLspServer::EntryForCommand(const std::string& command) {
  for (IMenuItem* entry : host_.PluginEntries())
    if (CommandName(entry->Caption()) == command) return entry;
  return nullptr;
}

std::vector<TLspEdit> TLspServer::RunEntry(IMenuItem* entry, const std::string* topUri, bool formattingRequest) {
  // A command that formats nothing (no buffer, the settings) must not answer with the
  // errors of an earlier one.
  if (TKivIdeMain* main = KivIdeRegister::MainObject(); main != nullptr && main->EditorConverter)
    main->EditorConverter->Errors.clear();
  host_.BeginCommand(topUri, formattingRequest);
  try {
    // A click may wait for the client. Changes to documents that arrive meanwhile stay queued, so
    // they do not alter the host's texts under the running command.
    entry->Click();
  } catch (...) {
    // BeginCommand needs its EndCommand on this path too. The edits gathered so far are dropped,
    // so a command that failed halfway sends none.
    host_.EndCommand();
    throw;
  }
  return host_.EndCommand();
}

namespace {

// Throws a plain exception because TLspError is private to the server class. Formatting turns it
// into InvalidParams, ExecuteCommand goes on without a document, and for notifications Dispatch
// logs it.
std::string DocumentUri(const json& params) {
  if (!params.is_object() || !params.contains("textDocument") || !params["textDocument"].is_object() ||
      !params["textDocument"].contains("uri") || !params["textDocument"]["uri"].is_string())
    throw std::invalid_argument("no textDocument.uri");
  return params["textDocument"]["uri"].get<std::string>();
}

}  // namespace

json TLspServer::Formatting(const json& params, const std::pair<int, int>* lines) {
  std::string uri;
  try {
    uri = DocumentUri(params);
  } catch (const std::invalid_argument& e) {
    throw TLspError{InvalidParams, std::string("Invalid params: ") + e.what()};
  }
  if (host_.Document(uri) == nullptr) throw TLspError{InvalidParams, "Unknown document: " + uri};
  json result = json::array();
  IMenuItem* entry = EntryForCommand(CommandName(KivIdeRegister::CurrentFileCaption));
  if (entry == nullptr) return result;
  const std::vector<TLspEdit> edits = RunEntry(entry, &uri, true);
  // A unit that could not be converted is a failed request, never an empty answer.
  if (const std::vector<std::string> errors = RunErrors(); !errors.empty())
    throw TLspError{RequestFailed, Joined(errors)};
  for (const TLspEdit& edit : edits) {
    if (edit.Uri != uri) continue;
    for (const TLineEdit& e : LineDiff(edit.OldText, edit.NewText)) {
      // Range formatting: the whole unit is converted, the changes to other lines are left out.
      if (lines && (e.FirstLine < lines->first || std::max(e.FirstLine, e.EndLine - 1) > lines->second)) continue;
      result.push_back(ToJson(e));
    }
  }
  return result;
}

json TLspServer::ExecuteCommand(const json& params) {
  if (!params.is_object() || !params.contains("command") || !params["command"].is_string())
    throw TLspError{InvalidParams, "Invalid params: no command"};
  const std::string command = params["command"].get<std::string>();
  IMenuItem* entry = EntryForCommand(command);
  if (entry == nullptr) throw TLspError{InvalidParams, "Unknown command: " + command};

  // The document the command names is the front editor window: a URI, or an object with one.
  std::optional<std::string> top;
  if (params.contains("arguments") && params["arguments"].is_array() && !params["arguments"].empty()) {
    // Three forms are read: a string, an object with uri, and an object with textDocument.uri.
    // Another kind of argument is ignored and the command runs without a front document.
    const json& first = params["arguments"][0];
    if (first.is_string())
      top = first.get<std::string>();
    else if (first.is_object() && first.contains("uri") && first["uri"].is_string())
      top = first["uri"].get<std::string>();
    else if (first.is_object())
      try {
        top = DocumentUri(first);
      } catch (const std::invalid_argument&) {
      }
  }
  if (top && host_.Document(*top) == nullptr) throw TLspError{InvalidParams, "Unknown document: " + *top};
  // Edits go out before the errors are shown, so units that were converted keep their result even
  // when others failed. Formatting differs: there one error fails the whole request.
  ApplyEdits(RunEntry(entry, top ? &*top : nullptr, false));
  if (const std::vector<std::string> errors = RunErrors(); !errors.empty())
    Notify("window/showMessage", {{"type", 1}, {"message", TKivIdeMain::MessagePrefix + Joined(errors)}});
  return nullptr;
}

void TLspServer::ApplyEdits(const std::vector<TLspEdit>& edits) {
  if (edits.empty()) return;
  json edit;
  // documentChanges carries the version the edits were made for, so the client can refuse them
  // when its text has moved on; the plain changes map has no place for it.
  if (clientDocumentChanges_) {
    json changes = json::array();
    for (const TLspEdit& e : edits)
      changes.push_back({{"textDocument", {{"uri", e.Uri}, {"version", e.Version}}}, {"edits", TextEdits(e)}});
    edit["documentChanges"] = changes;
  } else {
    json changes = json::object();
    for (const TLspEdit& e : edits) changes[e.Uri] = TextEdits(e);
    edit["changes"] = changes;
  }
  // The command does not wait for this answer; a refusal is logged whenever it arrives.
  Request("workspace/applyEdit", {{"label", "Vesk Plexor"}, {"edit", edit}}, [this](const json& answer) {
    if (answer.contains("error")) {
      LogMessage("The editor did not apply the changes: " + answer["error"].value("message", std::string()));
      return;
    }
    const json& result = answer["result"];
    if (result.is_object() && result.contains("applied") && result["applied"] == false)
      LogMessage("The editor did not apply the changes" +
                 (result.contains("failureReason") && result["failureReason"].is_string()
                      ? ": " + result["failureReason"].get<std::string>()
                      : std::string()));
  });
}

// ---------------------------------------------------------------------------------------
// Notifications

void TLspServer::DidOpen(const json& params) {
  const std::string uri = DocumentUri(params);
  const json& td = params["textDocument"];
  TLspDocument document;
  document.Uri = uri;
  document.Text = td.contains("text") && td["text"].is_string() ? td["text"].get<std::string>() : std::string();
  document.Version = td.contains("version") && td["version"].is_number_integer() ? td["version"].get<std::int64_t>() : 0;
  if (auto path = FileUriToPath(uri)) {
    document.FileName = *path;
    document.HasPath = true;
  } else {
    document.FileName = uri;
  }
  host_.OpenDocument(std::move(document));
}

void TLspServer::DidChange(const json& params) {
  const std::string uri = DocumentUri(params);
  TLspDocument* document = host_.Document(uri);
  if (document == nullptr) {
    LogMessage("A change to a document that is not open was ignored: " + uri);
    return;
  }
  const json& td = params["textDocument"];
  if (td.contains("version") && td["version"].is_number_integer()) document->Version = td["version"].get<std::int64_t>();
  if (!params.contains("contentChanges") || !params["contentChanges"].is_array()) return;
  // Changes apply in order, each to the text the one before it left. With "abc" and "def" as two
  // lines, replacing 1:0 to 1:1 by X covers the byte at offset 4 and gives "abc" and "Xef".
  for (const json& change : params["contentChanges"]) {
    if (!change.is_object() || !change.contains("text") || !change["text"].is_string()) continue;
    const std::string text = change["text"].get<std::string>();
    if (!change.contains("range")) {
      document->Text = text;
      continue;
    }
    // A client may send pieces even though the server asked for whole texts.
    const json& range = change["range"];
    auto position = [](const json& p) {
      return TTextPosition{p.at("line").get<int>(), p.at("character").get<int>()};
    };
    std::size_t start = ByteOffset(document->Text, position(range.at("start")));
    std::size_t end = ByteOffset(document->Text, position(range.at("end")));
    // A reversed range is turned round; otherwise end - start would wrap to a huge length.
    if (end < start) std::swap(start, end);
    document->Text.replace(start, end - start, text);
  }
}

void TLspServer::DidClose(const json& params) { host_.CloseDocument(DocumentUri(params)); }

void TLspServer::DidChangeWorkspaceFolders(const json& params) {
  if (!params.contains("event") || !params["event"].is_object()) return;
  const json& event = params["event"];
  auto paths = [&](const char* name) {
    std::vector<std::string> list;
    if (event.contains(name) && event[name].is_array())
      for (const json& f : event[name])
        if (f.is_object() && f.contains("uri") && f["uri"].is_string())
          if (auto path = FileUriToPath(f["uri"].get<std::string>())) list.push_back(*path);
    return list;
  };
  // Edits the host's own list. Removals come first, so a folder named in both lists is present
  // afterwards: with a and b open, removing a and adding b and c leaves b and c.
  std::vector<std::string>& folders = host_.WorkspaceFolders;
  for (const std::string& gone : paths("removed"))
    folders.erase(std::remove(folders.begin(), folders.end(), gone), folders.end());
  for (const std::string& added : paths("added"))
    if (std::find(folders.begin(), folders.end(), added) == folders.end()) folders.push_back(added);
}

}  // namespace plexor::lsp
