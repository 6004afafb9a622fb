#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "ide/lsp/lsp_host.h"
#include "ide/lsp/message_reader.h"

namespace plexor::lsp {

using json = nlohmann::json;

struct TLspServerOptions {
  int InputFd = 0;
  int OutputFd = 1;
  // The program that shows the settings dialog.
  std::string SettingsProgram = "vesk-plexor";
  // The settings file; the user's when empty.
  std::string SettingsFileName;
};

// A Language Server Protocol server (JSON-RPC over a byte stream) that loads the plug-in
// and makes its commands the client's formatting and commands. One thread: it reads a
// message, handles it to its end, then reads the next; what arrives while a command waits
// for the client (a confirmation) is kept and handled after the command.
class TLspServer {
 public:
  // JSON-RPC and protocol error codes.
  enum TErrorCode : int {
    ParseError = -32700,
    InvalidRequest = -32600,
    MethodNotFound = -32601,
    InvalidParams = -32602,
    InternalError = -32603,
    ServerNotInitialized = -32002,
    RequestFailed = -32803,
  };

  explicit TLspServer(TLspServerOptions options);
  ~TLspServer();
  TLspServer(const TLspServer&) = delete;
  TLspServer& operator=(const TLspServer&) = delete;

  // Serves until the client says exit or goes away; the process's exit status.
  int Run();

  // For the host.
  void Notify(const std::string& method, json params);
  // Sends a request and waits for the answer's result; nullopt for an error answer or
  // when the client went away.
  std::optional<json> RequestAndWait(const std::string& method, json params);
  // Sends a request; handler, when given, receives the whole answer.
  void Request(const std::string& method, json params, std::function<void(const json&)> handler = nullptr);
  // A line of the message view that the server writes itself.
  void LogMessage(const std::string& text);

  TLspHost& Host() { return host_; }

 private:
  struct TLspError {
    int code;
    std::string message;
  };

  // Reads what arrives before the next timer is due, fires due timers; false once input
  // has ended and no timer runs, when nothing more can happen.
  bool Pump();
  void WaitUntil(const std::function<bool()>& done);
  void Take(TFrame frame);
  void Dispatch(const json& message);
  void HandleResponse(const json& message);
  json HandleRequest(const std::string& method, const json& params);
  void HandleNotification(const std::string& method, const json& params);
  void Send(const json& message);
  void SendError(const json& id, int code, const std::string& message);

  json Initialize(const json& params);
  json Shutdown();
  // The edits of formatting the document; with lines, only those within that first and
  // last line.
  json Formatting(const json& params, const std::pair<int, int>* lines);
  json ExecuteCommand(const json& params);
  void DidOpen(const json& params);
  void DidChange(const json& params);
  void DidClose(const json& params);
  void DidChangeWorkspaceFolders(const json& params);

  json ServerCapabilities();
  // Runs a menu entry as one command; the documents it changed.
  std::vector<TLspEdit> RunEntry(IMenuItem* entry, const std::string* topUri, bool formattingRequest);
  void ApplyEdits(const std::vector<TLspEdit>& edits);
  IMenuItem* EntryForCommand(const std::string& command);
  void Unload(bool storeSettings);

  TLspServerOptions options_;
  TLspHost host_;
  TMessageReader reader_;
  std::deque<json> waiting_;  // messages kept while a command waits
  std::map<std::string, std::function<void(const json&)>> pending_;  // our requests, by id
  std::int64_t nextRequestId_ = 1;
  int waitDepth_ = 0;
  bool inputEnded_ = false;
  bool outputFailed_ = false;
  bool initializeCalled_ = false;
  bool initialized_ = false;  // the initialize answer went out
  bool shutdown_ = false;
  bool exit_ = false;
  bool loaded_ = false;
  bool clientDocumentChanges_ = false;
};

// The command name of a menu entry: "plexor." and its caption's words in camel case
// ("&All files in project" is "plexor.allFilesInProject").
std::string CommandName(const std::string& caption);
// A menu caption without its accelerator marks.
std::string PlainCaption(const std::string& caption);

}  // namespace plexor::lsp
