#pragma once
#include <memory>
#include <string>
#include <vector>

namespace plexor {
class TSettings;
class TFileConverter;
}  // namespace plexor

namespace plexor::cli {

// Exit statuses.
enum TExitStatus : int {
  ExitDone = 0,
  ExitChanges = 1,   // --check found files whose formatting would change
  ExitUsage = 2,     // bad usage, a missing file or directory, unreadable settings
  ExitFailed = 3,    // a unit could not be converted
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
  bool Yes = false;
  bool Quiet = false;
  bool DumpSettings = false;
  bool DumpTokens = false;
  int Jobs = 0;  // 0: the number of cores
};

// The plexor command: parses the arguments, loads the settings (never storing them) and runs.
class TCommandLine {
 public:
  TCommandLine();
  ~TCommandLine();
  int Main(int argc, char** argv);

 private:
  int Parse(int argc, char** argv);
  int LoadSettings();
  int Run();
  int RunStandardInput();
  int RunPath(const std::string& path);
  bool Confirmed(const std::string& path, bool directory);
  void SetUpConverter();
  bool WriteOut(const std::string& text);

  void Status(const std::string& text);
  void Error(const std::string& text);

  TOptions options_;
  std::unique_ptr<TSettings> settings_;
  std::unique_ptr<TFileConverter> converter_;
  bool requestFailed_ = false;  // a message about the request itself (exit 2)
  bool changed_ = false;        // --check found a change
  bool outputFailed_ = false;
};

}  // namespace plexor::cli
