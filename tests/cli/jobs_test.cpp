// A directory run on several workers gives what one worker gives, on real code.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/convert/temp_tree.h"
#include "run_cli.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;
using test::TCliEnvironment;
using test::TCliResult;
using test::TTempTree;

// A machine without this folder skips the test below instead of failing it.
const char* const kCorpus = "/usr/share/fpcsrc/3.2.2";

// Every output file under the directory, by name; removed once read.
std::map<std::string, std::string> TakeOutputs(const std::string& directory) {
  std::map<std::string, std::string> outputs;
  for (const auto& e : fs::recursive_directory_iterator(directory))
    if (e.is_regular_file() && e.path().extension() == ".out")
      outputs[fs::relative(e.path(), directory).string()] = TTempTree::Read(e.path().string());
  // Files are removed after the walk has ended, because deleting during a recursive walk leaves it
  // open what the iterator still visits. The removal also keeps outputs of the one-worker run from
  // being counted for the second run.
  for (const auto& [name, text] : outputs) fs::remove(fs::path(directory) / name);
  return outputs;
}

// Without a line break in the log, find gives npos, adding 1 wraps it to 0, and the whole text is
// returned.
std::string LogWithoutHeader(const TCliEnvironment& env) {
  const std::string log = TTempTree::Read(env.LogFile());
  return log.substr(std::min(log.size(), log.find('\n') + 1));
}

TEST(CliJobs, WorkersGiveTheSameFilesMessagesAndLogAsOneOnTheCorpus) {
  if (!fs::is_directory(kCorpus)) GTEST_SKIP() << kCorpus << " is not installed";
  TTempTree tree;
  const TCliEnvironment env(tree.Path("home"));
  // Every fourth source of the corpus, in its own folders; .pp files are renamed so that a
  // directory run takes them.
  std::vector<fs::path> sources;
  for (const auto& e : fs::recursive_directory_iterator(kCorpus)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".pas" || ext == ".pp")) sources.push_back(e.path());
  }
  // A directory walk has no fixed order, so sorting comes before the pick of every fourth file to
  // make the sample repeatable.
  std::sort(sources.begin(), sources.end());
  for (std::size_t i = 0; i < sources.size(); i += 4) {
    fs::path to = tree.Path("work/src") / fs::relative(sources[i], kCorpus);
    // An a.pp becomes a_pp.pas, which keeps it apart from an a.pas picked from the same folder.
    if (to.extension() == ".pp") to.replace_filename(to.stem().string() + "_pp.pas");
    fs::create_directories(to.parent_path());
    fs::copy_file(sources[i], to);
  }
  const std::string work = tree.Path("work");
  // hardware_concurrency may return 0 or 1; the floor of 2 keeps the second run from being another
  // one-worker run.
  const std::string jobs = std::to_string(std::max(2u, std::thread::hardware_concurrency()));

  const TCliResult one = env.Run({"-r", "--jobs", "1", "src"}, "", work);
  const auto oneOutputs = TakeOutputs(tree.Path("work/src"));
  const std::string oneLog = LogWithoutHeader(env);
  // Two empty maps would compare equal further down, so a run without outputs has to stop the test
  // here.
  ASSERT_FALSE(oneOutputs.empty()) << one.err.substr(0, 2000);
  EXPECT_NE(oneLog.find("\nFinished processing "), std::string::npos);

  const TCliResult many = env.Run({"-r", "--jobs", jobs, "src"}, "", work);
  const auto manyOutputs = TakeOutputs(tree.Path("work/src"));
  EXPECT_EQ(many.status, one.status);
  EXPECT_EQ(manyOutputs.size(), oneOutputs.size());
  EXPECT_TRUE(manyOutputs == oneOutputs) << "the output files differ";
  EXPECT_TRUE(many.err == one.err) << "the messages differ";
  EXPECT_TRUE(LogWithoutHeader(env) == oneLog) << "the logs differ";
}

}  // namespace
}  // namespace plexor
