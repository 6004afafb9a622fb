#include "engine/settings/set_log.h"

#include <filesystem>
#include <system_error>

namespace plexor {

namespace fs = std::filesystem;

void TSetLog::Read() {
  LogLevel = ReadEnum("LogLevel", eLogFiles, 3);
  LogPlace = ReadEnum("LogPlace", eLogTempDir, 3);
  SpecifiedDirectory = ReadItem("SpecifiedDirectory", "c:\\");
  ViewLogAfterRun = ReadItem("ViewLogAfterRun", false);
  LOG_TIME = ReadItem("LOG_TIME", false);
}

void TSetLog::Write() {
  WriteEnum("LogLevel", LogLevel);
  WriteEnum("LogPlace", LogPlace);
  WriteItem("SpecifiedDirectory", SpecifiedDirectory);
  WriteItem("ViewLogAfterRun", ViewLogAfterRun);
  WriteItem("LOG_TIME", LOG_TIME);
}

namespace {

std::string TempDirectory() {
  std::error_code ec;
  fs::path p = fs::temp_directory_path(ec);
  return ec ? std::string("/tmp") : p.string();
}

std::string ExecutableDirectory() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.parent_path().empty()) return TempDirectory();
  return exe.parent_path().string();
}

}  // namespace

std::string TSetLog::LogDirectory() const {
  std::string dir;
  switch (LogPlace) {
    case eLogAppDIr:
      dir = ExecutableDirectory();
      break;
    case eLogSpecifiedDir:
      dir = SpecifiedDirectory;
      break;
    case eLogTempDir:
    default:
      dir = TempDirectory();
      break;
  }
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string TSetLog::LogFileName() const { return LogDirectory() + LogFileBaseName; }

bool TSetLog::ViewLog() const {
  std::string name = LogFileName();
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) {
    if (OnMessage) OnMessage(NoLogFileMessage);
    return false;
  }
  if (Viewer) Viewer(name);
  return true;
}

}  // namespace plexor
