#pragma once
#include <ctime>
#include <functional>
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
  // When set, every line goes here as it would stand in the file and no file is opened:
  // a worker's unit lines, replayed later into the run's one log.
  std::function<void(const std::string& line)> LineSink;

  // When set, a log that cannot be opened or written is reported here once and the run goes
  // on without it; otherwise that raises std::runtime_error.
  std::function<void(const std::string& message)> OnFailure;

  void SetSettings(TSettings* settings) { Settings = settings; }
  // Creates or truncates the file; raises std::runtime_error when it cannot be written.
  // The file is never opened through a symbolic link and must be a regular file. The
  // user's own log folder is made when missing, readable by its owner only. Lines call it
  // themselves: a run that writes no line opens no file.
  void OpenLog();
  void CloseLog();
  void LogError(const std::string& text);
  void LogWarning(const std::string& text);
  void LogMessage(const std::string& text);
  void LogPriorityMessage(const std::string& text);
  void EmptyLine();
  // One line as it stands (prefix included), flushed unless it is empty.
  void LogLine(const std::string& line);

  // The header's date and time, "dd mmm yyyy hh:mm:ss".
  static std::string FormatDateTime(std::time_t t);

 private:
  void WriteLine(const std::string& text, bool flush);
  void FlushPending();
  void Fail(const std::string& what, int error);
  void Failed(const std::string& message);
  int fd_ = -1;
  bool failed_ = false;  // reported through OnFailure; no more lines until CloseLog
  std::string pending_;  // written lines not yet flushed
  // Last run's log, as long as it was: cut after the first flush, which writes over its start.
  long long staleSize_ = 0;
  std::string fileName_;
};

}  // namespace plexor
