/*
 * Checks the parts the language server is built from by calling them directly, without starting a
 * server: message framing, line diffs, text positions, file URIs, project and group files, and
 * command names. Most tests walk a table of inputs and expected values. Where two parts are
 * inverse to each other they are checked together, such as a diff applied through byte offsets or
 * a path turned into a URI and back.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "ide/lsp/file_uri.h"
#include "ide/lsp/lsp_server.h"
#include "ide/lsp/message_reader.h"
#include "ide/lsp/project_files.h"
#include "ide/lsp/text_diff.h"
#include "ide/lsp/text_positions.h"

namespace plexor::lsp {
namespace {

// Every frame the reader makes of the input, fed in pieces of the given size.
std::vector<std::string> Frames(const std::string& input, std::size_t piece) {
  TMessageReader reader;
  std::vector<std::string> frames;
  // substr cuts the last piece short at the end of the input, so a piece larger than the input
  // feeds it whole. The reader is emptied after every piece, since one piece may complete several
  // frames or none.
  for (std::size_t i = 0; i < input.size(); i += piece) {
    reader.Feed(std::string_view(input).substr(i, piece));
    while (auto f = reader.Next()) frames.push_back(f->IsError ? "error" : f->Body);
  }
  return frames;
}

TEST(MessageReader, CutsTheStreamAtContentLengths) {
  // The second body has 9 characters but 10 bytes, because its letter takes two bytes in UTF-8. A
  // reader that counted characters would cut the stream in the wrong place.
  const std::string two = TMessageReader::Frame("{\"a\":1}") + TMessageReader::Frame("{\"b\":\"\xC3\xBC\"}");
  struct Case {
    std::string input;
    std::vector<std::string> frames;
  };
  // Each input is fed byte by byte, in sevens and at once. Headers, line breaks and bodies are
  // thus split at different places, and the frames must come out the same.
  const Case cases[] = {
      {two, {"{\"a\":1}", "{\"b\":\"\xC3\xBC\"}"}},
      {"content-length: 2\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n{}", {"{}"}},
      {"Content-Length: 0\r\n\r\n", {""}},
      // No usable length: reported, and the next message still read.
      {"Content-Type: text\r\n\r\n" + TMessageReader::Frame("{}"), {"error", "{}"}},
      {"Content-Length: 12x\r\n\r\n" + TMessageReader::Frame("{}"), {"error", "{}"}},
      // Cut off by the end of input: nothing yet.
      {"Content-Length: 10\r\n\r\n{}", {}},
  };
  for (const Case& c : cases)
    for (std::size_t piece : {std::size_t{1}, std::size_t{7}, c.input.size() + 1})
      EXPECT_EQ(Frames(c.input, piece), c.frames) << c.input << " in pieces of " << piece;
}

TEST(MessageReader, SkipsAnOversizedBodyWithoutHoldingIt) {
  TMessageReader reader;
  // Ten bytes over the limit is enough to be refused. The error comes from the header alone,
  // before a byte of the body has been fed.
  const std::size_t size = TMessageReader::MaxBody + 10;
  reader.Feed("Content-Length: " + std::to_string(size) + "\r\n\r\n");
  auto first = reader.Next();
  ASSERT_TRUE(first && first->IsError);
  const std::string chunk(1 << 20, 'x');
  std::size_t fed = 0;
  // Whole chunks are fed while they fit. The rest, less than one chunk, goes in together with the
  // next frame, so the reader has to stop skipping at the exact last byte of the body.
  while (fed + chunk.size() <= size) {
    reader.Feed(chunk);
    fed += chunk.size();
    EXPECT_FALSE(reader.Next());
  }
  reader.Feed(std::string(size - fed, 'x') + TMessageReader::Frame("{}"));
  auto next = reader.Next();
  ASSERT_TRUE(next);
  EXPECT_FALSE(next->IsError);
  EXPECT_EQ(next->Body, "{}");
}

TEST(LineDiff, TheFewestRunsOfLinesAndTheirPlaces) {
  struct TCase {
    const char* name;
    std::string before, after;
    // first line, end line, new text of each edit
    std::vector<std::tuple<int, int, std::string>> edits;
  };
  const std::vector<TCase> cases = {
      {"same", "a\nb\n", "a\nb\n", {}},
      {"one line", "a\nb\nc\n", "a\nB\nc\n", {{1, 2, "B\n"}}},
      {"two apart", "a\nb\nc\nd\ne\n", "A\nb\nc\nd\nE\n", {{0, 1, "A\n"}, {4, 5, "E\n"}}},
      {"inserted", "a\nc\n", "a\nb\nc\n", {{1, 1, "b\n"}}},
      {"removed", "a\nb\nc\n", "a\nc\n", {{1, 2, ""}}},
      {"joined", "begin\nx;\nend\n", "begin x;\nend\n", {{0, 2, "begin x;\n"}}},
      {"no final break", "a\nb", "a\nB", {{1, 2, "B"}}},
      {"break added at the end", "a\nb", "a\nb\n", {{1, 2, "b\n"}}},
      {"CR LF and CR lines", "a\r\nb\rc\r\n", "a\r\nB\rc\r\n", {{1, 2, "B\r"}}},
      {"from empty", "", "a\n", {{0, 0, "a\n"}}},
      {"to empty", "a\n", "", {{0, 1, ""}}},
      {"repeated lines", "x\nx\nx\n", "x\nx\n", {{2, 3, ""}}},
  };
  for (const TCase& c : cases) {
    const std::vector<lsp::TLineEdit> edits = lsp::LineDiff(c.before, c.after);
    ASSERT_EQ(edits.size(), c.edits.size()) << c.name;
    std::string applied = c.before;
    // The positions of all edits refer to the old text. Going from the last edit to the first
    // keeps the offsets of those still to come valid, because a replacement moves only what lies
    // behind it.
    for (std::size_t i = edits.size(); i-- > 0;) {
      const auto& [first, end, text] = c.edits[i];
      EXPECT_EQ(edits[i].FirstLine, first) << c.name;
      EXPECT_EQ(edits[i].EndLine, end) << c.name;
      EXPECT_EQ(edits[i].NewText, text) << c.name;
      const std::size_t from = lsp::ByteOffset(c.before, edits[i].Start), to = lsp::ByteOffset(c.before, edits[i].End);
      applied.replace(from, to - from, edits[i].NewText);
    }
    EXPECT_EQ(applied, c.after) << c.name;
  }
  // Texts that differ everywhere still give the new text, however many lines change.
  std::string many, other;
  // No line is common to the two texts, which is the costliest input for a diff. Just the result
  // is checked here, not how many edits it takes.
  for (int i = 0; i < 5000; ++i) {
    many += "line " + std::to_string(i) + "\n";
    other += "other " + std::to_string(i) + "\n";
  }
  std::string applied = many;
  const std::vector<lsp::TLineEdit> edits = lsp::LineDiff(many, other);
  for (std::size_t i = edits.size(); i-- > 0;) {
    const std::size_t from = lsp::ByteOffset(many, edits[i].Start), to = lsp::ByteOffset(many, edits[i].End);
    applied.replace(from, to - from, edits[i].NewText);
  }
  EXPECT_EQ(applied, other);
}

TEST(TextPositions, CountLinesAndUtf16Units) {
  struct Case {
    std::string text;
    int line, character;
  };
  const Case cases[] = {
      {"", 0, 0},           {"abc", 0, 3},           {"a\n", 1, 0},        {"a\r\nbc", 1, 2},
      {"a\rb\nc", 2, 1},    {"\xC3\xBC\xE2\x82\xAC", 0, 2},  // two characters of two and three bytes
      {"\xF0\x9F\x98\x80!", 0, 3},                          // a character outside the BMP is two units
  };
  for (const Case& c : cases) {
    // EndPosition and ByteOffset must agree: the position of the end, turned back into an offset,
    // gives the size of the text in bytes.
    const TTextPosition end = EndPosition(c.text);
    EXPECT_EQ(end.Line, c.line) << c.text;
    EXPECT_EQ(end.Character, c.character) << c.text;
    EXPECT_EQ(ByteOffset(c.text, end), c.text.size()) << c.text;
  }
  const std::string text = "ab\r\n\xC3\xBCx\nlast";
  EXPECT_EQ(ByteOffset(text, {0, 1}), 1u);
  EXPECT_EQ(ByteOffset(text, {0, 99}), 2u);
  EXPECT_EQ(ByteOffset(text, {1, 1}), 6u);
  EXPECT_EQ(ByteOffset(text, {2, 0}), 8u);
  EXPECT_EQ(ByteOffset(text, {9, 0}), text.size());
}

TEST(FileUri, LocalFilesOnly) {
  struct Case {
    std::string uri;
    std::optional<std::string> path;
  };
  // A host other than localhost, another scheme and an encoded NUL give no path. The scheme is
  // matched whatever its case.
  const Case cases[] = {
      {"file:///home/u/a.pas", "/home/u/a.pas"},
      {"file:///home/u/my%20unit.pas", "/home/u/my unit.pas"},
      {"file://localhost/tmp/x.pas", "/tmp/x.pas"},
      {"FILE:///tmp/%C3%BC.pas", "/tmp/\xC3\xBC.pas"},
      {"file://server/share/a.pas", std::nullopt},
      {"untitled:Untitled-1", std::nullopt},
      {"file:///tmp/a%00b.pas", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(FileUriToPath(c.uri), c.path) << c.uri;
  // The blank, "#" and "%" have a meaning of their own in a URI, so the path survives the round
  // trip only if they are escaped on the way out and decoded on the way back.
  const std::string odd = "/tmp/a b#%\xC3\xBC.pas";
  EXPECT_EQ(FileUriToPath(PathToFileUri(odd)), odd);
}

TEST(ProjectFiles, ModulesAreTheFilesNamedWithIn) {
  const std::string dpr =
      "program Proj;\r\n"
      "{ uses Fake in 'fake.pas' }\r\n"
      "uses\r\n"
      "  Forms,\r\n"
      "  Unit1 in 'Unit1.pas' {Form1},\r\n"
      "  // Old in 'old.pas',\r\n"
      "  Unit2 IN 'sub\\Unit2.pas' (* comment *),\r\n"
      "  Quote in 'it''s.pas';\r\n"
      "{$R *.res}\r\n"
      "begin\r\n"
      "  s := 'x in ''y.pas''';\r\n"
      "end.\r\n";
  // Forms has no file and is left out, as are the names inside comments and the string after
  // begin. Backslashes become slashes, the doubled quote becomes one, and relative names start
  // from the project's folder.
  EXPECT_EQ(ProjectModuleFiles(dpr, "/w/Proj.dpr"),
            (std::vector<std::string>{"/w/Unit1.pas", "/w/sub/Unit2.pas", "/w/it's.pas"}));
  const std::string dpk = "package Pk;\nrequires vcl50;\ncontains\n  A in '..\\src\\A.pas',\n  B in '/abs/B.pas';\nend.\n";
  // The ".." is folded into the path, so /w/pk and ..\src\A.pas give /w/src/A.pas; an absolute
  // name is kept.
  EXPECT_EQ(ProjectModuleFiles(dpk, "/w/pk/Pk.dpk"), (std::vector<std::string>{"/w/src/A.pas", "/abs/B.pas"}));
  EXPECT_TRUE(ProjectModuleFiles("", "/w/Empty.dpr").empty());
}

TEST(ProjectFiles, GroupsActiveProjectIsItsFirst) {
  struct Case {
    std::string text;
    std::optional<std::string> project;
  };
  const std::string head = "#---\r\nVERSION = BWS.01\r\n!ifndef ROOT\r\nROOT = $(MAKEDIR)\\..\r\n!endif\r\n";
  // The order in PROJECTS decides, not the order of the rules: Second.exe is listed first although
  // its rule comes last. A backslash continues the list on the next line, and a target without a
  // rule is taken as a .dpr of the same name beside the group.
  const Case cases[] = {
      {head + "PROJECTS = Second.exe First.exe\r\ndefault: $(PROJECTS)\r\n\r\nFirst.exe: a\\First.dpr\r\n  $(DCC)\r\n\r\n"
              "Second.exe: b\\Second.dpr\r\n  $(DCC)\r\n",
       "/g/b/Second.dpr"},
      {head + "PROJECTS = Pk.bpl \\\r\n  App.exe\r\nPk.bpl: pk\\Pk.dpk\r\n  $(DCC)\r\n", "/g/pk/Pk.dpk"},
      {head + "PROJECTS = App.exe\r\n", "/g/App.dpr"},
      {head + "PROJECTS =\r\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupActiveProject(c.text, "/g/Group.bpg"), c.project) << c.text;
}

TEST(CommandName, FromTheCaptions) {
  // The "&" that marks a menu shortcut is dropped, and the words are joined with a capital at each
  // one after the first. A doubled "&&" stands for a real ampersand.
  EXPECT_EQ(CommandName("&Current source file"), "plexor.currentSourceFile");
  EXPECT_EQ(CommandName("&All files in project"), "plexor.allFilesInProject");
  EXPECT_EQ(CommandName("All &open files"), "plexor.allOpenFiles");
  EXPECT_EQ(CommandName("&Settings"), "plexor.settings");
  EXPECT_EQ(PlainCaption("Fish && &Chips"), "Fish & Chips");
}

}  // namespace
}  // namespace plexor::lsp
