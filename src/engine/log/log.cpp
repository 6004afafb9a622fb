#include "engine/log/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "base/engine_error.h"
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

void TLog::Failed(const std::string& message) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  pending_.clear();
  staleSize_ = 0;
  IsOpen = false;
  if (!OnFailure) throw std::runtime_error(message);
  failed_ = true;
  OnFailure(message + "; the run goes on without a log");
}

void TLog::Fail(const std::string& what, int error) {
  std::string reason = error ? std::strerror(error) : "unknown error";
  if (error == ELOOP) reason = "it is a symbolic link";
  Failed(what + " the log file " + fileName_ + ": " + reason);
}

namespace {

// The user's log folder, made when missing with mode 0700; a folder of that name that
// belongs to another user, or is a link, is refused.
std::string EnsureOwnFolder(const std::string& dir) {
  struct stat st {};
  // Looked at first: from the second run on it is there, and one call settles it.
  if (::lstat(dir.c_str(), &st) != 0) {
    std::error_code ec;
    const std::filesystem::path path(dir);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return std::strerror(errno);
    if (::lstat(dir.c_str(), &st) != 0) return std::strerror(errno);
  }
  if (!S_ISDIR(st.st_mode)) return "it is not a folder";
  if (st.st_uid != ::getuid()) return "it belongs to another user";
  return "";
}

// Opens `name` for writing over what it holds; OpenLog cuts last run's log after the first
// line. Emptying the file here costs up to half a millisecond on ext4 (a file truncated to
// nothing is flushed at close), removing it and making it anew about 35 us, writing over it
// and cutting it about 15 us. Its permissions and other names stay. A log of our own that we
// may not write (made read-only) is replaced by a new one with its permissions, as before.
// Never through a link planted in the folder, and without waiting for a reader when it is a
// pipe.
int OpenFresh(const std::string& name) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
  const int fd = ::open(name.c_str(), kFlags, 0600);
  if (fd >= 0 || errno != EACCES) return fd;
  struct stat old {};
  if (::lstat(name.c_str(), &old) != 0 || !S_ISREG(old.st_mode) || old.st_nlink != 1 || old.st_uid != ::geteuid() ||
      ::unlink(name.c_str()) != 0) {
    errno = EACCES;
    return -1;
  }
  const int fresh = ::open(name.c_str(), kFlags | O_EXCL, 0600);
  if (fresh >= 0 && (old.st_mode & 0777) != 0600) (void)::fchmod(fresh, old.st_mode & 0777);
  return fresh;
}

}  // namespace

void TLog::OpenLog() {
  if (IsOpen || failed_) return;
  Assert(Settings != nullptr, "Assertion failure in KivLog: the log has no settings");
  fileName_ = Settings->Log().LogFileName();
  const std::string own = TSetLog::UserLogDirectory();
  if (Settings->Log().LogDirectory() == own + "/") {
    const std::string problem = EnsureOwnFolder(own);
    if (!problem.empty()) return Failed("Cannot open the log file " + fileName_ + ": the folder " + own + ": " + problem);
  }
  const int fd = OpenFresh(fileName_);
  if (fd < 0) return Fail("Cannot open", errno);
  fd_ = fd;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return Fail("Cannot open", errno);
  if (!S_ISREG(st.st_mode)) return Failed("Cannot open the log file " + fileName_ + ": it is not a regular file");
  // Of the flags F_SETFL sets, the file was opened with O_NONBLOCK alone: clear it.
  if (::fcntl(fd_, F_SETFL, 0) != 0) return Fail("Cannot open", errno);
  IsOpen = true;
  staleSize_ = st.st_size;
  // Goes out with the line that opened the log, in one write.
  WriteLine("Logging started at " + FormatDateTime(std::time(nullptr)), false);
}

void TLog::CloseLog() {
  if (IsOpen) {
    FlushPending();
    if (IsOpen) {  // else the flush failed and was reported
      IsOpen = false;
      const int fd = fd_;
      fd_ = -1;
      if (::close(fd) != 0) Fail("Cannot write to", errno);
    }
  }
  failed_ = false;
}

void TLog::FlushPending() {
  std::size_t done = 0;
  while (done < pending_.size()) {
    const ssize_t n = ::write(fd_, pending_.data() + done, pending_.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fail("Cannot write to", errno);
    }
    done += static_cast<std::size_t>(n);
  }
  // What is left of last run's log lies after the lines written over its start.
  if (staleSize_ > static_cast<long long>(done) && ::ftruncate(fd_, static_cast<off_t>(done)) != 0)
    return Fail("Cannot write to", errno);
  staleSize_ = 0;
  pending_.clear();
}

void TLog::WriteLine(const std::string& text, bool flush) {
  if (LineSink) {
    Assert(Settings != nullptr, "Assertion failure in KivLog: the log has no settings");
    LineSink(text);
    return;
  }
  OpenLog();
  if (!IsOpen) return;
  pending_ += text;
  pending_ += '\n';
  if (flush) FlushPending();
}

void TLog::LogError(const std::string& text) { WriteLine("Error: " + text, true); }

void TLog::LogWarning(const std::string& text) { WriteLine("Warning: " + text, true); }

void TLog::LogMessage(const std::string& text) {
  Assert(Settings != nullptr, "Assertion failure in KivLog: the log has no settings");
  if (Settings->Log().LogLevel != eLogErrorsOnly) LogPriorityMessage(text);
}

void TLog::LogPriorityMessage(const std::string& text) { WriteLine(text, true); }

void TLog::EmptyLine() { WriteLine("", false); }

void TLog::LogLine(const std::string& line) { WriteLine(line, !line.empty()); }

}  // namespace plexor
