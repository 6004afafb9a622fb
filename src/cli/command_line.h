#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plexor {
class TSettings;
class TPlexorEngine;
}  // namespace plexor

namespace plexor::cli {

// Exit statuses.
enum TExitStatus : int {
  ExitDone = 0,      // every file formatted or already formatted
  ExitChanges = 1,   // --check or --diff found files whose formatting would change
  ExitUsage = 2,     // bad usage, a missing file or directory, unreadable settings
  ExitFailed = 3,    // a file could not be converted, read or written, or was skipped
};

struct TOptions {
  std::vector<std::string> Paths;
  bool Recursive = false;
  std::string SettingsFile;
  std::vector<std::string> Sets;
  std::string Mode;
  std::string Backup;
  bool Stdout = false;
  bool Check = false;
  bool Diff = false;
  bool Yes = false;
  bool Quiet = false;
  bool Verbose = false;
  bool DumpSettings = false;
  bool SettingsReference = false;
  bool DumpTokens = false;
  int Jobs = 0;       // 0: the number of cores
  int MaxTokens = 0;  // 0: the writer's default

  bool operator==(const TOptions&) const = default;
};

// The arguments as the full parser reads them: -1 to go on, else the exit status, with help,
// the version or the usage error written.
int ParseArguments(int argc, char** argv, TOptions& options);

// The plexor command: parses the arguments, loads the settings (never storing them) and runs.
class TCommandLine {
 public:
  TCommandLine();
  ~TCommandLine();
  int Main(int argc, char** argv);
  // After Main: whether a run was cut short by an error, leaving the engine's log or a unit's
  // output open. Otherwise everything is written and closed, and the process may end without
  // taking this object apart.
  bool CutShort() const { return cutShort_; }

 private:
  int Parse(int argc, char** argv);
  // The settings for a PATH ("-": the current folder), loaded once per file; nullptr, with
  // the message given and the status set to ExitUsage, when they cannot be had.
  // directory: whether PATH is one, when already known.
  TSettings* SettingsFor(const std::string& path, std::optional<bool> directory = std::nullopt);
  // The settings that govern the files of a folder a directory run enters; nullptr, with
  // the message given, when they cannot be read.
  TSettings* FolderSettings(const std::string& folder);
  // The project settings file that governs files in folder: .plexor.reg in the folder or
  // the nearest parent, looking no further up than the root or the first folder that holds
  // .git. Empty when there is none. Each folder is looked at once.
  std::string ProjectSettingsOf(const std::string& folder);
  TSettings* SettingsFromFile(const std::string& file, bool named);
  std::unique_ptr<TSettings> LoadSettings(const std::string& file, bool named);
  int Run();
  void RunStandardInput(TSettings& settings);
  void RunPath(const std::string& path, bool directory, TSettings& settings);
  bool Confirmed(const std::string& path, bool directory, TSettings& settings);
  void SetUpEngine(bool directories);  // directories: a PATH is one
  // A result that goes to standard output, a --check list or a --diff instead of a file.
  void TakeResult(const std::string& name, const std::string& original, const std::string& result);
  bool WriteOut(const std::string& text);
  int ExitStatus() const;
  void Summary();

  void Status(const std::string& text);
  void Error(const std::string& text);
  // The engine's own end-of-run line, which the command's summary replaces.
  static bool IsRunSummary(const std::string& text);

  TOptions options_;
  std::map<std::string, std::unique_ptr<TSettings>> settings_;  // by settings file name
  std::map<std::string, std::string> projectFiles_;  // by absolute folder name
  std::unique_ptr<TPlexorEngine> engine_;
  bool folderSettingsFailed_ = false;
  bool requestFailed_ = false;  // a message about the request itself (exit 2)
  bool outputFailed_ = false;
  bool aborted_ = false;
  bool cutShort_ = false;
  bool nothingFound_ = false;  // a directory without a unit to format
  int formatted_ = 0;          // written, or (--check, --diff) would change
  int unchanged_ = 0;
  int skipped_ = 0;
  int failed_ = 0;
};

}  // namespace plexor::cli
