// Directory runs on several workers give what one worker gives: the same files, messages,
// questions and log, in the same order.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/convert/file_converter.h"
#include "support/format.h"
#include "temp_tree.h"
#include "units.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;
using test::TTempTree;

using test::kUnit;
using test::TooManyTokens;

// A unit that uses a word of the Replace list once.
std::string UsesFoo(int i) {
  // The number stands in the unit name and in the body, so each file has its own text and a result
  // that lands in the wrong file shows. The extra blanks around := give the formatter something to
  // change.
  return "unit n" + std::to_string(i) + ";\ninterface\nimplementation\nprocedure P;\nbegin\n  foo  :=  " +
         std::to_string(i) + ";\nend;\nend.\n";
}

// Everything that can be observed of a run, in a form that compares with ==. The log's first line
// is left out because it differs between runs.
struct TRunRecord {
  std::vector<std::string> Messages;  // every callback, tagged, in order
  std::string Log;                    // without the "Logging started at" line
  std::string Tree;                   // every entry with its mode and bytes
  std::string Thrown;
  int FileCount = 0;
  int FailedCount = 0;
  bool Aborted = false;
};

// One tree with its settings and answers. Files are written first, then Extra runs on the finished
// tree; Set is applied after the defaults of RunScenario and may override them.
struct TScenario {
  const char* Name;
  std::vector<std::pair<std::string, std::string>> Files;
  std::function<void(const TTempTree&)> Extra;  // links, directories, permissions
  std::function<void(TSettings&)> Set;
  std::vector<TOverwriteAnswer> Answers;
  bool Results = false;  // take results through OnResult instead of files
  std::vector<std::string> LogHas;  // so that the comparison is about something
  std::string Thrown = "";          // what ends the run, if anything
};

std::string TreeText(const TTempTree& tree) {
  std::string text;
  std::vector<fs::path> all;
  for (const auto& e : fs::recursive_directory_iterator(tree.Root())) all.push_back(e.path());
  // Directory iteration has no defined order, so the entries are sorted before they become text
  // that is compared.
  std::sort(all.begin(), all.end());
  for (const fs::path& p : all) {
    const std::string name = fs::relative(p, tree.Root()).string();
    // Links are tested first because is_directory and reading both follow them. Otherwise a link
    // replaced by a copy of its target would go unnoticed.
    if (fs::is_symlink(p))
      text += name + " -> " + fs::read_symlink(p).string() + "\n";
    else if (fs::is_directory(p))
      text += name + "/\n";
    else
      text += name + " " + std::to_string(TTempTree::Mode(p.string())) + ":\n" + TTempTree::Read(p.string()) + "\n";
  }
  return text;
}

void Build(const TTempTree& tree, const TScenario& s) {
  // An earlier run may have left read-only entries, which are opened up before removal. Links are
  // passed over since chmod would act on their target.
  for (const auto& e : fs::recursive_directory_iterator(tree.Root()))
    if (!e.is_symlink()) ::chmod(e.path().c_str(), 0700);
  for (const auto& e : fs::directory_iterator(tree.Root())) fs::remove_all(e.path());
  for (const auto& [name, bytes] : s.Files) tree.Write(name, bytes);
  // Comes after the files because it changes their permissions or adds links to them.
  if (s.Extra) s.Extra(tree);
}

// Builds the tree anew, runs one converter on it and records the outcome. Two calls differ only in
// jobs, so a difference between their records is due to the number of workers.
TRunRecord RunScenario(const TTempTree& tree, const TScenario& s, int jobs) {
  Build(tree, s);
  TSettings settings("");
  test::TTestLogPlace place(settings);
  settings.File().SourceMode = fmDirectoryRecursive;
  settings.File().BackupMode = cmSeperateOutput;
  settings.File().Input = tree.Root();
  // Runs after the defaults, so a scenario can choose another source or backup mode.
  if (s.Set) s.Set(settings);
  // Any log left from an earlier run is removed, so that the text read below belongs to this run
  // alone.
  fs::remove(settings.Log().LogFileName());

  TRunRecord r;
  // A copy for each run, because answering takes from the front and the next run needs the full
  // list again.
  std::deque<TOverwriteAnswer> answers(s.Answers.begin(), s.Answers.end());
  TFileConverter converter;
  converter.SetSettings(&settings);
  converter.Jobs = jobs;
  converter.OnStatusMessage = [&](const std::string& t) { r.Messages.push_back("status: " + t); };
  converter.OnErrorMessage = [&](const std::string& t) { r.Messages.push_back("error: " + t); };
  converter.OnShowMessage = [&](const std::string& t) { r.Messages.push_back("shown: " + t); };
  converter.OnOverwriteQuestion = [&](const std::string& q) {
    r.Messages.push_back("question: " + q);
    if (answers.empty()) return TOverwriteAnswer::Closed;
    const TOverwriteAnswer a = answers.front();
    answers.pop_front();
    return a;
  };
  // The callback is set only on request, since its mere presence makes the converter hand over
  // results instead of writing files.
  if (s.Results)
    converter.OnResult = [&](const std::string& name, const std::string& text) {
      r.Messages.push_back("result: " + name + "\n" + text);
    };
  // An exception is kept as text, so the log, tree and counts up to that point can still be
  // compared.
  try {
    converter.Convert();
  } catch (const std::exception& e) {
    r.Thrown = e.what();
  }
  // The log is closed before it is read, so that no line is still waiting to be written.
  converter.Log->CloseLog();
  const std::string log = TTempTree::Read(settings.Log().LogFileName());
  // Cuts the first line: with its line feed at position 30 the text starts at 31. With no line
  // feed npos + 1 wraps to 0 and everything is kept.
  r.Log = log.substr(std::min(log.size(), log.find('\n') + 1));
  r.Tree = TreeText(tree);
  r.FileCount = converter.FileCount;
  r.FailedCount = converter.FailedCount;
  r.Aborted = converter.Aborted;
  return r;
}

std::vector<TScenario> Scenarios() {
  std::vector<TScenario> all;

  TScenario mixed{"every kind of unit message over a tree", {}, nullptr, nullptr, {}, false, {}};
  mixed.Files = {
      {"a.pas", kUnit},
      {"b.pas", TooManyTokens()},
      {"c.pas", ""},
      {"d.pas", "unit d;\ninterface\nimplementation\nprocedure P;\nbegin\nend;\nvar r: real;\nend.\n"},
      {"e.pas", "unit e;\ninterface\nimplementation\nbegin\n  x := 1 ! 2;\nend;\nend;\nend.\n"},
      {"Excluded.pas", kUnit},
      {"notes.txt", "x"},
      {"sub/f.pas", "unit f;\ninterface\nuses SysUtils, OldUnit;\nimplementation\nvar myword: integer;\nend.\n"},
      {"sub/g.dpr", "unit g;\ninterface\nuses OldUnit, Classes;\nimplementation\nbegin\n  foo;\nend.\n"},
      {"sub/skip/h.pas", kUnit},
  };
  // The numbers run from 100 to 123, all with three digits, so sorting by name is also sorting by
  // number.
  for (int i = 0; i < 24; ++i) mixed.Files.emplace_back("many/n" + std::to_string(100 + i) + ".pas", UsesFoo(i));
  mixed.Set = [](TSettings& s) {
    s.File().ExclusionsDirs = {"skip"};
    s.File().ExclusionsFiles = {"excluded"};
    s.Replace().Enabled = true;
    s.Replace().Words = {"foo; bar"};
    // The entry "foo; bar" is one string holding the word and its replacement. SplitWords has to
    // follow the assignment so that the pair is taken from the new list.
    s.Replace().SplitWords();
    s.SpecificWordCaps().Enabled = true;
    s.SpecificWordCaps().Words = {"MyWord"};
    s.Uses().RemoveEnabled = true;
    s.Uses().Remove = {"OldUnit"};
    s.Uses().InsertInterfaceEnabled = true;
    s.Uses().InsertInterface = {"NewUnit"};
  };
  // The totals are sums over the whole tree, so the workers' counts must be brought together. The
  // 25 replacements are the 24 units in many and sub/g.dpr. The 31 files are a to e, the two in
  // sub and those 24; excluded files and notes.txt do not count.
  mixed.LogHas = {"Replace: 25 changes were made",
                  "Specific word caps: One change was made: myword - MyWord",
                  "Uses clause removal: 2 removals were made",
                  "Uses clause insertion: ",
                  "Error: Unknown punctuation token found",
                  "Warning: ",
                  "Exluded dir: ",
                  "Exluded file: ",
                  " tokens found",
                  "Finished processing 31 files"};
  all.push_back(mixed);

  // With each token logged, the files write many lines each, and lines of two files mixed together
  // would show at once.
  TScenario tokens{"every token logged", {}, nullptr, nullptr, {}, false, {"Reserved word: unit", "Finished processing 6 files"}};
  for (int i = 0; i < 6; ++i) tokens.Files.emplace_back("t" + std::to_string(i) + ".pas", UsesFoo(i));
  tokens.Set = [](TSettings& s) { s.Log().LogLevel = eLogTokens; };
  all.push_back(tokens);

  TScenario backups{"in place with backups, the questions in file order", {}, nullptr, nullptr, {}, false, {}};
  // n[0] is the letter's character code, 97 for a, which again gives each unit its own text.
  for (const char* n : {"a", "b", "c", "d", "e", "f", "g"}) backups.Files.emplace_back(std::string(n) + ".pas", UsesFoo(n[0]));
  backups.Files.insert(backups.Files.end(), {{"a.bak", "old a"}, {"c.bak", "old c"}, {"e.bak", "old e"}, {"g.bak", "old g"}});
  backups.Extra = [](const TTempTree& t) { ::chmod(t.Path("d.pas").c_str(), 0444); };
  backups.Set = [](TSettings& s) {
    s.File().SourceMode = fmDirectory;
    s.File().BackupMode = cmInPlaceWithBackup;
  };
  // a.bak gets No, c.bak Yes and e.bak All, which also covers g.bak, so three answers serve four
  // backups. With a skipped and d read-only, b, c, e, f and g make the five processed files.
  backups.Answers = {TOverwriteAnswer::No, TOverwriteAnswer::Yes, TOverwriteAnswer::All};
  backups.LogHas = {"Skipped file: ", "cannot be processed as it is read only", "Finished processing 5 files"};
  all.push_back(backups);

  // Only c.out exists, so a and b are done when the question for c is answered with Abort. Workers
  // may already be busy with later files, but no output of theirs may appear.
  TScenario abort{"an abort ends the run", {}, nullptr, nullptr, {TOverwriteAnswer::Abort}, false, {"Aborted after 2 files"}};
  for (const char* n : {"a", "b", "c", "d", "e", "f", "g", "h"}) abort.Files.emplace_back(std::string(n) + ".pas", UsesFoo(n[0]));
  abort.Files.emplace_back("c.out", "old");
  all.push_back(abort);

  // The first conversion changes the file the others read: each must read what the one
  // before wrote, as one worker does.
  TScenario links{"in place through links to one file", {}, nullptr, nullptr, {}, false, {"Finished processing 5 files"}};
  links.Files = {{"real/u.pas", "unit   u;interface implementation procedure P;begin foo:=1;end;end."},
                 {"a.pas", kUnit},
                 {"z.pas", kUnit}};
  links.Extra = [](const TTempTree& t) {
    // The target is relative to the link's own directory, so the link works wherever the tree
    // lies. Five names are processed, though l1.pas, l2.pas and real/u.pas are one file.
    fs::create_symlink("real/u.pas", t.Path("l1.pas"));
    fs::create_symlink("real/u.pas", t.Path("l2.pas"));
  };
  links.Set = [](TSettings& s) { s.File().BackupMode = cmInPlace; };
  all.push_back(links);

  // The queued Yes keeps a question about c.out from skipping the file, so the run gets as far as
  // the failing write. The failed file is still among the six processed.
  TScenario fails{"a file that cannot be written is reported and the run goes on", {}, nullptr, nullptr,
                  {TOverwriteAnswer::Yes}, false,
                  {"Error: Could not write the result: Could not write the file ", "c.out: Is a directory",
                   "Finished processing 6 files"}};
  for (const char* n : {"a", "b", "c", "d", "e", "f"}) fails.Files.emplace_back(std::string(n) + ".pas", UsesFoo(n[0]));
  // Writing a file below c.out makes c.out a directory that is not empty, in the place where the
  // output of c.pas should go.
  fails.Files.emplace_back("c.out/inside", "a directory is no output file");
  fails.Set = [](TSettings& s) { s.File().SourceMode = fmDirectory; };
  all.push_back(fails);

  TScenario results{"results without files", {}, nullptr, nullptr, {}, true, {"Finished processing 12 files"}};
  for (int i = 0; i < 12; ++i) results.Files.emplace_back("r" + std::to_string(10 + i) + ".pas", UsesFoo(i));
  all.push_back(results);
  return all;
}

TEST(Jobs, SeveralWorkersGiveWhatOneGives) {
  for (const TScenario& s : Scenarios()) {
    SCOPED_TRACE(s.Name);
    // All runs of a scenario share one root, because messages and log contain full paths and would
    // differ between two trees.
    TTempTree tree;
    const TRunRecord one = RunScenario(tree, s, 1);
    // Checked on the single-worker run only. The others must equal it, so they contain these lines
    // too.
    for (const std::string& line : s.LogHas) EXPECT_NE(one.Log.find(line), std::string::npos) << line << "\n" << one.Log;
    // Searching for an empty text always succeeds, so the find below says nothing when no
    // exception is expected. This line covers that case.
    EXPECT_EQ(one.Thrown.empty(), s.Thrown.empty()) << one.Thrown;
    EXPECT_NE(one.Thrown.find(s.Thrown), std::string::npos) << one.Thrown;
    // Eight workers are more than some scenarios have files, so idle workers are covered as well.
    for (int jobs : {2, 8}) {
      SCOPED_TRACE(jobs);
      const TRunRecord many = RunScenario(tree, s, jobs);
      EXPECT_EQ(many.Messages, one.Messages);
      EXPECT_EQ(many.Log, one.Log);
      EXPECT_EQ(many.Tree, one.Tree);
      EXPECT_EQ(many.Thrown, one.Thrown);
      EXPECT_EQ(many.FileCount, one.FileCount);
      EXPECT_EQ(many.FailedCount, one.FailedCount);
      EXPECT_EQ(many.Aborted, one.Aborted);
    }
  }
}

}  // namespace
}  // namespace plexor
