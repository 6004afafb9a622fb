#include "engine/log/log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "engine/framework/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

TLog::~TLog() {
  try {
    CloseLog();
  } catch (...) {
  }
}

std::string TLog::FormatDateTime(std::time_t t) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::tm tm{};
  localtime_r(&t, &tm);
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d %s %04d %02d:%02d:%02d", tm.tm_mday, months[tm.tm_mon % 12],
                tm.tm_year + 1900, tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buffer;
}

void TLog::Fail(const std::string& what) {
  std::string reason = errno ? std::strerror(errno) : "unknown error";
  file_.close();
  IsOpen = false;
  throw std::runtime_error(what + " the log file " + fileName_ + ": " + reason);
}

void TLog::OpenLog() {
  if (IsOpen) return;
  Assert(Settings != nullptr, "Assertion failure in KivLog: the log has no settings");
  fileName_ = Settings->Log().LogFileName();
  errno = 0;
  file_.clear();
  file_.open(fileName_, std::ios::out | std::ios::trunc | std::ios::binary);
  if (!file_) Fail("Cannot open");
  IsOpen = true;
  WriteLine("Logging started at " + FormatDateTime(std::time(nullptr)), true);
}

void TLog::CloseLog() {
  if (!IsOpen) return;
  IsOpen = false;
  file_.close();
}

void TLog::WriteLine(const std::string& text, bool flush) {
  OpenLog();
  errno = 0;
  file_ << text << '\n';
  if (flush) file_.flush();
  if (!file_) Fail("Cannot write to");
}

void TLog::LogError(const std::string& text) { WriteLine("Error: " + text, true); }

void TLog::LogWarning(const std::string& text) { WriteLine("Warning: " + text, true); }

void TLog::LogMessage(const std::string& text) {
  Assert(Settings != nullptr, "Assertion failure in KivLog: the log has no settings");
  if (Settings->Log().LogLevel != eLogErrorsOnly) LogPriorityMessage(text);
}

void TLog::LogPriorityMessage(const std::string& text) { WriteLine(text, true); }

void TLog::EmptyLine() { WriteLine("", false); }

}  // namespace plexor
