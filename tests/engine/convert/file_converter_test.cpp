/*
 * Runs a TFileConverter over units written to temporary directories, then checks the files, the
 * log and the recorded callbacks. The fixture connects the converter's callbacks to lists, and Run
 * sets the modes and the input, clears those lists and converts. Settings, queued answers and the
 * converter itself live on between the runs of one test, so a later run starts from what earlier
 * ones left. Expected texts come from formatting the same unit through test::Format under the same
 * settings.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/convert/file_converter.h"
#include "support/format.h"
#include "temp_tree.h"
#include "units.h"

namespace plexor {
namespace {

using test::TTempTree;

using test::kUnit;
using test::TooManyTokens;

// GoogleTest builds a new fixture for each test, so nothing set in one test reaches the next.
// Within a test the state is shared by all its runs.
class FileConverterTest : public testing::Test {
 protected:
  FileConverterTest() {
    // The settings are handed over by address: Run changes them later and relies on the converter
    // seeing the change without another SetSettings.
    converter.SetSettings(&settings);
    converter.OnStatusMessage = [this](const std::string& s) { status.push_back(s); };
    converter.OnShowMessage = [this](const std::string& s) { shown.push_back(s); };
    converter.OnOverwriteQuestion = [this](const std::string& q) {
      questions.push_back(q);
      // A question with no answer queued gets Closed, which skips the file, so a question that a
      // test did not expect cannot remove anything.
      if (answers.empty()) return TOverwriteAnswer::Closed;
      const TOverwriteAnswer a = answers.front();
      answers.pop_front();
      return a;
    };
  }

  void Run(TSourceMode mode, TBackupMode backup, const std::string& input) {
    settings.File().SourceMode = mode;
    settings.File().BackupMode = backup;
    settings.File().Input = input;
    // The records are cleared so that each check sees one run only. The answers are not, because
    // tests queue them before calling Run.
    status.clear();
    shown.clear();
    questions.clear();
    converter.Convert();
  }
  // Uses the settings as they are at the time of the call, so call it before changing an option
  // that affects formatting.
  std::string Formatted(const std::string& text) { return test::Format(text, settings).value(); }
  std::string LogText() { return TTempTree::Read(settings.Log().LogFileName()); }
  std::vector<std::string> StatusStartingWith(const std::string& prefix) const {
    std::vector<std::string> r;
    // rfind with start position 0 can match only at the beginning, so this keeps messages that
    // start with the prefix, not those that merely contain it.
    for (const auto& s : status)
      if (s.rfind(prefix, 0) == 0) r.push_back(s);
    return r;
  }

  // The order of these members matters: place and converter both refer to settings, so settings
  // must be built before them and destroyed after them.
  TSettings settings{""};
  test::TTestLogPlace place{settings};
  TFileConverter converter;
  TTempTree tree;
  std::vector<std::string> status, shown, questions;
  std::deque<TOverwriteAnswer> answers;
};

TEST_F(FileConverterTest, ConvertsASingleFileInEachMode) {
  struct Case {
    TBackupMode mode;
    std::string resultName;  // where the result goes
    std::string keptName;    // where the original text stays, if anywhere
  };
  const Case cases[] = {
      {cmInPlace, "u.pas", ""},
      {cmInPlaceWithBackup, "u.pas", "u.bak"},
      {cmSeperateOutput, "u.out", "u.pas"},
  };
  for (const Case& c : cases) {
    // A fresh tree for each mode, so that the listing below holds the files of this mode alone.
    TTempTree t;
    const std::string source = t.Write("u.pas", kUnit);
    ::chmod(source.c_str(), 0640);
    Run(fmSingleFile, c.mode, source);
    EXPECT_EQ(TTempTree::Read(t.Path(c.resultName)), Formatted(kUnit)) << c.mode;
    if (!c.keptName.empty()) {
      EXPECT_EQ(TTempTree::Read(t.Path(c.keptName)), kUnit) << c.mode;
    }
    // In the two in-place modes this name now holds the result, so the check shows that the new
    // text got the old file's permissions. With cmSeperateOutput it shows that the source was not
    // touched.
    EXPECT_EQ(TTempTree::Mode(source), 0640u) << c.mode;
    // Nothing else is left behind (no temporary files).
    std::string expected = c.keptName.empty() ? "u.pas\n" : (c.mode == cmSeperateOutput ? "u.out\nu.pas\n" : "u.bak\nu.pas\n");
    EXPECT_EQ(t.Listing(), expected) << c.mode;
    EXPECT_EQ(status.back(), "Finished processing 1 files");
  }
}

// The conversion fails after the source has been read, so this covers the order of work: nothing
// may be moved or written until there is a result. Mode 0604 is unusual enough that a file created
// anew would hardly have it by chance.
TEST_F(FileConverterTest, AFailedConversionLeavesTheSourceAsItWasInEveryMode) {
  const std::string big = TooManyTokens();
  for (TBackupMode mode : {cmInPlace, cmInPlaceWithBackup, cmSeperateOutput}) {
    TTempTree t;
    const std::string source = t.Write("big.pas", big);
    ::chmod(source.c_str(), 0604);
    Run(fmSingleFile, mode, source);
    EXPECT_EQ(TTempTree::Read(source), big) << mode;
    EXPECT_EQ(TTempTree::Mode(source), 0604u) << mode;
    EXPECT_EQ(StatusStartingWith("Could not convert the unit: Too many tokens").size(), 1u) << mode;
    // Nothing stands beside it: a backup is made only for a result that is written.
    EXPECT_EQ(t.Listing(), "big.pas\n") << mode;
  }
}

TEST_F(FileConverterTest, ThreeUnitsOfWhichTheSecondFails) {
  tree.Write("a.pas", kUnit);
  tree.Write("b.pas", TooManyTokens());
  tree.Write("c.pas", kUnit);
  Run(fmDirectory, cmSeperateOutput, tree.Root());
  EXPECT_EQ(StatusStartingWith("Could not convert the unit: "),
            std::vector<std::string>{"Could not convert the unit: Too many tokens (100000) in file " +
                                     tree.Path("b.pas") +
                                     " Suspected program error. If you are parsing large input files, raise the limit."});
  // The failed unit counts as processed: three files were tried, of which FailedCount reports one.
  EXPECT_EQ(status.back(), "Finished processing 3 files");
  EXPECT_EQ(converter.FailedCount, 1);
  EXPECT_TRUE(TTempTree::Exists(tree.Path("a.out")));
  EXPECT_FALSE(TTempTree::Exists(tree.Path("b.out")));
  // The third unit's output shows that the run went on after the failure.
  EXPECT_EQ(TTempTree::Read(tree.Path("c.out")), Formatted(kUnit));
}

TEST_F(FileConverterTest, ExcludedFilesAreSkippedInDirectoryModesOnly) {
  // The exclusion is written without extension and in lower case, yet it must match Unit1.pas.
  settings.File().ExclusionsFiles = {"unit1"};
  const std::string source = tree.Write("Unit1.pas", kUnit);
  Run(fmDirectory, cmSeperateOutput, tree.Root());
  EXPECT_FALSE(TTempTree::Exists(tree.Path("Unit1.out")));
  EXPECT_NE(LogText().find("Exluded file: " + source + "\n"), std::string::npos) << LogText();
  // An excluded file does not count as processed.
  EXPECT_EQ(status.back(), "Finished processing 0 files");

  // The exclusion is still set here. A file named directly as the input is converted all the same.
  Run(fmSingleFile, cmSeperateOutput, source);
  EXPECT_TRUE(TTempTree::Exists(tree.Path("Unit1.out")));
}

TEST_F(FileConverterTest, ReadOnlyFilesAreSkippedInPlaceOnly) {
  struct Case {
    TBackupMode mode;
    bool converted;
  };
  // With cmSeperateOutput the source is only read, so its missing write permission does not
  // matter. The other two modes would have to replace it.
  for (const Case c : {Case{cmInPlace, false}, Case{cmInPlaceWithBackup, false}, Case{cmSeperateOutput, true}}) {
    TTempTree t;
    const std::string source = t.Write("r.pas", "unit r;   end.");
    ::chmod(source.c_str(), 0444);
    Run(fmSingleFile, c.mode, source);
    EXPECT_EQ(TTempTree::Read(source), "unit r;   end.") << c.mode;
    if (c.converted) {
      EXPECT_EQ(t.Listing(), "r.out\nr.pas\n");
    } else {
      EXPECT_EQ(t.Listing(), "r.pas\n") << c.mode;
      EXPECT_NE(LogText().find("Error: File: " + source + " cannot be processed as it is read only\n"),
                std::string::npos)
          << LogText();
    }
  }
}

TEST_F(FileConverterTest, TheOverwriteQuestionsAnswers) {
  const std::string question = "Output/backup file " + tree.Path("a.out") + " exists already. Remove it?";
  tree.Write("a.pas", kUnit);
  tree.Write("b.pas", kUnit);

  // No, and a closed question, keep the old output and skip the file.
  for (TOverwriteAnswer answer : {TOverwriteAnswer::No, TOverwriteAnswer::Closed}) {
    // Written again in each round, since the question is asked only when the output exists.
    tree.Write("a.out", "old");
    answers = {answer};
    Run(fmSingleFile, cmSeperateOutput, tree.Path("a.pas"));
    EXPECT_EQ(questions, std::vector<std::string>{question});
    EXPECT_EQ(TTempTree::Read(tree.Path("a.out")), "old");
    EXPECT_EQ(StatusStartingWith("Skipped file: ").size(), 1u);
    EXPECT_EQ(status.back(), "Finished processing 0 files");
  }

  // Yes removes it and formats.
  answers = {TOverwriteAnswer::Yes};
  // The a.out of the last refused round is still there, so this run asks as well.
  Run(fmSingleFile, cmSeperateOutput, tree.Path("a.pas"));
  EXPECT_EQ(TTempTree::Read(tree.Path("a.out")), Formatted(kUnit));
  EXPECT_EQ(status.back(), "Finished processing 1 files");

  // Abort ends the run before the next file.
  tree.Write("a.out", "old");
  tree.Write("b.out", "old");
  answers = {TOverwriteAnswer::Abort};
  Run(fmDirectory, cmSeperateOutput, tree.Root());
  // One question for two existing outputs: b.pas, which comes after a.pas, was never reached.
  EXPECT_EQ(questions, std::vector<std::string>{question});
  EXPECT_EQ(TTempTree::Read(tree.Path("a.out")), "old");
  EXPECT_EQ(TTempTree::Read(tree.Path("b.out")), "old");
  EXPECT_EQ(status.back(), "Aborted after 0 files");

  // All answers this question and every later one, in this run and the next.
  answers = {TOverwriteAnswer::All};
  // Both outputs exist again. The question for a.out is answered with All, and b.out is then
  // replaced without asking.
  Run(fmDirectory, cmSeperateOutput, tree.Root());
  EXPECT_EQ(questions.size(), 1u);
  EXPECT_EQ(TTempTree::Read(tree.Path("b.out")), Formatted(kUnit));
  // The converter remembers All beyond the run, so this part has to stay last: no later run with
  // this converter would ask.
  Run(fmDirectory, cmSeperateOutput, tree.Root());
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(status.back(), "Finished processing 2 files");
}

TEST_F(FileConverterTest, WithoutAQuestionCallbackNothingIsOverwritten) {
  // With no one to ask, the file is skipped as if the answer had been no, and both the source and
  // the old backup stay.
  converter.OnOverwriteQuestion = nullptr;
  tree.Write("a.pas", kUnit);
  tree.Write("a.bak", "old backup");
  Run(fmSingleFile, cmInPlaceWithBackup, tree.Path("a.pas"));
  EXPECT_EQ(TTempTree::Read(tree.Path("a.pas")), kUnit);
  EXPECT_EQ(TTempTree::Read(tree.Path("a.bak")), "old backup");
}

TEST_F(FileConverterTest, DirectoryOrderExtensionsAndExcludedDirectories) {
  // Of these ten names six are expected below. The others are x.txt, pas, which has no extension,
  // .hidden.pas, and skip/f.pas in the excluded directory. Extensions match in any case.
  for (const char* name : {"b.pas", "A.PAS", "c.Dpr", "x.txt", "pas", ".hidden.pas", "sub/d.pas",
                           "sub/deeper/e.pas", "skip/f.pas", "z/g.dpr"})
    tree.Write(name, kUnit);
  // A directory named like a unit must be entered as a directory and not formatted as a file.
  std::filesystem::create_directories(tree.Path("dir.pas"));
  // Upper case here against skip on disk: directory exclusions ignore case too.
  settings.File().ExclusionsDirs = {"SKIP"};
  const std::string root = tree.Root() + "/";

  Run(fmDirectoryRecursive, cmSeperateOutput, tree.Root());
  std::vector<std::string> expected;
  for (const char* name : {"A.PAS", "b.pas", "c.Dpr", "sub/d.pas", "sub/deeper/e.pas", "z/g.dpr"})
    expected.push_back("Formatting file " + root + name);
  EXPECT_EQ(StatusStartingWith("Formatting file "), expected);
  EXPECT_EQ(StatusStartingWith("Processing directory "),
            (std::vector<std::string>{"Processing directory " + root, "Processing directory " + root + "dir.pas/",
                                      "Processing directory " + root + "sub/",
                                      "Processing directory " + root + "sub/deeper/",
                                      "Processing directory " + root + "z/"}));
  EXPECT_NE(LogText().find("Exluded dir: " + root + "skip"), std::string::npos) << LogText();

  // Without recursion only A.PAS, b.pas and c.Dpr at the top are left. The .out files of the first
  // run are not taken as units.
  Run(fmDirectory, cmInPlace, tree.Root());
  EXPECT_EQ(StatusStartingWith("Formatting file ").size(), 3u);
}

TEST_F(FileConverterTest, AnOutputNameThatIsTheSourceIsRefused) {
  const std::string source = tree.Write("u.out", kUnit);
  // The Yes is queued as a trap: if the converter asked, it would be allowed to remove its own
  // source. The empty question list shows that it refuses before asking.
  answers = {TOverwriteAnswer::Yes};
  Run(fmSingleFile, cmSeperateOutput, source);
  EXPECT_EQ(TTempTree::Read(source), kUnit);
  EXPECT_TRUE(questions.empty());
  EXPECT_EQ(status.back(), "Finished processing 0 files");
}

TEST_F(FileConverterTest, InPlaceThroughALinkChangesTheFileItPointsTo) {
  const std::string target = tree.Write("real/u.pas", kUnit);
  std::filesystem::create_symlink(target, tree.Path("u.pas"));
  Run(fmSingleFile, cmInPlace, tree.Path("u.pas"));
  // Replacing the directory entry instead of the target's content would turn the link into a plain
  // file and leave the target unformatted.
  EXPECT_TRUE(std::filesystem::is_symlink(tree.Path("u.pas")));
  EXPECT_EQ(TTempTree::Read(target), Formatted(kUnit));
}

TEST_F(FileConverterTest, RequestsThatCannotRun) {
  struct Case {
    TSourceMode mode;
    std::string input;
    std::string message;
  };
  const Case cases[] = {
      {fmSingleFile, "", "Select a file"},
      {fmSingleFile, tree.Path("none.pas"), "The file \"" + tree.Path("none.pas") + "\" does not exist"},
      {fmSingleFile, tree.Root(), "The file \"" + tree.Root() + "\" does not exist"},
      {fmDirectory, tree.Path("nodir"), "The directory " + tree.Path("nodir") + " does not exist"},
  };
  for (const Case& c : cases) {
    Run(c.mode, cmSeperateOutput, c.input);
    // Comparing the whole list also checks that the message is shown once and nothing else is
    // shown with it.
    EXPECT_EQ(shown, std::vector<std::string>{c.message});
  }
  // With GuiMessages off the same text goes to the status callback instead of the message
  // callback.
  converter.GuiMessages = false;
  Run(fmSingleFile, cmSeperateOutput, "");
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(status.front(), "Select a file");
}

TEST_F(FileConverterTest, AnEmptyFileIsReportedAndLeftAlone) {
  const std::string source = tree.Write("e.pas", "");
  Run(fmSingleFile, cmInPlace, source);
  EXPECT_EQ(StatusStartingWith("Could not convert the unit: "),
            std::vector<std::string>{"Could not convert the unit: The file " + source + " is empty"});
  // No backup, output or temporary file stands beside the empty source.
  EXPECT_EQ(tree.Listing(), "e.pas\n");
}

TEST_F(FileConverterTest, RunTimeLineStandsBeforeTheSummary) {
  settings.Log().LOG_TIME = true;
  tree.Write("a.pas", kUnit);
  Run(fmSingleFile, cmSeperateOutput, tree.Path("a.pas"));
  const std::string log = LogText();
  const auto took = log.find("Run took ");
  ASSERT_NE(took, std::string::npos) << log;
  // The duration varies from run to run, so only the text around it is matched, searching on from
  // the place where the line begins.
  EXPECT_NE(log.find(" seconds\n\nFinished processing 1 files\n", took), std::string::npos) << log;
}

TEST_F(FileConverterTest, ResultsCanBeTakenWithoutTouchingFiles) {
  tree.Write("a.pas", kUnit);
  tree.Write("a.out", "old");
  std::vector<std::pair<std::string, std::string>> results;
  // Setting OnResult is what keeps the converter from writing. The existing a.out therefore raises
  // no question in any mode.
  converter.OnResult = [&](const std::string& name, const std::string& text) { results.emplace_back(name, text); };
  for (TBackupMode mode : {cmInPlace, cmInPlaceWithBackup, cmSeperateOutput}) {
    results.clear();
    Run(fmDirectory, mode, tree.Root());
    ASSERT_EQ(results.size(), 1u);
    // The name passed on is that of the source, also in cmSeperateOutput, where the output would
    // have been a.out.
    EXPECT_EQ(results[0].first, tree.Root() + "/a.pas");
    EXPECT_EQ(results[0].second, Formatted(kUnit));
    EXPECT_TRUE(questions.empty());
  }
  EXPECT_EQ(tree.Listing(), "a.out\na.pas\n");
  EXPECT_EQ(TTempTree::Read(tree.Path("a.pas")), kUnit);
}

}  // namespace
}  // namespace plexor
