// What a script or a commit hook sees of a run: the exit status, the last line, the files
// left behind, the settings file used.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/convert/temp_tree.h"
#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"
#include "work_folder_test.h"
#include "support/format.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;
using test::TCliEnvironment;
using test::TCliResult;
using test::TTempTree;

using test::kMessy;

// These tests run the plexor command in a scratch work folder and compare its exit status, its
// closing summary and the state of the disk with what each situation calls for. LastLine picks the
// summary out of standard error and Counts builds the sentence it should equal, while StatOf tells
// whether a file was touched at all. Some tests first change the conditions of the run through
// env, such as its user, its file size limit or its environment variables, and these have to be
// set before Run is called. Others place settings files at several levels of the tree to see which
// one governs a source.
std::string LastLine(const std::string& text) {
  // Trailing line ends go first, otherwise the last line would be empty: "a\nb\n" gives "b". Text
  // with no other line end is returned whole, and empty text stays empty.
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const auto nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

// Counts(2, 1, 1, 0, 0) gives "Finished processing 2 files: 1 formatted, 1 already formatted, 0
// skipped, 0 failed". With checking set, the first count reads "would be reformatted" instead, as
// --check and --diff report it.
std::string Counts(int total, int formatted, int unchanged, int skipped, int failed, bool checking = false) {
  return "Finished processing " + std::to_string(total) + " files: " + std::to_string(formatted) +
         (checking ? " would be reformatted, " : " formatted, ") + std::to_string(unchanged) +
         " already formatted, " + std::to_string(skipped) + " skipped, " + std::to_string(failed) + " failed";
}

// The two values catch two ways of rewriting a file: replacing it by a new one changes the inode,
// and writing into it changes the time.
struct TStat {
  ino_t inode;
  timespec modified;
};
TStat StatOf(const std::string& path) {
  // The word struct is needed because stat is also the name of the function called below.
  struct stat st {};
  ::stat(path.c_str(), &st);
  return {st.st_ino, st.st_mtim};
}

class ExitStatusTest : public test::TWorkFolderTest {};

TEST_F(ExitStatusTest, EachCaseHasItsStatusItsLastLineAndNamesTheFile) {
  // setUp builds the files of one case in an empty work folder. It is a function and not a list of
  // files because some cases also set permissions, and because it may have to run twice.
  struct Case {
    std::string name;
    std::function<void(ExitStatusTest&)> setUp;
    std::vector<std::string> args;
    int status;
    std::string lastLine;
    std::string named;  // on standard error
  };
  // The lambdas that use this text capture it by reference, so it must outlive the table.
  const std::string clean = Formatted(kMessy);
  const Case cases[] = {
      {"formatted", [](ExitStatusTest& t) { t.WriteWork("a.pas", kMessy); }, {"a.pas"}, 0, Counts(1, 1, 0, 0, 0), ""},
      {"already formatted", [&](ExitStatusTest& t) { t.WriteWork("a.pas", clean); }, {"-y", "--backup", "inplace", "a.pas"},
       0, Counts(1, 0, 1, 0, 0), "Already formatted: a.pas"},
      {"both in a directory",
       [&](ExitStatusTest& t) {
         // One file changes and one does not, which still counts as success: being formatted
         // already is no reason for a status other than 0.
         t.WriteWork("d/a.pas", kMessy);
         t.WriteWork("d/b.pas", clean);
       },
       {"d"}, 0, Counts(2, 1, 1, 0, 0), ""},
      {"read-only",
       [](ExitStatusTest& t) { ::chmod(t.WriteWork("a.pas", kMessy).c_str(), 0444); },
       {"-y", "--backup", "inplace", "a.pas"}, 3, Counts(1, 0, 0, 1, 0), "a.pas cannot be processed as it is read only"},
      {"no answer without a terminal", [](ExitStatusTest& t) { t.WriteWork("a.pas", kMessy); },
       {"--backup", "inplace", "a.pas"}, 3, Counts(1, 0, 0, 1, 0), "skipped a.pas, not confirmed"},
      {"output exists already",
       [](ExitStatusTest& t) {
         // The old output blocks the conversion because no -y is given, so the one file is counted
         // as skipped.
         t.WriteWork("a.pas", kMessy);
         t.WriteWork("a.out", "old");
       },
       {"a.pas"}, 3, Counts(1, 0, 0, 1, 0), "Skipped file: a.pas (a.out exists already)"},
      {"backup clash",
       [](ExitStatusTest& t) {
         // Both sources would use Foo.bak. The first one handled takes it and is formatted, and
         // the second is skipped so as not to overwrite that backup, hence 2 files, 1 formatted, 1
         // skipped.
         t.WriteWork("Foo.pas", kMessy);
         t.WriteWork("Foo.dpr", kMessy);
       },
       {"-y", "--backup", "backup", "."}, 3, Counts(2, 1, 0, 1, 0),
       "Skipped file: ./Foo.pas (its output/backup file ./Foo.bak was written by this run"},
      {"output is another source",
       [](ExitStatusTest& t) {
         // With the output extension dpr, A.pas and A.dpr both lead to A.dpr, which is itself a
         // source. Neither may write there, so both are skipped.
         t.WriteWork("A.pas", kMessy);
         t.WriteWork("A.dpr", kMessy);
       },
       {"-y", "--set", "File.OutputExt=dpr", "A.pas", "A.dpr"}, 3, Counts(2, 0, 0, 2, 0),
       "Skipped file: A.pas (its output/backup file A.dpr is a source file)"},
      {"not converted", [](ExitStatusTest& t) { t.WriteWork("empty.pas", ""); }, {"empty.pas"}, 3,
       Counts(1, 0, 0, 0, 1), "Could not convert the unit: The file empty.pas is empty"},
      {"no Pascal file", [](ExitStatusTest& t) { t.WriteWork("d/notes.txt", "x"); }, {"d"}, 3, Counts(0, 0, 0, 0, 0),
       "No .pas or .dpr file was formatted in d"},
      {"check finds a change", [](ExitStatusTest& t) { t.WriteWork("a.pas", kMessy); }, {"--check", "a.pas"}, 1,
       Counts(1, 1, 0, 0, 0, true), ""},
      {"check finds none", [&](ExitStatusTest& t) { t.WriteWork("a.pas", clean); }, {"--check", "a.pas"}, 0,
       Counts(1, 0, 1, 0, 0, true), ""},
      {"diff finds a change", [](ExitStatusTest& t) { t.WriteWork("a.pas", kMessy); }, {"--diff", "a.pas"}, 1,
       Counts(1, 1, 0, 0, 0, true), ""},
      {"standard input", [](ExitStatusTest&) {}, {"-"}, 0, Counts(1, 1, 0, 0, 0), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is emptied for each case, since a left-over .out or .bak file would change what
    // the next run reports.
    fs::remove_all(tree.Path("work"));
    fs::create_directories(tree.Path("work"));
    c.setUp(*this);
    // Only the case with the single argument "-" gets text on standard input; the others get none.
    const TCliResult r = Run(c.args, c.args == std::vector<std::string>{"-"} ? kMessy : "");
    EXPECT_EQ(r.status, c.status) << r.err;
    // The whole line is compared, so all five counts have to be right and nothing may follow the
    // summary.
    EXPECT_EQ(LastLine(r.err), c.lastLine) << r.err;
    if (!c.named.empty()) {
      EXPECT_NE(r.err.find(c.named), std::string::npos) << r.err;
    }
    // A failure or skip is named even when progress is hidden.
    if (c.status != 3) continue;
    std::vector<std::string> quiet = c.args;
    quiet.insert(quiet.begin(), "-q");
    // The first run may have written files: the backup clash, for one, leaves a Foo.bak behind.
    // The quiet run needs the same starting point to come to the same result.
    fs::remove_all(tree.Path("work"));
    fs::create_directories(tree.Path("work"));
    c.setUp(*this);
    const TCliResult q = Run(quiet, "");
    EXPECT_EQ(q.status, 3);
    EXPECT_NE(q.err.find(c.named), std::string::npos) << q.err;
  }
}

TEST_F(ExitStatusTest, NoOriginalIsLostWhenNamesClash) {
  // The two texts differ, so the content of Foo.bak shows which source it was made from.
  const std::string pas = "unit Foo;\ninterface\nimplementation\nBEGIN END.\n";
  const std::string dpr = "program Foo;\nBEGIN\nEND.\n";
  WriteWork("Foo.pas", pas);
  WriteWork("Foo.dpr", dpr);
  const TCliResult r = Run({"-y", "--backup", "backup", "."});
  EXPECT_EQ(r.status, 3) << r.err;
  // Foo.dpr comes first: its original is in the backup, and Foo.pas is left as it was.
  EXPECT_EQ(TTempTree::Read(Work("Foo.bak")), dpr);
  // The first file was completed in the normal way; only the second one gave way to the clash.
  EXPECT_EQ(TTempTree::Read(Work("Foo.dpr")), Formatted(dpr));
  EXPECT_EQ(TTempTree::Read(Work("Foo.pas")), pas);

  // An output named like another source never replaces it, whichever order the run takes.
  WriteWork("A.pas", kMessy);
  WriteWork("A.dpr", dpr);
  // "." offers both A files to the run, while "A.pas" names one alone. A.dpr must survive in the
  // second case too, where it is not among the arguments.
  for (const char* path : {".", "A.pas"}) {
    const TCliResult out = Run({"-y", "--set", "File.OutputExt=dpr", path});
    EXPECT_EQ(out.status, 3) << out.err;
    EXPECT_EQ(TTempTree::Read(Work("A.dpr")), dpr) << path;
    EXPECT_EQ(TTempTree::Read(Work("A.pas")), kMessy) << path;
  }
  // No temporary file is left behind.
  EXPECT_EQ(tree.Listing().find(".plexor-"), std::string::npos) << tree.Listing();
}

TEST_F(ExitStatusTest, AnUnchangedFileIsNotRewrittenAndGetsNoBackupOrOutput) {
  const std::string clean = Formatted(kMessy);
  const std::string file = WriteWork("clean.pas", clean);
  // An old time, so that a rewrite could not keep it by chance.
  const timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), old, 0);
  // Taken after the time was set back, so that it holds the old time to compare with.
  const TStat before = StatOf(file);
  // One file serves all three modes without being reset, because none of the runs may touch it.
  for (const char* backup : {"inplace", "backup", "output"}) {
    const TCliResult r = Run({"-y", "--backup", backup, "clean.pas"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("Already formatted: clean.pas"), std::string::npos) << r.err;
    const TStat after = StatOf(file);
    // A new file with identical text would pass the comparison of contents but would have another
    // inode.
    EXPECT_EQ(after.inode, before.inode) << backup;
    EXPECT_EQ(after.modified.tv_sec, before.modified.tv_sec) << backup;
    EXPECT_EQ(TTempTree::Read(file), clean);
    EXPECT_FALSE(TTempTree::Exists(Work("clean.bak"))) << backup;
    EXPECT_FALSE(TTempTree::Exists(Work("clean.out"))) << backup;
  }
  // A changed file is rewritten, with its backup.
  const std::string messy = WriteWork("messy.pas", kMessy);
  // The counterpart to the loop: the same option does write a backup once there is something to
  // change, so its absence above has a meaning.
  EXPECT_EQ(Run({"-y", "--backup", "backup", "messy.pas"}).status, 0);
  // Both files stem from kMessy, so the formatted one must equal the text of clean.pas.
  EXPECT_EQ(TTempTree::Read(messy), clean);
  EXPECT_EQ(TTempTree::Read(Work("messy.bak")), kMessy);
}

// A file the user may not read is reported as unreadable, not as read-only.
TEST_F(ExitStatusTest, AnUnreadableFileIsReportedAsSuch) {
  // Mode 0200, set below, lets the owner write but not read, which keeps this case apart from a
  // read-only file.
  const std::string secret = WriteWork("secret.pas", kMessy);
  WriteWork("open.pas", kMessy);
  ::chmod(secret.c_str(), 0200);
  // Permission bits do not stop root from reading, so under root the run has to be made as an
  // ordinary user to meet the refusal.
  if (::geteuid() == 0) {
    // Root reads everything: the run is made as another user, who owns the rest.
    env.Uid = 65534;
    // The secret file is left out and stays with root, so the other user has no right to read it.
    // The rest is handed over so that the run can still write its results.
    for (const auto& e : fs::recursive_directory_iterator(tree.Root()))
      if (e.path() != secret) {
        // lchown changes a symbolic link itself and not the file it points to.
        ASSERT_EQ(::lchown(e.path().c_str(), 65534, 65534), 0);
      }
    // The walk yields what is below the root but not the root itself, so that is handed over
    // separately.
    ASSERT_EQ(::chown(tree.Root().c_str(), 65534, 65534), 0);
  }
  const TCliResult r = Run({"-y", "--backup", "inplace", "."});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.err.find("File: ./secret.pas cannot be read: Permission denied"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("read only"), std::string::npos) << r.err;
  // Of the two files one is formatted and one failed. An unreadable file counts as failed, not as
  // skipped.
  EXPECT_EQ(LastLine(r.err), Counts(2, 1, 0, 0, 1)) << r.err;
  EXPECT_EQ(TTempTree::Read(Work("open.pas")), Formatted(kMessy));
  EXPECT_EQ(TTempTree::Read(secret), kMessy);
}

// A full disk cannot be made in a test; a file size limit fails the same write path.
TEST_F(ExitStatusTest, AWriteErrorNamesItsCauseAndLeavesTheOldFile) {
  std::string big = "unit Big;\ninterface\nimplementation\nprocedure P;\nBEGIN\n";
  // The 400 statements take 3090 bytes and the whole unit 3154, which is below the limit of 4096.
  // It is the formatted text, with its added spaces and indents, that goes over, so the failure
  // comes while the result is written.
  for (int i = 0; i < 400; ++i) big += "x:=" + std::to_string(i) + ";\n";
  big += "END;\nend.\n";
  // The limit is set on env and so holds for each of the runs in the loop.
  env.FileSizeLimit = 4096;
  for (const char* backup : {"output", "backup", "inplace"}) {
    const std::string source = WriteWork("Big.pas", big);
    const TCliResult r = Run({"-y", "--backup", backup, "Big.pas"});
    EXPECT_EQ(r.status, 3) << backup << r.err;
    EXPECT_NE(r.err.find("Could not write the file "), std::string::npos) << r.err;
    // This is the system's own text for the error, so the message has to pass on the cause and not
    // just say that writing failed.
    EXPECT_NE(r.err.find(": File too large"), std::string::npos) << r.err;
    EXPECT_EQ(LastLine(r.err), Counts(1, 0, 0, 0, 1)) << r.err;
    // Even the in-place run must leave the old text complete, so the source cannot be cut short
    // before the new text is known to be written.
    EXPECT_EQ(TTempTree::Read(source), big) << backup;
    // A part-written output must not stay behind under its final name, nor, as the next check
    // shows, under a temporary one.
    EXPECT_FALSE(TTempTree::Exists(Work("Big.out"))) << backup;
    EXPECT_EQ(tree.Listing().find(".plexor-"), std::string::npos) << tree.Listing();
    // A backup may or may not exist at this point, and removing nothing is no error. The next mode
    // starts without one either way.
    fs::remove(Work("Big.bak"));
  }
}

// Another user's log in the shared temporary folder, or a read-only one, stops nothing: the
// log is in a folder of the user's own.
TEST_F(ExitStatusTest, AnotherUsersLogInTheTemporaryFolderStopsNoRun) {
  // A private folder plays the part of the shared temporary one and is passed to the command
  // through TMPDIR.
  const std::string temp = tree.Path("tmp");
  fs::create_directories(temp);
  const std::string theirs = tree.Write("tmp/Plexor.log", "their log\n");
  ::chmod(theirs.c_str(), 0400);
  // Only root may give a file to another user. Otherwise the read-only mode alone has to stand for
  // a log that cannot be written.
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(theirs.c_str(), 4242, 4242), 0);
  }
  env.Environment = {{"TMPDIR", temp}};
  WriteWork("a.pas", kMessy);
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--stdout", "a.pas"},
                                               std::vector<std::string>{"a.pas"}}) {
    const TCliResult r = env.Run(args, "", tree.Path("work"), false);
    EXPECT_EQ(r.status, 0) << r.err;
    // The word must not appear at all: with the log in the user's own folder there is nothing to
    // warn about.
    EXPECT_EQ(r.err.find("log"), std::string::npos) << r.err;
  }
  EXPECT_EQ(TTempTree::Read(theirs), "their log\n");
  const std::string own = tree.Path("home/state/VeskPlexor");
  // The log in the state folder mentions the source, so logging did take place and was not
  // silently dropped.
  EXPECT_NE(TTempTree::Read(own + "/Plexor.log").find("Formatting file a.pas"), std::string::npos);
  // The mask keeps the permission bits and drops the file type. 0700 means that the owner alone
  // can enter the folder.
  EXPECT_EQ(TTempTree::Mode(own) & 0777, 0700u);

  // A log that cannot be written at all is reported and the run goes on.
  const std::string blocked = tree.Path("blocked");
  // This makes Plexor.log a directory, so opening it as a file for writing fails for any user,
  // root included.
  fs::create_directories(blocked + "/Plexor.log");
  const TCliResult r = env.Run({"--set", "Log.LogPlace=eLogSpecifiedDir", "--set", "Log.SpecifiedDirectory=" + blocked,
                                "--stdout", "a.pas"},
                               "", tree.Path("work"), false);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("the run goes on without a log"), std::string::npos) << r.err;
  EXPECT_EQ(r.out, Formatted(kMessy));
}

// Every integer key's range holds for --set (a usage error) and for a settings file (the
// default, one message naming the file and the key, the file left as it is).
TEST_F(ExitStatusTest, EveryKeysRangeHoldsForSetAndForASettingsFile) {
  // The test walks the key table itself, so a key added there is covered without a change here.
  for (const TKeyInfo& k : SettingsKeys()) {
    if (k.Kind != TKeyKind::Integer) continue;
    // The nearest values outside the range: for a key that allowed 1 to 10 they would be 11 and 0.
    const std::string beyond = std::to_string(k.Max + 1), below = std::to_string(k.Min - 1);
    for (const std::string& value : {beyond, below}) {
      const std::string name = k.Section + "." + k.Key;
      // --dump-settings lets the run do without a source file. The bad value has to be refused
      // before anything is dumped.
      const TCliResult set = Run({"--set", name + "=" + value, "--dump-settings"});
      EXPECT_EQ(set.status, 2) << name << "=" << value;
      EXPECT_NE(set.err.find("an integer from " + std::to_string(k.Min) + " to " + std::to_string(k.Max)),
                std::string::npos)
          << set.err;

      // A minimal settings file with one section and the one key under test, so the message can
      // concern nothing else.
      const std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\" +
                               k.Section + "]\n\"" + k.Key + "\"=\"" + value + "\"\n";
      const std::string file = tree.Write("bad.reg", text);
      const TCliResult loaded = Run({"--settings", file, "--dump-settings"});
      // The same value that is a usage error with --set does not stop the run when it comes from a
      // file.
      EXPECT_EQ(loaded.status, 0) << loaded.err;
      EXPECT_NE(loaded.out.find("\"" + k.Key + "\"=\"" + k.Default + "\""), std::string::npos) << name;
      const std::string message = "plexor: The settings file " + file + " holds \"" + value + "\" for " + name;
      EXPECT_NE(loaded.err.find(message), std::string::npos) << loaded.err;
      // The first and the last place found being the same means one occurrence. The two would also
      // be equal if the text were absent, so the check before this one is needed.
      EXPECT_EQ(loaded.err.find(message), loaded.err.rfind(message)) << "reported once";
      EXPECT_EQ(TTempTree::Read(file), text);
    }
  }
  // The command line's own words for an enumeration.
  WriteWork("a.pas", kMessy);
  // "inplace" is the word that --backup takes, accepted here as a value of the key too. -y is
  // needed because in-place conversion asks first.
  const TCliResult inplace = Run({"-y", "--set", "File.BackupMode=inplace", "a.pas"});
  EXPECT_EQ(inplace.status, 0) << inplace.err;
  EXPECT_EQ(TTempTree::Read(Work("a.pas")), Formatted(kMessy));
  EXPECT_FALSE(TTempTree::Exists(Work("a.out")));
}

TEST_F(ExitStatusTest, AProjectSettingsFileGovernsTheFilesBelowIt) {
  // The value 0 puts reserved words in capitals and 2 gives them a capital first letter, so the
  // spelling of "unit" in the output tells which file was used.
  const std::string upper = "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\n\"ReservedWords\"=\"0\"\n";
  const std::string mixed = "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\n\"ReservedWords\"=\"2\"\n";
  const std::string project = WriteWork("proj/.plexor.reg", upper);
  // The source lies two folders below the project file, so it is found only by searching upwards.
  WriteWork("proj/src/deep/a.pas", "unit a; interface implementation end.");
  // Above a folder that holds .git nothing is looked for.
  WriteWork("repo/.git/HEAD", "ref: x\n");
  WriteWork("repo/b.pas", "unit b; interface implementation end.");
  // This one lies above the work folder. If the search went on past repo, b.pas would come out as
  // "UNIT b;".
  tree.Write(".plexor.reg", upper);
  // The user's store, which a project file overrides.
  tree.Write("home/config/VeskPlexor/settings.reg", mixed);

  // Two sources in one run must each get their own settings. -v makes the command name the
  // settings file it took.
  const TCliResult r = Run({"-v", "--stdout", "proj/src/deep/a.pas", "repo/b.pas"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("UNIT a;"), std::string::npos) << r.out;
  // repo has no project file of its own, so the user's store applies and gives the capital first
  // letter.
  EXPECT_NE(r.out.find("Unit b;"), std::string::npos) << r.out;
  EXPECT_NE(r.err.find("Settings: the project settings file " + project), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Settings: the user's settings file " + env.Store()), std::string::npos) << r.err;

  // --settings wins; --dump-settings says which file it shows.
  const std::string named = tree.Write("named.reg", mixed);
  EXPECT_NE(Run({"--settings", named, "--stdout", "proj/src/deep/a.pas"}).out.find("Unit a;"), std::string::npos);
  // Without a source the search starts from the working folder, here proj/src, and goes up to
  // proj.
  const TCliResult dump = env.Run({"--dump-settings"}, "", Work("proj/src"));
  EXPECT_NE(dump.err.find("Settings: the project settings file " + project), std::string::npos) << dump.err;
  // The dump writes the name of an enumeration value as a comment line after its number.
  EXPECT_NE(dump.out.find("\"ReservedWords\"=\"0\"\n; ctUpper\n"), std::string::npos);
}

// In a tree run every file takes the nearest project settings file above it, with the
// command line's options on top of each; a subfolder's file that cannot be read stops the
// run before any file changes.
TEST_F(ExitStatusTest, InATreeEachFileTakesTheNearestProjectSettingsFile) {
  // Builds a settings file that sets the case of reserved words: 0 for capitals, 1 for lower case,
  // 2 for a capital first letter. Further sections can be appended through more.
  const auto caps = [](const char* ordinal, const std::string& more = "") {
    return "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\n\"ReservedWords\"=\"" +
           std::string(ordinal) + "\"\n" + more;
  };
  WriteWork("proj/.plexor.reg", caps("0"));  // upper
  const std::string sub = WriteWork("proj/sub/.plexor.reg", caps("2"));  // mixed
  for (const char* name : {"proj/a.pas", "proj/sub/b.pas", "proj/sub/deeper/c.pas", "proj/z/d.pas"})
    WriteWork(name, "unit u; interface implementation end.");
  // The joined output must keep the same file order with one worker and with four, however the
  // files are shared out.
  for (const char* jobs : {"1", "4"}) {
    const TCliResult r = Run({"-r", "-v", "-j", jobs, "--stdout", "proj"});
    ASSERT_EQ(r.status, 0) << r.err;
    // Files before subfolders, in name order: a, sub/b, sub/deeper/c, z/d.
    const std::string upper = "UNIT u;\r\n\r\nINTERFACE\r\n\r\nIMPLEMENTATION\r\n\r\nEND.\r\n";
    // The sources have no line ends at all; the ones put in here are carriage return and line
    // feed.
    const std::string mixed = "Unit u;\r\n\r\nInterface\r\n\r\nImplementation\r\n\r\nEnd.\r\n";
    // sub/deeper has no file of its own and takes the one in sub, which makes two mixed results in
    // the middle. z is outside sub and falls back to the file in proj.
    EXPECT_EQ(r.out, upper + mixed + mixed + upper) << jobs;
    EXPECT_NE(r.err.find("Settings: the project settings file " + sub), std::string::npos) << r.err;
  }
  // --set applies under every project file; --settings names one file for all.
  EXPECT_EQ(Run({"-r", "--stdout", "--set", "Capitalisation.ReservedWords=ctLower", "proj"}).out.find("Unit"),
            std::string::npos);
  const std::string named = tree.Write("named.reg", caps("1"));
  // Lower case is asked for by name, so the capitals that proj/.plexor.reg would give must not
  // appear.
  EXPECT_EQ(Run({"-r", "--stdout", "--settings", named, "proj"}).out.find("UNIT"), std::string::npos);

  // A value that does not fit is reported, naming the subfolder's file.
  WriteWork("proj/sub/.plexor.reg", caps("2", "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\n"
                                             "\"MaxLineLength\"=\"abc\"\n"));
  // "abc" is no number, but the file can still be read, so the run only reports it and goes on.
  const TCliResult bad = Run({"-r", "--stdout", "proj"});
  EXPECT_EQ(bad.status, 0) << bad.err;
  EXPECT_NE(bad.err.find(sub), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("MaxLineLength"), std::string::npos) << bad.err;

  // Unreadable settings in a subfolder: nothing is written, not even above it.
  WriteWork("proj/sub/.plexor.reg", caps("2", "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\n"
                                             "\"MaxLineLength\"=dword:00000010\n"));
  WriteWork("proj/a.pas", kMessy);
  // The value is now written in the dword form, which makes the file count as unreadable and not
  // merely as holding a bad value.
  const TCliResult unreadable = Run({"-r", "-y", "--backup", "inplace", "proj"});
  EXPECT_EQ(unreadable.status, 2) << unreadable.err;
  EXPECT_NE(unreadable.err.find(sub), std::string::npos) << unreadable.err;
  // proj/a.pas comes before the subfolder in the run order. Finding it unchanged shows that the
  // settings for the whole tree are read before the first file is written.
  EXPECT_EQ(TTempTree::Read(Work("proj/a.pas")), kMessy);
}

TEST_F(ExitStatusTest, MaxTokensRaisesTheWritersGuard) {
  std::string many;
  // Each round adds a name, a semicolon and a line end. The names and semicolons alone make 120000
  // tokens, above the default limit of 100000 and well below the raised one.
  for (int i = 0; i < 60000; ++i) many += "a;\n";
  const TCliResult guarded = Run({}, many);
  EXPECT_EQ(guarded.status, 3);
  EXPECT_NE(guarded.err.find("Too many tokens (100000) in file <stdin> Suspected program error. If you are parsing "
                             "large input files, raise the limit with --max-tokens."),
            std::string::npos)
      << guarded.err;
  const TCliResult raised = Run({"--max-tokens", "1000000"}, many);
  EXPECT_EQ(raised.status, 0) << raised.err;
  // The message must quote the limit in force, not the default.
  EXPECT_NE(Run({"--max-tokens", "100"}, many).err.find("Too many tokens (100) "), std::string::npos);
  // Zero is refused as bad usage and does not mean "no limit".
  EXPECT_EQ(Run({"--max-tokens", "0"}, many).status, 2);
}

TEST_F(ExitStatusTest, DiffShowsWhatFormattingWouldChange) {
  WriteWork("a.pas", "unit a;\ninterface\nimplementation\nBEGIN\nEND.\n");
  const TCliResult r = Run({"--diff", "a.pas"});
  EXPECT_EQ(r.status, 1) << r.err;
  // The hunk header counts 5 old and 8 new lines. The new text keeps three lines, adds a blank one
  // after each of them, and has begin and end in lower case, which makes 3 + 3 + 2 = 8.
  EXPECT_EQ(r.out,
            "--- a.pas\n+++ a.pas\n@@ -1,5 +1,8 @@\n unit a;\n+\n interface\n+\n implementation\n-BEGIN\n-END.\n"
            "+\n+begin\n+end.\n");
  // --diff shows the change without making it.
  EXPECT_EQ(TTempTree::Read(Work("a.pas")), "unit a;\ninterface\nimplementation\nBEGIN\nEND.\n");
  WriteWork("b.pas", Formatted(kMessy));
  const TCliResult none = Run({"--diff", "b.pas"});
  // As with --check, status 0 and empty output mean that nothing would change.
  EXPECT_EQ(none.status, 0);
  EXPECT_EQ(none.out, "");
}

// The README's settings reference is the key table's own print.
TEST_F(ExitStatusTest, TheReadmesSettingsReferenceIsTheKeyTables) {
  const std::string readme = TTempTree::Read(std::string(PLEXOR_SOURCE_DIR) + "/README.md");
  const std::string begin = "<!-- settings reference: plexor --settings-reference -->\n";
  const std::string end = "<!-- end of the settings reference -->";
  const auto from = readme.find(begin), to = readme.find(end);
  // Both markers have to be found before the cut below, because its positions are worked out from
  // them.
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const TCliResult r = Run({"--settings-reference"});
  EXPECT_EQ(r.status, 0);
  // The first marker is 57 characters long with its line end. If it stood at 1000 and the end
  // marker at 5000, the part compared would start at 1057 and be 3943 long.
  EXPECT_EQ(readme.substr(from + begin.size(), to - from - begin.size()), r.out)
      << "run: build/src/cli/plexor --settings-reference, and put its output in the README";
  // The function linked into this test must give the same text as the command, so README, command
  // and key table agree.
  EXPECT_EQ(r.out, SettingsReference());
}

}  // namespace
}  // namespace plexor
