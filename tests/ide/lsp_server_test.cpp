/*
 * Runs the language server as a process of its own and compares its answers with the formatter
 * called directly in the test. The fixture lays out a temporary folder with a settings store and a
 * workspace; a test then starts a server, initializes it, opens buffers and sends requests, and a
 * normal end is shutdown followed by exit. Applied turns an answer's edits back into text, and
 * Formatted computes the expected text from the same settings file. The client records messages as
 * it reads them, so checks on Log and All see what arrived up to the last awaited message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "ide/lsp/text_positions.h"
#include "ide_files.h"
#include "lsp_client.h"
#include "engine/convert/code_writer.h"
#include "ide/lsp/lsp_server.h"
#include "support/format.h"

namespace plexor {
namespace {

using test::json;
using test::TLspClient;

// The text after the editor applied the edits of an answer (ranges of the old text).
std::string Applied(std::string text, const json& edits) {
  // The offsets of all edits are worked out on the old text before anything is replaced, because
  // the protocol gives the ranges of one answer in terms of the unchanged document.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;
  const std::string old = text;
  for (const json& e : edits) {
    auto at = [&](const json& p) { return lsp::ByteOffset(old, {p["line"].get<int>(), p["character"].get<int>()}); };
    ranges.push_back({at(e["range"]["start"]), at(e["range"]["end"])});
  }
  for (std::size_t i = edits.size(); i-- > 0;) {
    // Walking backwards, each edit is compared with the one after it. If it ended beyond that
    // one's start, the replacements would fall into text that has already been changed.
    if (i + 1 < edits.size()) {
      EXPECT_LE(ranges[i].second, ranges[i + 1].first) << "edits overlap or are out of order";
    }
    text.replace(ranges[i].first, ranges[i].second - ranges[i].first, edits[i]["newText"].get<std::string>());
  }
  return text;
}

bool IsError(const json& reply, int code) {
  // A missing code counts as 0, which differs from the codes the tests ask for, so an error
  // without a code does not pass.
  return reply.contains("error") && reply["error"].value("code", 0) == code;
}

// A workspace, a settings store for the server, and the server.
class LspServer : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(dir.Path("log"));
    // The log folder and the settings must exist before Start, since the server is pointed at this
    // store through its environment when it is launched.
    settingsFile = dir.Write("config/VeskPlexor/settings.reg", test::SettingsText(dir.Path("log")));
    workspace = dir.Path("ws");
    std::filesystem::create_directories(workspace);
  }
  std::unique_ptr<TLspClient> Start(std::vector<std::string> args = {}) {
    // XDG_CONFIG_HOME leads the server to the settings under the test's folder, so the user's own
    // settings are neither used nor changed.
    return std::make_unique<TLspClient>(args, std::map<std::string, std::string>{{"XDG_CONFIG_HOME", dir.Path("config")}});
  }
  std::string Formatted(const std::string& text) {
    TSettings settings(settingsFile);
    // Without this the object could store its settings when it goes out of scope and change the
    // very file the server is working with.
    settings.WriteOnDestroy = false;
    // The fallback text is not Pascal, so a failed conversion shows up as a mismatch in the
    // comparison instead of ending the test with an exception.
    return test::Format(text, settings).value_or("<could not convert>");
  }
  std::string Uri(const std::string& relative) { return "file://" + workspace + "/" + relative; }
  std::string File(const std::string& relative, const std::string& text) {
    return dir.Write("ws/" + relative, text);
  }
  void ExpectEveryLineStartsKiv(const TLspClient& client) {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // test for the prefix.
    for (const std::string& line : client.Log) EXPECT_EQ(line.rfind("Kiv: ", 0), 0u) << line;
  }
  void Stop(TLspClient& client) {
    // The protocol wants shutdown answered before exit is sent; in that order the server must end
    // with status 0. Tests that check the log afterwards can count on what came before the
    // shutdown answer.
    EXPECT_EQ(client.Call("shutdown", nullptr)["result"], json(nullptr));
    client.Notify("exit", nullptr);
    EXPECT_EQ(client.Wait(), 0);
  }

  // The clients are local to the test bodies, so their servers have ended by the time the fixture
  // goes and this folder is removed.
  test::TTempDir dir;
  std::string settingsFile, workspace;
};

TEST_F(LspServer, AnswersBadInputWithErrorsAndGoesOn) {
  auto client = Start();
  // Before initialize a request is turned down with the protocol's code for a server that is not
  // initialized, whatever its parameters hold.
  EXPECT_TRUE(IsError(client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}}), -32002));
  client->Initialize(workspace);
  struct Case {
    std::string body;
    int code;
  };
  // The codes are those of JSON-RPC: -32700 for text that does not parse, -32600 for something
  // that is not a valid request, -32601 for an unknown method and -32602 for bad parameters. The
  // last case is a second initialize, which is refused as an invalid request.
  const Case cases[] = {
      {"{not json", -32700},
      {"[1, 2]", -32600},
      {R"({"jsonrpc":"2.0","id":{"no":1},"method":"shutdown"})", -32600},
      {R"({"jsonrpc":"2.0","id":11})", -32600},
      {R"({"jsonrpc":"2.0","id":12,"method":"no/such/method"})", -32601},
      {R"({"jsonrpc":"2.0","id":13,"method":"textDocument/formatting","params":{"textDocument":{"uri":"file:///nowhere/a.pas"}}})", -32602},
      {R"({"jsonrpc":"2.0","id":14,"method":"textDocument/formatting","params":{"textDocument":7}})", -32602},
      {R"({"jsonrpc":"2.0","id":15,"method":"workspace/executeCommand","params":{"command":"plexor.nothing"}})", -32602},
      {R"({"jsonrpc":"2.0","id":16,"method":"workspace/executeCommand","params":{"command":"plexor.currentSourceFile","arguments":["file:///nowhere/b.pas"]}})", -32602},
      {R"({"jsonrpc":"2.0","id":17,"method":"initialize","params":{}})", -32600},
  };
  for (const Case& c : cases) {
    client->SendRaw(lsp::TMessageReader::Frame(c.body));
    // The match is on the error and not on an id, because a message that cannot be parsed has no
    // id to send back.
    const json reply = client->Expect([](const json& m) { return m.contains("error"); }, "error for " + c.body);
    EXPECT_TRUE(IsError(reply, c.code)) << c.body << " gave " << reply.dump();
  }
  // Notifications that make no sense are ignored; a header without a length is dropped.
  client->Notify("textDocument/didChange", {{"textDocument", {{"uri", Uri("none.pas")}}}});
  client->Notify("textDocument/didOpen", {{"nothing", 1}});
  client->SendRaw("Content-Type: nothing\r\n\r\n");
  client->Notify("$/setTrace", {{"value", "off"}});
  // This answer proves that the server is still in step after the broken header. No document is
  // open and none is named, so the command has nothing to do and returns null.
  const json still = client->Call("workspace/executeCommand", {{"command", "plexor.currentSourceFile"}});
  EXPECT_EQ(still["result"], json(nullptr)) << still.dump();
  ExpectEveryLineStartsKiv(*client);
  Stop(*client);
}

TEST_F(LspServer, InputThatEndsAtOnceIsStillServedToTheEnd) {
  // Everything written, then the input closed, before the menu has been installed.
  auto client = Start();
  // The requests are sent without waiting for answers, so they pile up in the pipe. The server has
  // to work through them in order after its input has ended, and the answers are then awaited in
  // that same order.
  const int init = client->Request("initialize", {{"rootUri", "file://" + workspace}, {"capabilities", json::object()}});
  client->Open(Uri("a.pas"), test::UnitA);
  const int format = client->Request("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}});
  const int down = client->Request("shutdown", nullptr);
  client->Notify("exit", nullptr);
  client->CloseInput();
  EXPECT_EQ(client->ResponseTo(init)["result"]["capabilities"]["documentFormattingProvider"], true);
  EXPECT_EQ(Applied(test::UnitA, client->ResponseTo(format)["result"]), Formatted(test::UnitA));
  EXPECT_EQ(client->ResponseTo(down)["result"], json(nullptr));
  EXPECT_EQ(client->Wait(), 0);
}

TEST_F(LspServer, OffersTheMenuEntriesAsCommandsAndFormatting) {
  auto client = Start();
  // Initialize returns the whole reply, and the capabilities are in its result. This is where an
  // editor learns what it may ask for.
  const json caps = client->Initialize(workspace)["result"]["capabilities"];
  EXPECT_EQ(caps["documentFormattingProvider"], true);
  EXPECT_EQ(caps["documentRangeFormattingProvider"], true);
  // 1 is the protocol's value for sending the whole text at each change.
  EXPECT_EQ(caps["textDocumentSync"]["change"], 1);
  EXPECT_EQ(caps["executeCommandProvider"]["commands"],
            json({"plexor.currentSourceFile", "plexor.allFilesInProject", "plexor.allOpenFiles", "plexor.settings"}));
  Stop(*client);
}

TEST_F(LspServer, FormattingAnswersTheEditsOfTheBuffer) {
  // The buffer, not the file on disk, is formatted: its text is what the editor sent.
  const std::string path = File("a.pas", test::UnitB);
  // The comment added at the end holds characters of two and three bytes, so byte counts and
  // UTF-16 columns differ on that line. It also leaves the text without a final line break.
  const std::string text = std::string(test::UnitA) + "{ \xC3\xBC\xE2\x82\xAC }";
  auto client = Start();
  client->Initialize(workspace);
  client->Open(Uri("a.pas"), text);
  // The expected text is computed from the settings file alone; the tab options sent along have no
  // part in it.
  const json reply = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}},
                                                             {"options", {{"tabSize", 2}, {"insertSpaces", true}}}});
  ASSERT_FALSE(reply["result"].empty()) << reply.dump();
  // The first line stays: the edits leave the lines that keep their text alone.
  EXPECT_GT(reply["result"][0]["range"]["start"]["line"].get<int>(), 0) << reply.dump();
  EXPECT_EQ(Applied(text, reply["result"]), Formatted(text));
  // The disk still holds UnitB: the answer consists of edits for the editor to apply, and the
  // server writes nothing itself.
  EXPECT_EQ(test::ReadFile(path), test::UnitB);
  EXPECT_NE(std::find(client->Log.begin(), client->Log.end(), "Kiv: Formatted unit " + path), client->Log.end());
  // The client stops reading at the answer, so this line must have been sent before it.
  EXPECT_EQ(client->Log.back(), "Kiv: Finished processing 1 files");

  // Formatted text formats to itself: no edit at all.
  client->Notify("textDocument/didChange", {{"textDocument", {{"uri", Uri("a.pas")}, {"version", 2}}},
                                            {"contentChanges", {{{"text", Formatted(text)}}}}});
  // Nothing to change gives an empty list, not null and not an error.
  EXPECT_EQ(client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}})["result"], json::array());

  // A file the user cannot write is reported and left alone.
  const std::string readOnly = File("ro.pas", test::UnitA);
  ::chmod(readOnly.c_str(), 0444);
  client->Open(Uri("ro.pas"), test::UnitA);
  // The mode of the file on disk counts even though the editor holds the text. The answer has no
  // edits, and the reason goes to the log.
  EXPECT_EQ(client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("ro.pas")}}}})["result"], json::array());
  EXPECT_NE(std::find(client->Log.begin(), client->Log.end(), "Kiv: Unit is read only. Cannot format " + readOnly),
            client->Log.end());
  ExpectEveryLineStartsKiv(*client);
  Stop(*client);
}

// A formatted unit of several routines, and the same with one line spoiled in each routine.
struct TRoutines {
  // Spoiling a line keeps its line break, so both texts have the same number of lines and a number
  // in spoiledLines, counted from 0, fits either of them.
  std::string formatted, spoiled;
  std::vector<int> spoiledLines;
};

// The source goes through the given formatter before it is spoiled, so that the spoiled lines are
// the only difference from what formatting will give.
TRoutines Routines(const std::function<std::string(const std::string&)>& format) {
  std::string source = "unit r;\ninterface\nimplementation\n";
  for (int i = 0; i < 4; ++i)
    source += "procedure p" + std::to_string(i) + ";\nvar\n  x: integer;\nbegin\n  x := " + std::to_string(i) +
              ";\nend;\n\n";
  source += "end.\n";
  TRoutines r;
  r.formatted = format(source);
  // Spoil each "x := i;" line: the formatter puts the spaces back.
  std::size_t at = 0;
  int line = 0;
  std::string spoiled;
  std::size_t start = 0;
  while ((at = r.formatted.find('\n', start)) != std::string::npos) {
    std::string text = r.formatted.substr(start, at + 1 - start);
    if (text.find(" := ") != std::string::npos) {
      // "  x := 2;" loses the four characters " := " and becomes "  x2;". The operator is then put
      // in after the first character that is not a blank, which gives "  x:=2;".
      text.erase(text.find(" := "), 4).insert(text.find_first_not_of(' ') + 1, ":=");
      r.spoiledLines.push_back(line);
    }
    spoiled += text;
    start = at + 1;
    ++line;
  }
  // Whatever follows the last line break is added unchanged, so no text is lost if the last line
  // has none.
  r.spoiled = spoiled + r.formatted.substr(start);
  return r;
}

TEST_F(LspServer, AOneLineChangeIsOneEditOfThatLine) {
  const TRoutines r = Routines([this](const std::string& t) { return Formatted(t); });
  ASSERT_EQ(r.spoiledLines.size(), 4u) << r.formatted;
  // The tests below need a text that formatting leaves alone. Otherwise edits would turn up on
  // lines that were not spoiled.
  ASSERT_EQ(Formatted(r.formatted), r.formatted);
  auto client = Start();
  client->Initialize(workspace);
  // Only the third routine's line differs from the formatted text.
  std::string text = r.formatted;
  {
    std::vector<std::string> lines;
    std::size_t start = 0, at;
    while ((at = r.spoiled.find('\n', start)) != std::string::npos) {
      lines.push_back(r.spoiled.substr(start, at + 1 - start));
      start = at + 1;
    }
    // The slice runs from the start of the line to the start of the next and so includes the
    // break, just as the pieces collected above do.
    std::size_t offset = lsp::ByteOffset(text, {r.spoiledLines[2], 0});
    std::size_t end = lsp::ByteOffset(text, {r.spoiledLines[2] + 1, 0});
    text.replace(offset, end - offset, lines[r.spoiledLines[2]]);
  }
  client->Open(Uri("r.pas"), text);
  const json edits = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("r.pas")}}}})["result"];
  ASSERT_EQ(edits.size(), 1u) << edits.dump();
  const int line = r.spoiledLines[2];
  // The edit covers the whole line with its break: from column 0 to column 0 of the next line. The
  // new text therefore ends in a break too.
  EXPECT_EQ(edits[0]["range"], json({{"start", {{"line", line}, {"character", 0}}},
                                     {"end", {{"line", line + 1}, {"character", 0}}}}));
  EXPECT_EQ(edits[0]["newText"], "  x := 2;\n");
  EXPECT_EQ(Applied(text, edits), r.formatted);
  Stop(*client);
}

TEST_F(LspServer, RangeFormattingReturnsOnlyTheEditsInsideTheRange) {
  const TRoutines r = Routines([this](const std::string& t) { return Formatted(t); });
  ASSERT_EQ(r.spoiledLines.size(), 4u) << r.formatted;
  auto client = Start();
  client->Initialize(workspace);
  client->Open(Uri("r.pas"), r.spoiled);
  // The end of the range has its own column because an end at column 0 must be told apart from one
  // further along the same line.
  const auto range = [&](int first, int endLine, int endCharacter) {
    return client->Call("textDocument/rangeFormatting",
                        {{"textDocument", {{"uri", Uri("r.pas")}}},
                         {"range", {{"start", {{"line", first}, {"character", 0}}},
                                    {"end", {{"line", endLine}, {"character", endCharacter}}}}},
                         {"options", {{"tabSize", 2}, {"insertSpaces", true}}}});
  };
  // From the second spoiled line to the end of the third: those two lines, nothing else.
  const int second = r.spoiledLines[1], third = r.spoiledLines[2];
  // The spoiled line "  x:=2;" has 7 characters, so column 12 lies past its end and the range
  // takes in all of it.
  const json edits = range(second, third, 12)["result"];
  ASSERT_EQ(edits.size(), 2u) << edits.dump();
  for (const json& e : edits) {
    const int line = e["range"]["start"]["line"];
    EXPECT_TRUE(line == second || line == third) << e.dump();
    EXPECT_EQ(e["range"]["end"]["line"], line + 1) << e.dump();
  }
  // The expected text is built without the server: the two spoiled lines are swapped for the lines
  // with the same numbers in the formatted text, while the first and fourth routine stay spoiled.
  // Offsets are looked up again for each swap.
  std::string expected = r.spoiled;
  for (int line : {third, second}) {
    const std::size_t from = lsp::ByteOffset(expected, {line, 0}), to = lsp::ByteOffset(expected, {line + 1, 0});
    expected.replace(from, to - from, lsp::ByteOffset(r.formatted, {line + 1, 0}) - lsp::ByteOffset(r.formatted, {line, 0}) > 0
                                          ? r.formatted.substr(lsp::ByteOffset(r.formatted, {line, 0}),
                                                               lsp::ByteOffset(r.formatted, {line + 1, 0}) -
                                                                   lsp::ByteOffset(r.formatted, {line, 0}))
                                          : std::string());
  }
  EXPECT_EQ(Applied(r.spoiled, edits), expected);
  // A range that ends at the start of a line leaves that line out; one without a change gives none.
  EXPECT_EQ(range(second, third, 0)["result"].size(), 1u);
  EXPECT_EQ(range(0, 1, 0)["result"], json::array());
  // Here the request has no range at all. That is an error in the parameters and is not taken to
  // mean the whole document.
  EXPECT_TRUE(IsError(client->Call("textDocument/rangeFormatting", {{"textDocument", {{"uri", Uri("r.pas")}}}}),
                      lsp::TLspServer::InvalidParams));
  Stop(*client);
}

TEST_F(LspServer, AUnitThatCannotBeConvertedIsAnError) {
  std::string big = "unit big;\ninterface\nimplementation\nconst\n";
  // The number of lines follows from the limit, counting three tokens to a line and adding ten
  // lines to spare, so the unit stays too big if the limit is changed.
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) big += "a;\n";
  const std::string path = File("big.pas", big);
  // The file on disk is empty while the buffer opened later holds a unit, so the edits expected
  // for it can come only from the buffer.
  File("w.pas", "");
  auto client = Start();
  client->Initialize(workspace);
  client->Open(Uri("big.pas"), big);
  const json reply = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("big.pas")}}}});
  // A failed conversion is reported under RequestFailed, apart from InvalidParams: the request
  // itself was in order. The dump is cut to 300 characters to keep a failure readable.
  ASSERT_TRUE(IsError(reply, lsp::TLspServer::RequestFailed)) << reply.dump().substr(0, 300);
  const std::string message = reply["error"]["message"];
  EXPECT_EQ(message.rfind("Could not convert the unit: Too many tokens", 0), 0u) << message;
  EXPECT_NE(message.find("big.pas"), std::string::npos) << message;
  // The failed unit must not be reported as formatted in the log.
  for (const std::string& line : client->Log) EXPECT_EQ(line.find("Formatted unit"), std::string::npos) << line;

  // The command over all open files shows the failure, and formats the rest; warnings name
  // the buffer's file.
  client->Open(Uri("w.pas"), "unit w;\ninterface\nimplementation\nprocedure p;\nbegin\nend;\nend.\n");
  // Request is used and not Call, because the server sends a request of its own meanwhile. Call
  // would read past it, and the test could not answer it.
  const int id = client->Request("workspace/executeCommand", {{"command", "plexor.allOpenFiles"}});
  const json apply = client->ServerRequest("workspace/applyEdit");
  // The failed unit has no entry in the edit, and its failure does not keep the other unit from
  // being formatted.
  ASSERT_EQ(apply["params"]["edit"]["documentChanges"].size(), 1u) << apply.dump();
  EXPECT_EQ(apply["params"]["edit"]["documentChanges"][0]["textDocument"]["uri"], Uri("w.pas"));
  client->Answer(apply, {{"applied", true}});
  const json shown = client->Expect([](const json& m) { return m.value("method", "") == "window/showMessage"; },
                                    "the failure shown");
  // 1 is the protocol's message type for an error.
  EXPECT_EQ(shown["params"]["type"], 1);
  EXPECT_NE(shown["params"]["message"].get<std::string>().find("big.pas"), std::string::npos) << shown.dump();
  client->ResponseTo(id);
  const std::string formattedW = "Kiv: Formatted unit " + dir.Path("ws/w.pas");
  EXPECT_NE(std::find(client->Log.begin(), client->Log.end(), formattedW), client->Log.end());
  bool warned = false;
  for (const std::string& line : client->Log) {
    // The wording shown to the user must not speak of an IDE, since the server works for any
    // editor.
    EXPECT_EQ(line.find("IDE"), std::string::npos) << line;
    if (line.rfind("Kiv: w.pas line ", 0) == 0 && line.find("Empty begin..end block") != std::string::npos)
      warned = true;
  }
  EXPECT_TRUE(warned);
  Stop(*client);
}

// A document on disk below a project settings file is formatted with it, as plexor --check
// would judge it; other documents with the user's settings. The file is read again once it
// changes, and never written.
TEST_F(LspServer, TheNearestProjectSettingsFileGovernsADocument) {
  const std::string header = "Windows Registry Editor Version 5.00\r\n\r\n";
  // This one setting is enough to make the result differ from that of the user's settings, which
  // the assertion further down makes sure of.
  const std::string upper = header + "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\r\n"
                                     "\"ReservedWords\"=\"0\"\r\n";
  const std::string project = File("proj/.plexor.reg", upper);
  // The .git folder makes proj/repo a repository, so the search from a file in it ends there and
  // does not climb on to proj/.plexor.reg.
  File("proj/repo/.git/HEAD", "ref: refs/heads/main\n");
  auto client = Start();
  client->Initialize(workspace);
  const auto format = [&](const std::string& uri) {
    client->Open(uri, test::UnitA);
    return client->Call("textDocument/formatting", {{"textDocument", {{"uri", uri}}}});
  };
  // The expected text comes from the project file alone, without the user's settings file: the
  // nearest project file takes the place of the user's settings and is not laid over them.
  const auto withProject = [&] {
    TSettings settings(project);
    settings.WriteOnDestroy = false;
    return test::Format(test::UnitA, settings).value();
  };
  // If both settings gave the same text, the cases below would pass whichever file the server
  // used.
  ASSERT_NE(withProject(), Formatted(test::UnitA));
  const struct {
    std::string uri;
    bool project;
  } cases[] = {
      {Uri("proj/sub/a.pas"), true},
      {Uri("proj/a.pas"), true},
      {Uri("b.pas"), false},
      {Uri("proj/repo/c.pas"), false},  // a repository of its own ends the search
      {"untitled:Untitled-1", false},
  };
  for (const auto& c : cases) {
    const json reply = format(c.uri);
    EXPECT_EQ(Applied(test::UnitA, reply["result"]), c.project ? withProject() : Formatted(test::UnitA)) << c.uri;
  }

  // Changed on disk, with a value that does not fit: read again, the value named once.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  File("proj/.plexor.reg", upper + "\r\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\r\n"
                                   "\"MaxLineLength\"=\"abc\"\r\n");
  // Two requests but one message: the complaint belongs to reading the changed file, not to each
  // use of its settings.
  for (int i = 0; i < 2; ++i) format(Uri("proj/a.pas"));
  int shown = 0;
  for (const json& m : client->All)
    if (m.value("method", "") == "window/showMessage" &&
        m["params"]["message"].get<std::string>().find(project) != std::string::npos &&
        m["params"]["message"].get<std::string>().find("MaxLineLength") != std::string::npos)
      ++shown;
  EXPECT_EQ(shown, 1);

  // A project file that cannot be read fails the request by name; the buffer keeps its text.
  const std::string garbled = header + "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Spaces]\r\n"
                                       "\"SpacesPerTab\"=dword:00000003\r\n";
  File("proj/.plexor.reg", garbled);
  // The earlier settings are not used in place of the file that cannot be read. The request fails,
  // and the message holds the path so that the user can find the file.
  const json failed = format(Uri("proj/a.pas"));
  ASSERT_TRUE(IsError(failed, lsp::TLspServer::RequestFailed)) << failed.dump();
  EXPECT_NE(failed["error"]["message"].get<std::string>().find(project), std::string::npos) << failed.dump();
  Stop(*client);
  // Checked after the server has ended, so a write at shutdown would be noticed as well.
  EXPECT_EQ(test::ReadFile(project), garbled);
}

// A buffer with binary bytes outside comments and strings would lose them: the request
// fails by name and the buffer keeps its text; such bytes inside a comment are text.
TEST_F(LspServer, ABufferThatIsNotPascalTextIsRefused) {
  auto client = Start();
  client->Initialize(workspace);
  // The length is given because the text holds a zero byte, at which a string made from the bare
  // literal would end. The lines take 8, 10 and 15 bytes and the last one 18, which makes 51.
  const std::string binary = std::string("unit n;\ninterface\nimplementation\nbegin x:=1;\0 end.\n", 51);
  client->Open(Uri("n.pas"), binary);
  const json reply = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("n.pas")}}}});
  ASSERT_TRUE(IsError(reply, lsp::TLspServer::RequestFailed)) << reply.dump();
  EXPECT_EQ(reply["error"]["message"].get<std::string>(),
            "Could not convert the unit: The text of " + dir.Path("ws/n.pas") +
                " holds binary content (byte 0 on line 4, outside comments and strings): left as it is");
  // A control byte inside braces is part of a comment, so the same kind of content is let through
  // and the unit is formatted as usual.
  const std::string commented = std::string("unit c;\ninterface\nimplementation\n{ \x01 }\nend.\n");
  client->Open(Uri("c.pas"), commented);
  const json ok = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("c.pas")}}}});
  EXPECT_EQ(Applied(commented, ok["result"]), Formatted(commented)) << ok.dump();
  Stop(*client);
}

// The errors of one request are not those of the next: a command that formats nothing
// shows none.
TEST_F(LspServer, ACommandAfterAFailedUnitShowsNoOldErrors) {
  std::string big = "unit big;\ninterface\nimplementation\nconst\n";
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) big += "a;\n";
  File("big.pas", big);
  // The settings program does not exist, so the second command has an error of its own to report.
  // That gives the test a message in which the old error could turn up.
  auto client = Start({"--settings-program", dir.Path("no-such-program")});
  client->Initialize(workspace);
  client->Open(Uri("big.pas"), big);
  ASSERT_TRUE(IsError(client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("big.pas")}}}}),
                      lsp::TLspServer::RequestFailed));
  EXPECT_EQ(client->Call("workspace/executeCommand", {{"command", "plexor.settings"}})["result"], json(nullptr));
  // The failure of the first request went out as its answer. It must not be shown a second time by
  // a command that has nothing to do with the unit.
  for (const json& m : client->All)
    if (m.value("method", "") == "window/showMessage") {
      EXPECT_EQ(m["params"]["message"].get<std::string>().find("Could not convert"), std::string::npos) << m.dump();
    }
  Stop(*client);
}

TEST_F(LspServer, AppliesPieceChangesToItsCopy) {
  auto client = Start();
  client->Initialize(workspace);
  client->Open(Uri("a.pas"), "unit a;\ninterface\nimplementation\nend.\n");
  // Replace "a" on the first line by "\xC3\xBC" and drop "interface\n".
  client->Notify("textDocument/didChange",
                 {{"textDocument", {{"uri", Uri("a.pas")}, {"version", 2}}},
                  {"contentChanges",
                   {{{"range", {{"start", {{"line", 0}, {"character", 5}}}, {"end", {{"line", 0}, {"character", 6}}}}},
                     {"text", "\xC3\xBC"}},
                    {{"range", {{"start", {{"line", 1}, {"character", 0}}}, {"end", {{"line", 2}, {"character", 0}}}}},
                     {"text", ""}}}}});
  const std::string expected = "unit \xC3\xBC;\nimplementation\nend.\n";
  const json reply = client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}});
  const std::string formatted = Formatted(expected);
  // If the server's copy differed from the editor's, the ranges would point at the wrong places
  // and the applied text would not match.
  EXPECT_EQ(Applied(expected, reply["result"]), formatted);
  Stop(*client);
}

TEST_F(LspServer, OpenFilesAndCurrentFileCommandsEditThroughTheClient) {
  File("ro.pas", test::UnitA);
  ::chmod(dir.Path("ws/ro.pas").c_str(), 0444);
  auto client = Start();
  client->Initialize(workspace);
  // The versions 3 and 5 are chosen to differ from the default of 1, so the check below shows that
  // they are passed on from the editor.
  client->Open(Uri("a.pas"), test::UnitA, 3);
  client->Open(Uri("notes.txt"), test::UnitA);
  client->Open(Uri("b.pas"), test::UnitB, 5);
  client->Open(Uri("ro.pas"), test::UnitA);
  const int id = client->Request("workspace/executeCommand", {{"command", "plexor.allOpenFiles"}});
  const json apply = client->ServerRequest("workspace/applyEdit");
  const json changes = apply["params"]["edit"]["documentChanges"];
  // Four buffers are open but two are changed: notes.txt holds Pascal text yet is no source file
  // by its name, and ro.pas cannot be written. The others come in the order they were opened.
  ASSERT_EQ(changes.size(), 2u) << apply.dump();
  // The version tells the editor which state of the buffer the edits were made for, so that it can
  // refuse them if the user has typed since.
  EXPECT_EQ(changes[0]["textDocument"], json({{"uri", Uri("a.pas")}, {"version", 3}}));
  EXPECT_EQ(Applied(test::UnitA, changes[0]["edits"]), Formatted(test::UnitA));
  EXPECT_EQ(changes[1]["textDocument"], json({{"uri", Uri("b.pas")}, {"version", 5}}));
  EXPECT_EQ(Applied(test::UnitB, changes[1]["edits"]), Formatted(test::UnitB));
  client->Answer(apply, {{"applied", true}});
  EXPECT_EQ(client->ResponseTo(id)["result"], json(nullptr));
  EXPECT_EQ(client->Log.back(), "Kiv: Finished processing 2 files");

  // The current file is the one the command names.
  const int current = client->Request("workspace/executeCommand",
                                      {{"command", "plexor.currentSourceFile"}, {"arguments", {{{"uri", Uri("b.pas")}}}}});
  // Three other buffers are open as well, so a single change for b.pas shows that the argument
  // picks the file.
  const json one = client->ServerRequest("workspace/applyEdit");
  ASSERT_EQ(one["params"]["edit"]["documentChanges"].size(), 1u);
  EXPECT_EQ(one["params"]["edit"]["documentChanges"][0]["textDocument"]["uri"], Uri("b.pas"));
  client->Send({{"jsonrpc", "2.0"}, {"id", one["id"]}, {"result", {{"applied", false}, {"failureReason", "busy"}}}});
  client->ResponseTo(current);
  // The refusal is reported once the answer is read, before the next command's messages.
  client->Call("workspace/executeCommand", {{"command", "plexor.allFilesInProject"}});
  EXPECT_NE(std::find(client->Log.begin(), client->Log.end(), "Kiv: The editor did not apply the changes: busy"),
            client->Log.end());
  ExpectEveryLineStartsKiv(*client);
  Stop(*client);
}

TEST_F(LspServer, WithoutApplyEditTheCommandsLeaveBuffersAlone) {
  auto client = Start();
  // An empty object is not null, so Initialize leaves out its default capabilities and the server
  // learns of no support for applyEdit.
  client->Initialize(workspace, json::object());
  client->Open(Uri("a.pas"), test::UnitA);
  const int id = client->Request("workspace/executeCommand", {{"command", "plexor.allOpenFiles"}});
  client->ResponseTo(id);
  // ResponseTo has put everything up to the answer into All, so a request sent before the answer
  // would be found here.
  for (const json& m : client->All) EXPECT_NE(m.value("method", ""), "workspace/applyEdit");
  // Buffers that cannot be edited through the client are treated like read-only files, with the
  // same message in the log.
  EXPECT_NE(std::find(client->Log.begin(), client->Log.end(),
                      "Kiv: Unit is read only. Cannot format " + dir.Path("ws/a.pas")),
            client->Log.end());
  Stop(*client);
}

TEST_F(LspServer, ProjectCommandFindsTheProjectAndAsksFirst) {
  struct Case {
    std::string name;
    std::vector<std::pair<std::string, std::string>> files;
    bool asked;
    std::string answer;
    std::vector<std::string> formatted;  // files changed on disk
  };
  // The group lists P1.exe first and its rule leads to sub\P1.dpr, so P1 is the active project and
  // P2 must stay untouched.
  const std::string group = "PROJECTS = P1.exe P2.exe\r\n\r\nP1.exe: sub\\P1.dpr\r\n  $(DCC)\r\n\r\nP2.exe: P2.dpr\r\n  $(DCC)\r\n";
  // The names start from the folder of the project file: with P1.dpr in sub, A is the a.pas one
  // level up and B is sub/b.pas. Gone names a file that is not there.
  const std::string p1 = "program P1;\r\nuses\r\n  A in '..\\a.pas',\r\n  B in 'b.pas',\r\n  Gone in 'gone.pas';\r\nbegin\r\nend.\r\n";
  const std::string p2 = "program P2;\r\nuses\r\n  C in 'c.pas';\r\nbegin\r\nend.\r\n";
  const Case cases[] = {
      {"group", {{"g.bpg", group}, {"sub/P1.dpr", p1}, {"P2.dpr", p2}}, true, "Yes", {"a.pas", "sub/b.pas"}},
      {"single", {{"P2.dpr", p2}}, true, "Yes", {"c.pas"}},
      {"declined", {{"P2.dpr", p2}}, true, "No", {}},
      {"two projects", {{"P1.dpr", p1}, {"P2.dpr", p2}}, false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The workspace is rebuilt for each case, because the formatted units of one case stay changed
    // on disk and leftover projects would alter which one is found.
    std::filesystem::remove_all(workspace);
    for (const auto& [name, text] : c.files) File(name, text);
    // sub/a.pas is there to catch a wrong path: it would be formatted if the "..\" in P1 were
    // dropped.
    const std::vector<std::string> units{"a.pas", "sub/b.pas", "c.pas", "sub/a.pas"};
    for (const std::string& u : units) File(u, test::UnitA);
    auto client = Start();
    client->Initialize(workspace);
    const int id = client->Request("workspace/executeCommand", {{"command", "plexor.allFilesInProject"}});
    if (c.asked) {
      const json ask = client->ServerRequest("window/showMessageRequest");
      const std::string project = c.name == "group" ? dir.Path("ws/sub/P1.dpr") : dir.Path("ws/P2.dpr");
      // The question counts the files the project names, so gone.pas is included and the group
      // case asks about 3, although 2 are formatted in the end.
      const int count = c.name == "group" ? 3 : 1;
      EXPECT_EQ(ask["params"]["message"], "Vesk Plexor of " + project + "\r\nAre you sure that you want to format all " +
                                              std::to_string(count) + " files in the project.");
      EXPECT_EQ(ask["params"]["actions"], json({{{"title", "Yes"}}, {{"title", "No"}}}));
      // The answer is the title of the chosen action, which is how the protocol returns a choice.
      client->Answer(ask, {{"title", c.answer}});
    }
    EXPECT_EQ(client->ResponseTo(id)["result"], json(nullptr));
    // Two projects without a group leave the choice open, so the server neither asks nor formats
    // anything.
    if (!c.asked) {
      for (const json& m : client->All) EXPECT_NE(m.value("method", ""), "window/showMessageRequest");
    }
    for (const std::string& u : units) {
      const bool changed = std::find(c.formatted.begin(), c.formatted.end(), u) != c.formatted.end();
      // No document is open here, so the command writes the files on disk. Units outside the
      // chosen project must keep every byte.
      EXPECT_EQ(test::ReadFile(dir.Path("ws/" + u)), changed ? Formatted(test::UnitA) : test::UnitA) << u;
    }
    if (c.formatted.empty()) {
      // A declined question and an undecided project leave no trace in the log, not even a closing
      // line about 0 files.
      EXPECT_TRUE(client->Log.empty()) << client->Log.front();
    } else {
      EXPECT_EQ(client->Log.back(), "Kiv: Finished processing " + std::to_string(c.formatted.size()) + " files");
    }
    ExpectEveryLineStartsKiv(*client);
    Stop(*client);
  }
}

TEST_F(LspServer, SettingsDialogIsAProgramAndItsSettingsAreReloaded) {
  // This is the normal settings text with one value added, so a change in the result can be put
  // down to that value.
  const std::string upper = test::SettingsText(dir.Path("log"),
                                               "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\r\n"
                                               "\"ReservedWords\"=\"0\"\r\n\r\n");
  dir.Write("upper.reg", upper);
  // The dialog: notes its arguments, talks on its standard output (which must not reach
  // the protocol), and stores new settings.
  const std::string program = dir.Write("dialog.sh",
                                        "#!/bin/sh\n"
                                        "echo \"$@\" > '" + dir.Path("args") + "'\n"
                                        "echo 'Content-Length: 3'; echo; echo 'junk'\n"
                                        "cp '" + dir.Path("upper.reg") + "' \"$XDG_CONFIG_HOME/VeskPlexor/settings.reg\"\n");
  ::chmod(program.c_str(), 0755);
  auto client = Start({"--settings-program", program});
  client->Initialize(workspace);
  client->Open(Uri("a.pas"), test::UnitA);
  // Every call formats the same unchanged buffer, so a different result means that the server
  // works with other settings.
  const auto format = [&] {
    return Applied(test::UnitA,
                   client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}})["result"]);
  };
  const std::string before = Formatted(test::UnitA);
  EXPECT_EQ(format(), before);
  // The command answers null whatever the dialog does later. The new settings are therefore not
  // expected yet at this point.
  EXPECT_EQ(client->Call("workspace/executeCommand", {{"command", "plexor.settings"}})["result"], json(nullptr));
  // The settings change once the server has seen the dialog end.
  std::string expected;
  {
    TSettings changed(dir.Path("upper.reg"));
    changed.WriteOnDestroy = false;
    expected = test::Format(test::UnitA, changed).value_or("");
  }
  // The loop below waits for a change, which it could not recognise if both settings gave the same
  // text.
  ASSERT_NE(expected, before);
  std::string text = format();
  // The server is asked again up to 1500 times with 20 ms between, about 30 seconds at the least,
  // so a slow machine does not fail the test and a quick one does not wait.
  for (int i = 0; i < 1500 && text != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    text = format();
  }
  EXPECT_EQ(text, expected);
  // The script wrote down its arguments, and this shows that it was called with the one switch and
  // nothing else.
  EXPECT_EQ(test::ReadFile(dir.Path("args")), "--settings-dialog\n");
  Stop(*client);
}

// Values the settings file holds that do not fit their keys are shown as a message when the
// server reads the file, and again when the settings dialog leaves such a value.
TEST_F(LspServer, SettingsValuesThatDoNotFitAreShown) {
  // The value "abc" stands under a key that takes a number, which makes it one that does not fit.
  // Different keys for the two files let the messages be told apart.
  const auto withBad = [&](const char* key) {
    return test::SettingsText(dir.Path("log"), std::string("[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\r\n\"") +
                                                   key + "\"=\"abc\"\r\n\r\n");
  };
  // This replaces the settings from SetUp before the server starts, so the bad value is there at
  // the first reading.
  dir.Write("config/VeskPlexor/settings.reg", withBad("MaxLineLength"));
  dir.Write("next.reg", withBad("NumReturnsAfterFinalEnd"));
  const std::string program = dir.Write("dialog.sh", "#!/bin/sh\ncp '" + dir.Path("next.reg") +
                                                         "' \"$XDG_CONFIG_HOME/VeskPlexor/settings.reg\"\n");
  ::chmod(program.c_str(), 0755);
  auto client = Start({"--settings-program", program});
  client->Initialize(workspace);
  client->Open(Uri("a.pas"), test::UnitA);
  // A message counts if it names both the key and the settings file, so the user is told what is
  // wrong and where.
  const auto shown = [&](const std::string& part) {
    int count = 0;
    for (const json& m : client->All)
      if (m.value("method", "") == "window/showMessage" &&
          m["params"]["message"].get<std::string>().find(part) != std::string::npos &&
          m["params"]["message"].get<std::string>().find(settingsFile) != std::string::npos)
        ++count;
    return count;
  };
  const auto format = [&] { client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}}); };
  format();
  format();
  // Two requests have been answered by now and the message came once: using settings already read
  // does not repeat it.
  EXPECT_EQ(shown("MaxLineLength"), 1);
  client->Call("workspace/executeCommand", {{"command", "plexor.settings"}});
  // The client reads messages only while it waits for an answer, so each round sends a request;
  // sleeping alone would not bring the message into All.
  for (int i = 0; i < 1500 && shown("NumReturnsAfterFinalEnd") == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    format();
  }
  // The new complaint appears once as well, however many requests the loop has sent.
  EXPECT_EQ(shown("NumReturnsAfterFinalEnd"), 1);
  Stop(*client);
}

TEST_F(LspServer, BadArgumentsAreBadUsage) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--settings-program"},
                                               std::vector<std::string>{"--bogus"}}) {
    auto client = Start(args);
    // Nothing is sent to the server: it must give up on its arguments alone. Status 2 keeps this
    // apart from the 1 of a lost connection.
    EXPECT_EQ(client->Wait(), 2) << args[0];
  }
}

TEST_F(LspServer, AMissingSettingsProgramIsReported) {
  auto client = Start({"--settings-program", dir.Path("no-such-program")});
  client->Initialize(workspace);
  client->Call("workspace/executeCommand", {{"command", "plexor.settings"}});
  bool shown = false;
  // Each message shown overwrites the result, so the last one has to be the report about the
  // settings dialog.
  for (const json& m : client->All)
    if (m.value("method", "") == "window/showMessage")
      shown = m["params"]["message"].get<std::string>().rfind("Could not show the settings dialog: ", 0) == 0;
  EXPECT_TRUE(shown);
  Stop(*client);
}

TEST_F(LspServer, SettingsAreStoredAtShutdownAndADisconnectTouchesNothing) {
  // The text is kept to compare with later, since the check is whether the file was rewritten at
  // all.
  const std::string original = test::ReadFile(settingsFile);
  const std::string unit = File("a.pas", test::UnitA);
  {
    auto client = Start();
    client->Initialize(workspace);
    client->Open(Uri("a.pas"), test::UnitA);
    client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}});
    // Gone in the middle of a message.
    client->SendRaw("Content-Length: 100\r\n\r\n{\"jsonrpc\":");
    // The header promises 100 bytes, and Wait closes the input after a few of them. An end without
    // shutdown and exit gives status 1, and the settings must not be stored then.
    EXPECT_EQ(client->Wait(), 1);
  }
  EXPECT_EQ(test::ReadFile(settingsFile), original);
  EXPECT_EQ(test::ReadFile(unit), test::UnitA);
  {
    auto client = Start();
    client->Initialize(workspace);
    client->Open(Uri("a.pas"), test::UnitA);
    client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}});
    // Formatting alone does not store the settings; the file is still the original right before
    // shutdown.
    EXPECT_EQ(test::ReadFile(settingsFile), original);
    EXPECT_EQ(client->Call("shutdown", nullptr)["result"], json(nullptr));
    // After shutdown the server still answers, but it refuses further work as an invalid request
    // until exit arrives.
    EXPECT_TRUE(IsError(client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}}), -32600));
    client->Notify("exit", nullptr);
    EXPECT_EQ(client->Wait(), 0);
  }
  const std::string stored = test::ReadFile(settingsFile);
  EXPECT_NE(stored, original);
  // The original text has no Returns section, so finding one shows that the server wrote out its
  // settings in full and not just what it had read.
  EXPECT_NE(stored.find("VeskPlexor\\Returns]"), std::string::npos);
  EXPECT_EQ(test::ReadFile(unit), test::UnitA);

  // Another program (the desktop's window) stores the settings while the editor runs: the
  // server, which has no changes of its own, leaves them as they are.
  {
    auto client = Start();
    client->Initialize(workspace);
    client->Open(Uri("a.pas"), test::UnitA);
    client->Call("textDocument/formatting", {{"textDocument", {{"uri", Uri("a.pas")}}}});
    // The file is replaced after the server has served a request under the old contents, so at
    // shutdown it finds a file other than the one it started from.
    const std::string elsewhere = test::SettingsText(
        dir.Path("log"), "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\r\n\"MaxLineLength\"=\"123\"\r\n\r\n");
    dir.Write("config/VeskPlexor/settings.reg", elsewhere);
    Stop(*client);
    EXPECT_EQ(test::ReadFile(settingsFile), elsewhere);
    // Wait queues what it reads without parsing it, so for this line to be in Log it must have
    // been sent before the answer to shutdown.
    EXPECT_NE(std::find(client->Log.begin(), client->Log.end(),
                        "Kiv: The settings file " + settingsFile + " changed while the editor ran; it is left as it is"),
              client->Log.end());
  }
}

}  // namespace
}  // namespace plexor
