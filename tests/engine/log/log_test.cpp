/*
 * Exercises TLog against real files: level filtering, line prefixes, opening, rewriting and
 * closing, file system errors, and names already taken by links, pipes or directories. Each
 * fixture test gets its own temporary directory, points the settings at it, logs through the
 * shared log object and reads Plexor.log back from disk. The file opens on the first line actually
 * written, and the next write after CloseLog starts it anew, so tests close the log between runs
 * they want to compare. The last two tests need no directory: one uses a log without settings, the
 * other checks date formatting alone.
 */
#include "engine/log/log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

// The destructor body runs before the members are destroyed, so a test that leaves the log open
// has its directory removed while the file is still open. POSIX allows this.
class LogTest : public ::testing::Test {
 protected:
  LogTest() {
    std::string t = (fs::temp_directory_path() / "plexor-log-XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer itself, hence the writable data(). dir is set
    // only on success, so the destructor never removes a directory that was not created here.
    if (::mkdtemp(t.data())) dir = t;
    settings.Log().LogPlace = eLogSpecifiedDir;
    settings.Log().SpecifiedDirectory = dir.string();
    // The log gets the address, not a snapshot: tests change LogLevel or SpecifiedDirectory
    // afterwards and expect the next call to follow.
    log.SetSettings(&settings);
  }
  ~LogTest() override {
    // With an error_code remove_all reports failure without a file system exception, which must
    // not leave a destructor.
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  std::string Path() const { return (dir / "Plexor.log").string(); }
  std::string Text() const {
    // Binary mode keeps line breaks as stored. A file that cannot be opened gives an empty string,
    // which BodyLines then reports as a failure.
    std::ifstream in(Path(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  // The file's lines after the header, which is checked on the way.
  std::vector<std::string> BodyLines() const {
    std::vector<std::string> lines;
    std::istringstream in(Text());
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    // EXPECT_FALSE records the failure but carries on, so the return below is what keeps front()
    // from being called on an empty vector.
    EXPECT_FALSE(lines.empty());
    if (lines.empty()) return lines;
    static const std::regex header(
        "Logging started at \\d\\d (Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \\d{4} \\d\\d:\\d\\d:\\d\\d");
    EXPECT_TRUE(std::regex_match(lines.front(), header)) << lines.front();
    lines.erase(lines.begin());
    return lines;
  }

  // Members are destroyed in reverse order of declaration, so log must stay after settings, whose
  // address it was given.
  fs::path dir;
  TSettings settings{""};
  TLog log;
};

TEST_F(LogTest, CleanRunAtErrorsOnlyHoldsHeaderEmptyLineAndSummary) {
  settings.Log().LogLevel = eLogErrorsOnly;
  log.LogMessage("Processing file x.pas");
  log.EmptyLine();
  log.LogPriorityMessage("Finished processing 1 files");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"", "Finished processing 1 files"}));
}

TEST_F(LogTest, MessagesFollowTheLevel) {
  const std::pair<TLogLevel, bool> cases[] = {{eLogErrorsOnly, false}, {eLogFiles, true}, {eLogTokens, true}};
  for (const auto& [level, written] : cases) {
    settings.Log().LogLevel = level;
    log.LogMessage("message");
    log.LogError("error");
    // Closing ends the run, so the next level starts a new file and BodyLines sees the lines of
    // this level only.
    log.CloseLog();
    std::vector<std::string> expected;
    if (written) expected.push_back("message");
    expected.push_back("Error: error");
    EXPECT_EQ(BodyLines(), expected) << int(level);
  }
}

TEST_F(LogTest, MessageBelowTheLevelDoesNotOpenTheFile) {
  settings.Log().LogLevel = eLogErrorsOnly;
  log.LogMessage("quiet");
  EXPECT_FALSE(log.IsOpen);
  EXPECT_FALSE(fs::exists(Path()));
}

TEST_F(LogTest, LinePrefixesAndPlatformLineBreaks) {
  log.LogError("bad punctuation");
  log.LogWarning("empty begin end block");
  log.EmptyLine();
  log.LogPriorityMessage("summary");
  log.CloseLog();
  std::string text = Text();
  // The header holds the current time, so it is cut off up to and including its line break before
  // the exact comparison.
  std::string body = text.substr(text.find('\n') + 1);
  EXPECT_EQ(body, "Error: bad punctuation\nWarning: empty begin end block\n\nsummary\n");
  EXPECT_EQ(text.find('\r'), std::string::npos);
}

TEST_F(LogTest, SecondRunStartsTheFileAfresh) {
  // The first run is longer than the second on purpose: without truncation, its remaining text
  // would show up after "second run".
  for (const char* line : {"first run", "a longer line of the first run", "its last line"}) log.LogPriorityMessage(line);
  log.CloseLog();
  EXPECT_FALSE(log.IsOpen);
  log.LogPriorityMessage("second run");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"second run"}));
}

// Last run's log is written over in place: its permissions stay, and a log with a second
// name shows the same, new log under both.
TEST_F(LogTest, LastRunsLogKeepsItsPermissionsAndItsOtherNames) {
  log.LogPriorityMessage("first run");
  log.CloseLog();
  // Group read makes this mode differ from the owner-only mode of a newly created log, so a log
  // that was deleted and created again would be noticed.
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  log.LogPriorityMessage("second run");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"second run"}));
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  // A log of one's own made read-only is still replaced, keeping its permissions.
  fs::permissions(Path(), fs::perms::owner_read);
  log.LogPriorityMessage("read-only run");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"read-only run"}));
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all, fs::perms::owner_read);
  fs::permissions(Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

  const fs::path other = dir / "kept.log";
  // Both names now refer to one file. Had the log been replaced by a new file under Path(),
  // kept.log would still hold the old text and equivalent() would be false.
  fs::create_hard_link(Path(), other);
  log.LogPriorityMessage("third run");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"third run"}));
  EXPECT_TRUE(fs::equivalent(Path(), other));
  std::ifstream in(other, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\nthird run\n"), std::string::npos) << text;
}

TEST_F(LogTest, LinesReachTheFileAtOnce) {
  log.LogError("one");
  EXPECT_TRUE(log.IsOpen);
  // The log is still open here, so the line is found only if it was passed to the system without
  // waiting for CloseLog.
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"Error: one"})) << "before closing";
  log.OpenLog();  // open again: nothing happens
  log.LogWarning("two");
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"Error: one", "Warning: two"}));
}

TEST_F(LogTest, DestructionClosesTheFile) {
  {
    // This log shares the fixture's settings and therefore its path. The fixture's own log is
    // never written to here, so the file holds the local one's lines only.
    TLog local;
    local.SetSettings(&settings);
    local.LogPriorityMessage("a");
    local.EmptyLine();
  }
  EXPECT_EQ(BodyLines(), (std::vector<std::string>{"a", ""}));
}

TEST_F(LogTest, FileSystemErrorsAreRaisedNamingTheFile) {
  std::ofstream(dir / "plain") << "x";
  settings.Log().SpecifiedDirectory = (dir / "plain").string();  // a file, not a directory
  try {
    log.LogError("x");
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "plain" / "Plexor.log").string()), std::string::npos) << e.what();
  }
  EXPECT_FALSE(log.IsOpen);
}

// The usual place of the log is the shared temporary directory, where anyone may plant
// something under its name.
TEST_F(LogTest, APlantedNameIsNeverWrittenThrough) {
  const std::string victim = (dir / "victim").string();
  const struct {
    const char* what;
    std::function<void()> plant;
    // Empty where the wording is not fixed by the test: the search then checks only the text up to
    // the path and the colon after it.
    const char* reason;
  } cases[] = {
      {"a link to a file", [&] { fs::create_symlink(victim, Path()); }, "it is a symbolic link"},
      {"a link to nothing yet", [&] { fs::create_symlink(dir / "new", Path()); }, "it is a symbolic link"},
      {"a pipe without a reader", [&] { ::mkfifo(Path().c_str(), 0600); }, ""},
      {"a pipe with a reader", [&] { ::mkfifo(Path().c_str(), 0600); }, "it is not a regular file"},
      {"a directory", [&] { fs::create_directory(Path()); }, ""},
  };
  for (const auto& c : cases) {
    // Order matters: the victim gets its content back first, then the previous case's entry goes.
    // remove_all deletes a symbolic link itself, not its target, so the victim survives.
    std::ofstream(victim) << "precious";
    fs::remove_all(Path());
    c.plant();
    int reader = -1;
    // The reader must exist before the log is opened, since it lets a non-blocking open for
    // writing succeed and so reach the check for a regular file. O_NONBLOCK lets this open return
    // without waiting for a writer.
    if (std::string(c.what) == "a pipe with a reader") reader = ::open(Path().c_str(), O_RDONLY | O_NONBLOCK);
    try {
      log.LogError("x");
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("Cannot open the log file " + Path() + ": " + c.reason), std::string::npos)
          << c.what << ": " << e.what();
    }
    if (reader >= 0) ::close(reader);
    EXPECT_FALSE(log.IsOpen) << c.what;
    std::ifstream in(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious") << c.what;
    // Opening through the dangling link with creation allowed would have made this file.
    EXPECT_FALSE(fs::exists(dir / "new")) << c.what;
  }
  // Once the name is free again the log is written, readable by its owner only.
  fs::remove_all(Path());
  log.LogError("x");
  log.CloseLog();
  EXPECT_EQ(BodyLines(), std::vector<std::string>{"Error: x"});
  EXPECT_EQ(fs::status(Path()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LogTest, ASinkTakesTheLinesAndTheFileTakesThemBackAsTheyWere) {
  std::vector<std::string> lines;
  log.LineSink = [&](const std::string& line) { lines.push_back(line); };
  settings.Log().LogLevel = eLogErrorsOnly;
  log.LogError("e");
  log.LogWarning("w");
  log.EmptyLine();
  log.LogMessage("below the level");
  log.LogPriorityMessage("p");
  EXPECT_EQ(lines, (std::vector<std::string>{"Error: e", "Warning: w", "", "p"}));
  EXPECT_FALSE(log.IsOpen);
  EXPECT_FALSE(fs::exists(Path()));

  // Sends lines to the file again, and also drops the lambda's reference to lines, which is
  // destroyed before the fixture's log.
  log.LineSink = nullptr;
  // LogLine adds no prefix, so "Error: e" comes back as it was and not as "Error: Error: e". The
  // level is still errors only, yet "p" and the empty line are written too.
  for (const std::string& line : lines) log.LogLine(line);
  log.CloseLog();
  EXPECT_EQ(BodyLines(), lines);
}

TEST(LogNoSettingsTest, FirstWriteWithoutSettingsIsAnAssertion) {
  TLog log;
  EXPECT_THROW(log.LogError("x"), EngineError);
  // Even a message that a level might suppress throws, as the level itself comes from the
  // settings.
  EXPECT_THROW(log.LogMessage("x"), EngineError);
  EXPECT_THROW(log.EmptyLine(), EngineError);
  EXPECT_FALSE(log.IsOpen);
  EXPECT_NO_THROW(log.CloseLog());
}

TEST(LogDateTest, FormatsDayMonthNameYearAndTime) {
  const struct {
    int year, month, day, hour, minute, second;
    const char* expected;
  } cases[] = {
      {2024, 3, 5, 14, 3, 9, "05 Mar 2024 14:03:09"},
      {1999, 12, 31, 23, 59, 58, "31 Dec 1999 23:59:58"},
      {2030, 1, 1, 0, 0, 0, "01 Jan 2030 00:00:00"},
      {2025, 9, 17, 9, 5, 7, "17 Sep 2025 09:05:07"},
  };
  for (const auto& c : cases) {
    // tm counts years from 1900 and months from 0, so March 2024 is stored as year 124 and month
    // 2, and must come out as "Mar 2024".
    std::tm tm{};
    tm.tm_year = c.year - 1900;
    tm.tm_mon = c.month - 1;
    tm.tm_mday = c.day;
    tm.tm_hour = c.hour;
    tm.tm_min = c.minute;
    tm.tm_sec = c.second;
    // A negative value makes mktime work out whether daylight saving time applies. mktime reads
    // the fields as local time, so the expected texts hold in whatever zone the test runs,
    // provided FormatDateTime converts back to local time.
    tm.tm_isdst = -1;
    EXPECT_EQ(TLog::FormatDateTime(std::mktime(&tm)), c.expected);
  }
}

}  // namespace
}  // namespace plexor
