#pragma once
#include <ctime>
#include <fstream>
#include <string>

namespace plexor {

class TSettings;

// The log of one run, "Plexor.log" in the directory the Log section names.
class TLog {
 public:
  TLog() = default;
  ~TLog();
  TLog(const TLog&) = delete;
  TLog& operator=(const TLog&) = delete;

  TSettings* Settings = nullptr;  // not owned
  bool IsOpen = false;

  void SetSettings(TSettings* settings) { Settings = settings; }
  // Creates or truncates the file; raises std::runtime_error when it cannot be written.
  void OpenLog();
  void CloseLog();
  void LogError(const std::string& text);
  void LogWarning(const std::string& text);
  void LogMessage(const std::string& text);
  void LogPriorityMessage(const std::string& text);
  void EmptyLine();

  // The header's date and time, "dd mmm yyyy hh:mm:ss".
  static std::string FormatDateTime(std::time_t t);

 private:
  void WriteLine(const std::string& text, bool flush);
  void Fail(const std::string& what);
  std::ofstream file_;
  std::string fileName_;
};

}  // namespace plexor
