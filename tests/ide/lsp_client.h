/*
 * Starts the language server with its standard input and output tied to two pipes and exchanges
 * framed JSON-RPC messages with it. Outgoing messages pass through Send, which frames them, to
 * SendRaw; incoming bytes go from ReadMore through the message reader into a queue of bodies,
 * which Expect parses one at a time until one matches. Reading happens only while a caller waits,
 * so All and Log grow in Expect and hold nothing that is still in the queue. Closing the input
 * tells the server that no more will come, and Wait then collects its exit status.
 */
#pragma once
// Runs plexor-lsp as a child process and speaks the protocol to it, as an editor would.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ide/lsp/message_reader.h"

extern char** environ;

namespace plexor::test {

using json = nlohmann::json;

class TLspClient {
 public:
  // A guard against a server that hangs, not a measure of speed.
  static constexpr std::chrono::seconds Patience{30};

  TLspClient(const std::vector<std::string>& args, const std::map<std::string, std::string>& env) {
    // Both pipes are close-on-exec, so the child keeps just the copies made on descriptors 0 and
    // 1. Without that it would inherit the write end of its own input and would not see the end of
    // input when the client closes its side.
    int toServer[2], fromServer[2];
    EXPECT_EQ(::pipe2(toServer, O_CLOEXEC), 0);
    EXPECT_EQ(::pipe2(fromServer, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toServer[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromServer[1], 1);
    std::vector<std::string> argStore{PLEXOR_LSP};
    argStore.insert(argStore.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // The argument and environment arrays point into the strings of argStore and envStore, so
    // those vectors must be complete before pointers are taken and must live until the spawn.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      // A variable the caller sets replaces the inherited one: its old entry is left out here and
      // the new one added below, so the child does not get the name twice.
      if (!env.count(entry.substr(0, entry.find('=')))) envStore.push_back(entry);
    }
    for (const auto& [k, v] : env) envStore.push_back(k + "=" + v);
    std::vector<char*> envp;
    for (auto& e : envStore) envp.push_back(e.data());
    envp.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&pid_, PLEXOR_LSP, &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toServer[0]);
    ::close(fromServer[1]);
    in_ = toServer[1];
    out_ = fromServer[0];
  }
  ~TLspClient() {
    // The input is closed first so that a server still reading sees its end and can leave before
    // Wait blocks on it.
    CloseInput();
    if (pid_ > 0) Wait();
    if (out_ >= 0) ::close(out_);
  }

  void SendRaw(const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(in_, bytes.data() + done, bytes.size() - done);
      if (n <= 0) return;
      done += static_cast<std::size_t>(n);
    }
  }
  void Send(const json& message) { SendRaw(lsp::TMessageReader::Frame(message.dump())); }
  int Request(const std::string& method, json params) {
    const int id = nextId_++;
    Send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", std::move(params)}});
    return id;
  }
  void Notify(const std::string& method, json params) {
    Send({{"jsonrpc", "2.0"}, {"method", method}, {"params", std::move(params)}});
  }
  void Answer(const json& request, json result) {
    Send({{"jsonrpc", "2.0"}, {"id", request["id"]}, {"result", std::move(result)}});
  }

  // The next message that matches; every message read on the way is kept in All, and the
  // message view's lines in Log.
  json Expect(const std::function<bool(const json&)>& match, const std::string& what) {
    // Messages already queued are used up before more is read. One that does not match is not put
    // back for a later call, so callers must wait for messages in the order in which they arrive.
    for (;;) {
      while (!frames_.empty()) {
        json m = json::parse(frames_.front());
        frames_.erase(frames_.begin());
        All.push_back(m);
        if (m.value("method", "") == "window/logMessage") Log.push_back(m["params"]["message"]);
        if (match(m)) return m;
      }
      if (!ReadMore()) {
        ADD_FAILURE() << "no " << what << " before the server's output ended";
        return json();
      }
    }
  }
  json ResponseTo(int id) {
    // The server numbers its own requests too, so a message with a method is passed over even if
    // its id is the same. An error answer matches as well as a result.
    return Expect([id](const json& m) { return !m.contains("method") && m.value("id", json()) == json(id); },
                  "answer to request " + std::to_string(id));
  }
  json ServerRequest(const std::string& method) {
    return Expect([&](const json& m) { return m.contains("id") && m.value("method", "") == method; }, method);
  }
  json Call(const std::string& method, json params) { return ResponseTo(Request(method, std::move(params))); }

  json Initialize(const std::string& rootPath, json capabilities = nullptr) {
    if (capabilities.is_null())
      capabilities = {{"workspace", {{"applyEdit", true}, {"workspaceEdit", {{"documentChanges", true}}}}}};
    json reply = Call("initialize", {{"processId", nullptr},
                                     {"rootUri", "file://" + rootPath},
                                     {"capabilities", capabilities}});
    Notify("initialized", json::object());
    return reply;
  }
  void Open(const std::string& uri, const std::string& text, int version = 1) {
    Notify("textDocument/didOpen",
           {{"textDocument", {{"uri", uri}, {"languageId", "pascal"}, {"version", version}, {"text", text}}}});
  }

  void CloseInput() {
    if (in_ >= 0) ::close(in_);
    in_ = -1;
  }
  // Reads to the end of the server's output and returns its exit status.
  int Wait() {
    CloseInput();
    while (ReadMore()) {
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::vector<json> All;
  std::vector<std::string> Log;

 private:
  bool ReadMore() {
    if (out_ < 0) return false;
    // One deadline covers the whole call: bytes that complete no message do not extend it.
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      char buffer[65536];
      const ssize_t n = ::read(out_, buffer, sizeof buffer);
      if (n <= 0) {
        ::close(out_);
        out_ = -1;
        return false;
      }
      reader_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)));
      bool got = false;
      while (auto f = reader_.Next()) {
        EXPECT_FALSE(f->IsError) << f->Error;
        if (!f->IsError) frames_.push_back(f->Body);
        // A framing error counts as progress too, so the call returns although the queue may still
        // be empty; Expect then simply reads on.
        got = true;
      }
      if (got) return true;
    }
  }

  // For the two pipe ends -1 means closed, which lets CloseInput run twice and makes ReadMore give
  // up at once. Wait sets pid_ back to -1 so that the destructor does not wait for the same child
  // again.
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
  int nextId_ = 1;
  lsp::TMessageReader reader_;
  std::vector<std::string> frames_;
};

}  // namespace plexor::test
