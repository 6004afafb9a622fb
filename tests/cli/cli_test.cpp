// The plexor command as a user meets it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/convert/code_writer.h"
#include "engine/convert/file_converter.h"
#include "engine/convert/string_converter.h"
#include "engine/convert/temp_tree.h"
#include "work_folder_test.h"
#include "support/format.h"

namespace plexor {
namespace {

using test::TCliEnvironment;
using test::TCliResult;
using test::TTempTree;

using test::kMessy;

// The tests here run the plexor command on text from standard input or on files in a scratch work
// folder, then check the exit status, the two output streams and the files left on disk. WriteWork
// puts an input in place, Run starts the command, and Work gives the path at which a result is
// read back, while tree and env reach places beside that folder, such as the settings store and
// the log. Expected text mostly comes from Formatted, so a test compares the command with the
// formatting engine rather than with a copy kept by hand. A test that runs the command several
// times shares one folder between the runs, so their order matters.
class CliTest : public test::TWorkFolderTest {};

TEST_F(CliTest, StandardInputToStandardOutput) {
  // No argument at all and a lone "-" must both mean standard input, so the same checks run for
  // each.
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"-"}}) {
    const TCliResult r = Run(args, kMessy);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Formatted(kMessy));
    // Standard input counts as one file in the summary. The summary is looked for on standard
    // error because standard output must hold the formatted code and nothing else.
    EXPECT_NE(r.err.find("Finished processing 1 files: 1 formatted, 0 already formatted, 0 skipped, 0 failed\n"),
              std::string::npos)
        << r.err;
  }
  // With -q a run that succeeds leaves standard error completely empty, summary included.
  const TCliResult quiet = Run({"-q"}, kMessy);
  EXPECT_EQ(quiet.err, "");
}

TEST_F(CliTest, BadUsageIsExitStatusTwoWithTheValidChoices) {
  // A valid file stands ready so that the cases which name it fail for their bad argument and not
  // for want of an input.
  WriteWork("a.pas", kMessy);
  // This goes beside the work folder, not into it, which is why its case passes the full path from
  // tree.Path.
  tree.Write("garbled.reg", "this is no settings file\n\x01\x02");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Each message is a fragment that standard error must contain. For a wrong section, key or value
  // it is part of the list of valid choices: Returns.Nope, for instance, must be answered with a
  // key that Returns does have, MaxLineLength.
  const Case cases[] = {
      {{"--bogus"}, "--bogus"},
      {{"--set", "Foo.Bar=1"}, "Log, File, Obfuscate, Clarify"},
      {{"--set", "Returns.Nope=1"}, "MaxLineLength"},
      {{"--set", "Capitalisation.ReservedWords=ctHuge"}, "ctUpper (0), ctLower (1), ctMixed (2), ctLeaveAlone (3)"},
      {{"--set", "Capitalisation"}, "SECTION.KEY=VALUE"},
      {{"--mode", "tidy"}, "clarify"},
      {{"--backup", "never"}, "inplace"},
      {{"--jobs", "0", "a.pas"}, "--jobs: Value 0 not in range 1 to 1024"},
      {{"-j", "many", "a.pas"}, "--jobs: Value many not in range"},
      {{"--stdout", "--check"}, "excludes"},
      {{"missing.pas"}, "missing.pas: no such file or directory"},
      {{"a.pas", "missing-dir/"}, "missing-dir/: no such file or directory"},
      {{"--settings", "none.reg"}, "none.reg"},
      {{"--settings", tree.Path("garbled.reg")}, "garbled.reg"},
      {{"--dump-tokens", "."}, "--dump-tokens takes files"},
      {{"--dump-settings", "a.pas"}, "--dump-settings takes no PATH"},
  };
  for (const Case& c : cases) {
    const TCliResult r = Run(c.args);
    // The arguments are printed with a failure because the loop would otherwise not tell which
    // case went wrong.
    EXPECT_EQ(r.status, 2) << testing::PrintToString(c.args) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << testing::PrintToString(c.args) << r.err;
  }
  // Nothing was converted by any of them.
  EXPECT_FALSE(TTempTree::Exists(Work("a.out")));
  // One case names a.pas before a path that does not exist. Finding a.pas unchanged and no a.out
  // shows that the paths are checked before the first conversion starts.
  EXPECT_EQ(TTempTree::Read(Work("a.pas")), kMessy);
}

TEST_F(CliTest, SetTakesEnumerationsByNameOrOrdinal) {
  // ctUpper has the ordinal 0, so both spellings must turn the lower-case input "begin end." into
  // capitals.
  for (const char* value : {"ctUpper", "0"}) {
    const TCliResult r = Run({"--set", std::string("Capitalisation.ReservedWords=") + value}, "begin end.");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("BEGIN"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("END."), std::string::npos) << r.out;
  }
  const TCliResult obfuscated = Run({"--mode", "obfuscate"}, kMessy);
  EXPECT_EQ(obfuscated.status, 0);
  EXPECT_LT(std::count(obfuscated.out.begin(), obfuscated.out.end(), '\n'), 3);
}

TEST_F(CliTest, DumpSettingsIsASettingsFileAndTheStoreIsNeverWritten) {
  // The value 77 is set on the command line so that the dump can be told from a dump of the
  // defaults.
  const TCliResult dump = env.Run({"--set", "Returns.MaxLineLength=77", "--dump-settings"}, "", "", false);
  EXPECT_EQ(dump.status, 0) << dump.err;
  // rfind with start position 0 can match nowhere but at the beginning, so this checks that the
  // dump starts with the header line.
  EXPECT_EQ(dump.out.rfind("Windows Registry Editor Version 5.00", 0), 0u) << dump.out;
  EXPECT_NE(dump.out.find("\"MaxLineLength\"=\"77\""), std::string::npos);
  // Dumping must not create the store, even when --set has changed a value.
  EXPECT_FALSE(TTempTree::Exists(env.Store()));

  // As the user's store, and as a file named with --settings, it gives the same settings.
  tree.Write("home/config/VeskPlexor/settings.reg", dump.out);
  tree.Write("copy.reg", dump.out);
  // No --set is given now, so the 77 can only come from the file. Equal text means that dumping
  // and loading lose nothing.
  EXPECT_EQ(env.Run({"--dump-settings"}, "", "", false).out, dump.out);
  EXPECT_EQ(env.Run({"--settings", tree.Path("copy.reg"), "--dump-settings"}, "", "", false).out, dump.out);

  // A run that changes settings on the command line leaves the store as it was.
  Run({"--set", "Returns.MaxLineLength=10"}, kMessy);
  // The store must still hold 77, not the 10 that the last run was given.
  EXPECT_EQ(TTempTree::Read(env.Store()), dump.out);
}

TEST_F(CliTest, CheckListsTheFilesThatWouldChangeAndWritesNothing) {
  const std::string messy = WriteWork("src/messy.pas", kMessy);
  // Text that the formatter has already produced is the reference for a file with nothing to
  // change.
  const std::string clean = WriteWork("src/clean.pas", Formatted(kMessy));
  const TCliResult r = Run({"--check", "src"});
  EXPECT_EQ(r.status, 1) << r.err;
  // One line for each file that would change, with the path as reached from the argument "src".
  // The unchanged file is not listed.
  EXPECT_EQ(r.out, "src/messy.pas\n");
  EXPECT_EQ(TTempTree::Read(messy), kMessy);
  // A normal run would by default write a .out file beside the source, so the whole tree is
  // searched for one.
  EXPECT_EQ(tree.Listing().find(".out"), std::string::npos);

  const TCliResult none = Run({"--check", "src/clean.pas"});
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
  // With no path, --check judges standard input and answers through the exit status in the same
  // way.
  EXPECT_EQ(Run({"--check"}, kMessy).status, 1);
}

// A unit that takes the chain more than one pass to settle: what a formatting run writes is
// what --check compares with, so formatted code passes the check.
TEST_F(CliTest, CheckPassesWhatAFormattingRunWrote) {
  // The syscall directive at the end of the declaration is what makes this unit need more than one
  // pass, so the text should not be simplified.
  const std::string unit =
      "unit Iff;\ninterface\nfunction PropChunks(Iff: PIFFHandle; const PropArray: PLongInt; "
      "NumPairs: LongInt): LongInt; syscall IIFFParse 132;\nimplementation\nend.\n";
  const std::string name = WriteWork("iff.pas", unit);
  // This output is the reference for the rest of the test: the same text goes back through --check
  // and is compared with what an in-place run writes.
  const TCliResult out = Run({"--stdout", "iff.pas"});
  ASSERT_EQ(out.status, 0) << out.err;
  // The untouched unit has to fail the check first, or the passes below would prove nothing.
  EXPECT_EQ(Run({"--check", "iff.pas"}).status, 1);
  EXPECT_EQ(Run({"--check"}, out.out).status, 0);
  // The in-place run must write the same bytes as --stdout printed. It is an ASSERT because the
  // checks after it read the file this run leaves.
  ASSERT_EQ(Run({"--backup", "inplace", "--yes", "iff.pas"}).status, 0);
  EXPECT_EQ(TTempTree::Read(name), out.out);
  const TCliResult check = Run({"--check", "iff.pas"});
  EXPECT_EQ(check.status, 0) << check.out;
}

TEST_F(CliTest, StdoutLeavesFilesAlone) {
  WriteWork("a.pas", kMessy);
  WriteWork("b.pas", kMessy);
  // --stdout wins over --backup inplace. No --yes is given, and status 0 shows that the in-place
  // confirmation was not asked for either.
  const TCliResult r = Run({"--stdout", "--backup", "inplace", "b.pas", "a.pas"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Both files hold the same text, so the output is its formatted form twice, with no header or
  // separator between the two.
  EXPECT_EQ(r.out, Formatted(kMessy) + Formatted(kMessy));
  EXPECT_EQ(TTempTree::Read(Work("a.pas")), kMessy);
  EXPECT_EQ(TTempTree::Read(Work("b.pas")), kMessy);
}

TEST_F(CliTest, FilesDirectoriesAndTrees) {
  WriteWork("a.pas", kMessy);
  WriteWork("d/b.pas", kMessy);
  WriteWork("d/e/c.dpr", kMessy);
  WriteWork("d/e/notes.txt", "x");

  EXPECT_EQ(Run({"a.pas"}).status, 0);  // the default: a separate output file
  EXPECT_EQ(TTempTree::Read(Work("a.out")), Formatted(kMessy));

  // Without -r a directory stands for the files directly in it: d/b.pas is converted, while
  // d/e/c.dpr one level down is not.
  EXPECT_EQ(Run({"d"}).status, 0);
  EXPECT_TRUE(TTempTree::Exists(Work("d/b.out")));
  EXPECT_FALSE(TTempTree::Exists(Work("d/e/c.out")));

  // The b.out left by the run before does not block this one, because in backup mode the second
  // file is b.bak. -y answers the confirmation, and -r now reaches d/e.
  const TCliResult r = Run({"-r", "--backup", "backup", "-y", "d"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(TTempTree::Read(Work("d/e/c.dpr")), Formatted(kMessy));
  EXPECT_EQ(TTempTree::Read(Work("d/e/c.bak")), kMessy);
  // A file with another extension is passed over even in a recursive run.
  EXPECT_EQ(TTempTree::Read(Work("d/e/notes.txt")), "x");

  std::filesystem::create_directories(Work("nothing"));
  // A directory with nothing to format is not a success: the run answers 3 and names the
  // directory.
  const TCliResult nothing = Run({"nothing"});
  EXPECT_EQ(nothing.status, 3);
  EXPECT_NE(nothing.err.find("No .pas or .dpr file was formatted in nothing"), std::string::npos) << nothing.err;
}

TEST_F(CliTest, WithoutATerminalEveryQuestionIsAnsweredNo) {
  WriteWork("a.pas", kMessy);
  WriteWork("a.out", "old");
  struct Case {
    std::vector<std::string> args;
    std::string reported;
    std::string changedFile;  // the file --yes changes
  };
  // Three cases meet a confirmation question and the last meets an output file that exists
  // already. For each, changedFile is the file that a yes would alter: a.pas when the source is
  // rewritten, a.out when the old output is replaced.
  const Case cases[] = {
      {{"--backup", "inplace", "a.pas"}, "Are you sure you want to convert the file a.pas without backup?", "a.pas"},
      {{"--mode", "obfuscate", "--backup", "backup", "a.pas"},
       "Are you sure that you want to obfuscate the file a.pas?", "a.pas"},
      {{"--mode", "obfuscate", "--backup", "inplace", "."},
       "Are you sure that you want to obfuscate the files in . without backup?", "a.pas"},
      {{"a.pas"}, "Skipped file: a.pas (a.out exists already)", "a.out"},
  };
  // These refused runs leave the folder as it was, so the loop needs no reset between its cases.
  for (const Case& c : cases) {
    const TCliResult r = Run(c.args);
    EXPECT_EQ(r.status, 3) << r.err;
    EXPECT_NE(r.err.find(c.reported), std::string::npos) << r.err;
    EXPECT_EQ(TTempTree::Read(Work("a.pas")), kMessy);
    EXPECT_EQ(TTempTree::Read(Work("a.out")), "old");
    EXPECT_FALSE(TTempTree::Exists(Work("a.bak")));
    std::vector<std::string> quiet = c.args;
    // -q goes in front of the options so that the paths stay last.
    quiet.insert(quiet.begin(), "-q");
    EXPECT_NE(Run(quiet).err.find(c.reported), std::string::npos) << "a skip is reported even when quiet";
  }
  // The same cases again with --yes: each must now end with status 0 and a changed file.
  for (const Case& c : cases) {
    const std::string before = TTempTree::Read(Work(c.changedFile));
    std::vector<std::string> yes = c.args;
    yes.insert(yes.begin(), "--yes");
    EXPECT_EQ(Run(yes).status, 0);
    EXPECT_NE(TTempTree::Read(Work(c.changedFile)), before) << testing::PrintToString(yes);
    // These runs do change files, so the inputs are written anew and a.bak, which the backup case
    // leaves, is removed. Otherwise the next case would start from converted text.
    WriteWork("a.pas", kMessy);
    WriteWork("a.out", "old");
    std::filesystem::remove(Work("a.bak"));
  }
}

TEST_F(CliTest, TheOverwriteQuestionOnATerminal) {
  struct Case {
    std::vector<std::string> typed;  // then end of input
    bool replaced;
    std::string summary;
  };
  // "what" is no valid answer, so the question comes again and "l" then answers yes for all. An
  // empty list is end of input at the prompt, which counts as no. "a" aborts, and the summary then
  // says so instead of "Finished".
  const Case cases[] = {
      {{"y"}, true, "Finished processing 1 files: 1 formatted, 0 already formatted, 0 skipped, 0 failed"},
      {{"no"}, false, "Finished processing 1 files: 0 formatted, 0 already formatted, 1 skipped, 0 failed"},
      {{"a"}, false, "Aborted after 1 files: 0 formatted, 0 already formatted, 1 skipped, 0 failed"},
      {{"what", "l"}, true, "Finished processing 1 files: 1 formatted, 0 already formatted, 0 skipped, 0 failed"},
      {{}, false, "Finished processing 1 files: 0 formatted, 0 already formatted, 1 skipped, 0 failed"},
  };
  for (const Case& c : cases) {
    WriteWork("a.pas", kMessy);
    WriteWork("a.out", "old");
    // The overwrite question ends in "a[l]l: ", whereas the in-place one further down ends in
    // "[y/N] ". On the terminal the question and the summary are both looked for in r.out, not in
    // r.err.
    const TCliResult r = env.RunOnTerminal({"a.pas"}, c.typed, "a[l]l: ", tree.Path("work"));
    EXPECT_EQ(r.status, c.replaced ? 0 : 3) << r.out;
    EXPECT_NE(r.out.find("Output/backup file a.out exists already. Remove it?"), std::string::npos) << r.out;
    // Comparing the two truth values covers both directions: the file must change when replaced is
    // true and must stay "old" when it is false.
    EXPECT_EQ(TTempTree::Read(Work("a.out")) != "old", c.replaced) << r.out;
    EXPECT_NE(r.out.find(c.summary), std::string::npos) << r.out;
  }
  // The in-place confirmation.
  for (const bool yes : {false, true}) {
    WriteWork("a.pas", kMessy);
    const TCliResult r =
        env.RunOnTerminal({"--backup", "inplace", "a.pas"}, {yes ? "y" : "n"}, "[y/N] ", tree.Path("work"));
    EXPECT_NE(r.out.find("Are you sure you want to convert the file a.pas without backup?"), std::string::npos);
    // The same two-way comparison: "y" must change the source and "n" must leave it.
    EXPECT_EQ(TTempTree::Read(Work("a.pas")) != kMessy, yes) << r.out;
  }
}

TEST_F(CliTest, BadInputAsANewUserMightTry) {
  std::string binary;
  // The multiplier is odd, so any 256 consecutive steps give every byte value once, starting 13,
  // 252. The 4096 bytes therefore hold each value 16 times, zero included, and are the same in
  // every run.
  for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 7919 + 13) % 256);
  // Six bytes are added at a time until 10485760 is reached, which takes 1747627 words and so goes
  // far past the limit of 100000 tokens.
  std::string manyBegins;
  while (manyBegins.size() < 10 * 1024 * 1024) manyBegins += "begin\n";
  struct Case {
    std::string name;
    std::string bytes;
    int status;
    std::string message;
  };
  // The single zero byte is built with a count, because a string made from the literal "\0" would
  // be empty and would repeat the first case.
  const Case cases[] = {
      {"empty.pas", "", 3, "Could not convert the unit: The file empty.pas is empty"},
      // Not Pascal text: refused by name and left as it is.
      {"binary.pas", binary, 3, "The file binary.pas holds binary content"},
      {"nul.pas", std::string(1, '\0'), 3, "The file nul.pas holds binary content"},
      {"begins.pas", manyBegins, 3, "Could not convert the unit: Too many tokens (100000) in file begins.pas"},
  };
  for (const Case& c : cases) {
    // A refusal must not depend on where the result would go, so each input is tried in place and
    // with a separate output file.
    for (const char* backup : {"inplace", "output"}) {
      const std::string source = WriteWork(c.name, c.bytes);
      const TCliResult r = Run({"-y", "--backup", backup, c.name});
      EXPECT_EQ(r.status, c.status) << c.name << r.err;
      EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << r.err;
      // The source may change only when an in-place run succeeds. In any other combination it must
      // keep its exact bytes.
      if (c.status != 0 || std::string(backup) == "output") {
        EXPECT_EQ(TTempTree::Read(source), c.bytes) << c.name << " " << backup;
      }
      // Removing a file that does not exist is no error, so this also serves the rounds that wrote
      // no output.
      std::filesystem::remove(Work(std::filesystem::path(c.name).stem().string() + ".out"));
    }
  }
  // Through standard input too.
  EXPECT_EQ(Run({}, manyBegins).status, 3);
  // Standard input is more lenient than a named file: the same bytes that are refused in
  // binary.pas are accepted here with status 0.
  const TCliResult bin = Run({}, binary);
  EXPECT_EQ(bin.status, 0) << bin.err;
}

TEST_F(CliTest, DumpTokensGivesEveryFieldAsJson) {
  // The source packs in two control comments, a brace comment that contains "*)", and the byte
  // 0xFF, which is not valid UTF-8 by itself.
  const std::string source = "unit u;\ninterface\n//kiv:format=off\nconst c = 1;\n{*)}\n"
                             "//kiv:SPACE = OFF\nimplementation\n{ \xff\x01 }\nend.";
  const TCliResult r = Run({"--dump-tokens"}, source);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> tokens;
  std::string joined;
  std::size_t from = 0;
  // The dump holds one JSON object to a line. The condition both finds the next line end and
  // stores it in nl, so the loop stops after the last complete line.
  for (std::size_t nl; (nl = r.out.find('\n', from)) != std::string::npos; from = nl + 1) {
    tokens.push_back(nlohmann::json::parse(r.out.substr(from, nl - from)));
    // The joined text is one byte longer than the source: 0xFF becomes the character U+00FF, which
    // takes two bytes in UTF-8, while 0x01 stays one byte.
    joined += tokens.back()["SourceCode"].get<std::string>();
  }
  ASSERT_FALSE(tokens.empty());
  // The list below has 36 names, so count and list together also rule out a field that is not
  // named. A new field needs both to be updated.
  EXPECT_EQ(tokens[0].size(), 36u);
  for (const char* key : {"SourceCode", "TokenType", "Word", "AtCaseLevel", "BlockNestingLevel", "BareNestingLevel",
                          "ProcedureNestingLevel", "RoundBracketLevel", "SquareBracketLevel", "TokenIndex",
                          "XPosition", "YPosition", "SolidTokenOnLineIndex", "FileSection", "ProcedureSection",
                          "DeclarationSection", "ClassDefinitionSection", "StructuredType", "InUsesClause",
                          "HasContext", "RHSEquals", "RHSAssign", "InUsesFileName", "AfterOperand", "InAsm",
                          "ProcedureIsForward", "ProcedureIsExternal", "IsClassMethod", "RHSExpressionWord",
                          "RHSColon", "InProperty", "InExports", "FormatFlags", "CommentStyle",
                          "RecordNestingLevel", "RecordCaseCount"})
    EXPECT_TRUE(tokens[0].contains(key)) << key;
  // Every byte is there (the two odd bytes as the Latin-1 characters of their numbers).
  EXPECT_EQ(joined.size(), source.size() + 1);

  // Returns the token with this exact text, by default the first. The counter goes down only on a
  // match, because && skips it otherwise.
  auto find = [&](const std::string& text, int occurrence = 1) -> const nlohmann::json& {
    for (const auto& t : tokens)
      if (t["SourceCode"] == text && --occurrence == 0) return t;
    // Static, so that the returned reference stays valid after the call even when nothing was
    // found.
    static const nlohmann::json none;
    ADD_FAILURE() << "no token " << text;
    return none;
  };
  EXPECT_EQ(find("unit")["FileSection"], "fsBeforeInterface");
  EXPECT_EQ(find("u")["FileSection"], "fsBeforeInterface");
  // The word interface belongs to the section it opens, while the tokens before it, unit and its
  // name, do not.
  EXPECT_EQ(find("interface")["FileSection"], "fsInterface");
  EXPECT_EQ(find("interface")["TokenType"], "ttReservedWord");
  EXPECT_EQ(find("interface")["Word"], "wInterface");
  // A control comment keeps the flags before it; the change holds from the next token on.
  EXPECT_EQ(find("//kiv:format=off")["FormatFlags"], nlohmann::json::array());
  EXPECT_EQ(find("//kiv:format=off")["CommentStyle"], "eDoubleSlash");
  EXPECT_EQ(find("const")["FormatFlags"], nlohmann::json::array({"eAllFormat"}));
  EXPECT_EQ(find("const")["DeclarationSection"], "dsConst");
  // A comment opened with a brace ends at the closing brace, so the "*)" inside does not split the
  // token. It lies in the stretch after format=off and carries that flag.
  EXPECT_EQ(find("{*)}")["FormatFlags"], nlohmann::json::array({"eAllFormat"}));
  // The second control comment is accepted in capitals and with blanks round the equals sign. From
  // there on the two space flags are set and eAllFormat is gone.
  EXPECT_EQ(find("implementation")["FormatFlags"], nlohmann::json::array({"eAddSpace", "eRemoveSpace"}));
  EXPECT_EQ(find("implementation")["FileSection"], "fsImplementation");
  // The sign itself is not yet on its own right-hand side; the flag begins with the token after
  // it.
  EXPECT_EQ(find("=")["RHSEquals"], false);
  EXPECT_EQ(find("1")["RHSEquals"], true);
  EXPECT_EQ(find("1")["TokenType"], "ttNumber");
}

TEST_F(CliTest, DumpTokensShowsTheContextOfAProgramsMainBlock) {
  const TCliResult r = Run({"--dump-tokens"}, "program p;\nbegin\n  case x of\n    1: y;\n  end;\nend.\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<nlohmann::json> solid;
  std::size_t from = 0;
  for (std::size_t nl; (nl = r.out.find('\n', from)) != std::string::npos; from = nl + 1) {
    auto t = nlohmann::json::parse(r.out.substr(from, nl - from));
    // Line ends and blanks are dropped so that the fixed positions below depend on the words and
    // signs alone.
    if (t["TokenType"] != "ttReturn" && t["TokenType"] != "ttWhiteSpace") solid.push_back(t);
  }
  // program p ; begin case x of 1 : y ; end ; end .
  ASSERT_EQ(solid.size(), 15u);
  // begin is still outside the block it opens. The state changes at the next token, case at
  // position 4, which is in the body at level 1.
  EXPECT_EQ(solid[3]["SourceCode"], "begin");
  EXPECT_EQ(solid[3]["ProcedureSection"], "psNotInProcedure");
  EXPECT_EQ(solid[4]["ProcedureSection"], "psProcedureBody");
  EXPECT_EQ(solid[4]["ProcedureNestingLevel"], 1);
  EXPECT_EQ(solid[4]["BlockNestingLevel"], 1);
  EXPECT_EQ(solid[4]["FileSection"], "fsProgram");
  // x at position 5 is the expression that the word case introduces.
  EXPECT_EQ(solid[5]["RHSExpressionWord"], "wCase");
  EXPECT_EQ(solid[7]["AtCaseLevel"], true);   // the label 1
  EXPECT_EQ(solid[9]["AtCaseLevel"], true);   // y
  // The final end sits at position 13 and the full stop after it, at 14, is already outside the
  // body again.
  EXPECT_EQ(solid[13]["SourceCode"], "end");
  EXPECT_EQ(solid[14]["ProcedureSection"], "psNotInProcedure");
}

TEST_F(CliTest, ControlCommentsKeepTheirStretchAsItIs) {
  // The line between the two control comments has doubled blanks and one before the semicolon, all
  // of which the formatter would otherwise change.
  const std::string source = "unit u;\ninterface\nimplementation\nprocedure p;\nbegin\nx:=1;\n//kiv:format=off\n"
                             "y  :=  2 ;\n//kiv:format=on\nz:=3;\nend;\nend.\n";
  const TCliResult r = Run({}, source);
  ASSERT_EQ(r.status, 0) << r.err;
  // The line ends on both sides make this match the whole line, so an added indent would fail it
  // too.
  EXPECT_NE(r.out.find("\ny  :=  2 ;\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("x := 1;"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("z := 3;"), std::string::npos) << r.out;

  // A malformed control comment changes nothing and is reported in the log.
  const TCliResult bad = Run({}, "unit u;\n//kiv:indent\nend.\n");
  EXPECT_EQ(bad.status, 0);
  EXPECT_NE(TTempTree::Read(env.LogFile()).find("Error: Comment \"//kiv:indent\" has prefix but cannot be parsed"),
            std::string::npos)
      << TTempTree::Read(env.LogFile());
}

// With every optional process off, --stdout gives back each file as it was, apart from what
// the writer trims and appends. The whole corpus runs through the engine in the convert
// tests; here a sample goes through the command itself.
TEST_F(CliTest, EveryOptionalProcessOffGivesFreePascalSourcesBack) {
  const std::string corpus = "/usr/share/fpcsrc/3.2.2";
  // The sources are present only where the package is installed, so the test is skipped elsewhere
  // instead of failing.
  if (!std::filesystem::is_directory(corpus)) GTEST_SKIP() << corpus << " is not installed";
  std::vector<std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(corpus)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".pas" || ext == ".pp") && e.file_size() < 200000)
      files.push_back(e.path().string());
  }
  // A directory walk has no fixed order. Sorting makes the sample below the same files in each
  // run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> args = {"--settings", std::string(PLEXOR_FIXTURES) + "/convert/all_optional_off.reg",
                                   "--stdout", "-q"};
  std::string expected;
  // Takes positions 0, 40, 80 and so on, so 100 files would give three. The argument and the
  // expected text are added together because the command prints its files in argument order.
  for (std::size_t i = 0; i < files.size(); i += 40) {
    args.push_back(files[i]);
    expected += test::WriterTrimmed(TTempTree::Read(files[i]));
  }
  const TCliResult r = Run(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both very long texts on a failure.
  EXPECT_TRUE(r.out == expected) << "the output differs from the sources";
}

// The example of the README, formatted with the defaults, is the expected file, and the
// expected file formatted again is itself.
TEST_F(CliTest, TheBundledExampleFormats) {
  const std::string expectedFile = std::string(PLEXOR_FIXTURES) + "/cli/Example.formatted.pas";
  const std::string expected = TTempTree::Read(expectedFile);
  // An empty expected text would let an empty output pass, so the test stops here if nothing was
  // read.
  ASSERT_FALSE(expected.empty()) << expectedFile;
  const TCliResult r = env.Run({"--stdout", std::string(PLEXOR_SOURCE_DIR) + "/examples/Example.pas"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, expected);
  const TCliResult again = env.Run({"--stdout", expectedFile});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, expected);
}

// One unit that would change and one that cannot be converted: the failure decides the
// status (3), and the changed unit is still listed.
TEST_F(CliTest, CheckWithAChangedAndAFailedUnitAnswersThree) {
  WriteWork("src/messy.pas", kMessy);
  WriteWork("src/empty.pas", "");
  const TCliResult r = Run({"--check", "src"});
  EXPECT_EQ(r.status, 3) << r.err;
  // Standard output stays a plain list of the files that would change. The failed unit is named on
  // standard error.
  EXPECT_EQ(r.out, "src/messy.pas\n");
  EXPECT_NE(r.err.find("The file src/empty.pas is empty"), std::string::npos) << r.err;
  EXPECT_EQ(TTempTree::Read(Work("src/messy.pas")), kMessy);
}

}  // namespace
}  // namespace plexor
