/*
 * Loads and stores the "Log" section, settles where the log file lives and shows it on request.
 * LogDirectory picks a folder by LogPlace, LogFileName appends the fixed base name, and ViewLog
 * hands that path to the Viewer callback. The user's own log folder is the fallback when another
 * place cannot be determined. These methods only work out paths; they do not create the folder.
 */
#include "engine/settings/set_log.h"

#include "engine/settings/settings_keys.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace plexor {

namespace fs = std::filesystem;

void TSetLog::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetLog::Write() {
  WriteSectionKeys(*this);
}

namespace {

std::string HomeDirectory() {
  // A relative HOME is passed over in favour of the password database, as the result would
  // otherwise depend on the working directory.
  if (const char* h = std::getenv("HOME"); h && h[0] == '/') return h;
  struct passwd pw {};
  struct passwd* result = nullptr;
  char buffer[4096];
  if (getpwuid_r(getuid(), &pw, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir &&
      result->pw_dir[0] == '/')
    return result->pw_dir;
  return "";
}

std::string ExecutableDirectory() {
  std::error_code ec;
  // On Linux this link names the running program; if it cannot be read, the user's log folder is
  // used.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.parent_path().empty()) return TSetLog::UserLogDirectory();
  return exe.parent_path().string();
}

}  // namespace

std::string TSetLog::UserLogDirectory() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && state[0] == '/')
    return std::string(state) + "/VeskPlexor";
  const std::string home = HomeDirectory();
  if (!home.empty()) return home + "/.local/state/VeskPlexor";
  return "/tmp/VeskPlexor-" + std::to_string(getuid());
}

std::string TSetLog::LogDirectory() const {
  std::string dir;
  switch (LogPlace) {
    case eLogAppDIr:
      dir = ExecutableDirectory();
      break;
    case eLogSpecifiedDir:
      // The old default "c:\\" names no folder here.
      dir = SpecifiedDirectory.empty() || SpecifiedDirectory == "c:\\" ? UserLogDirectory() : SpecifiedDirectory;
      break;
    case eLogTempDir:
    // A value outside the enumeration ends up here too, so LogDirectory has a folder for every
    // LogPlace.
    default:
      dir = UserLogDirectory();
      break;
  }
  // LogFileName joins the parts by plain concatenation and relies on this slash.
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

std::string TSetLog::LogFileName() const { return LogDirectory() + LogFileBaseName; }

bool TSetLog::ViewLog() const {
  std::string name = LogFileName();
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) {
    // Both callbacks may be unset and are then skipped; the return value still tells whether the
    // file was there.
    if (OnMessage) OnMessage(NoLogFileMessage);
    return false;
  }
  if (Viewer) Viewer(name);
  return true;
}

}  // namespace plexor
