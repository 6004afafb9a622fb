#pragma once
// Where the tests' logs go: a directory of this process and thread, so tests running side by
// side never share a log file.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor::test {

// This process's and thread's log directory; removed when the process ends.
inline std::string TestLogDirectory() {
  struct Dirs {
    std::filesystem::path root;
    Dirs() {
      root = std::filesystem::temp_directory_path() /
             ("plexor-test-" + std::to_string(static_cast<long>(::getpid())));
    }
    ~Dirs() {
      std::error_code ec;
      std::filesystem::remove_all(root, ec);
    }
  };
  static Dirs dirs;
  static std::atomic<int> next{0};
  thread_local const std::string dir = [] {
    std::filesystem::path p = dirs.root / std::to_string(next++);
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p.string();
  }();
  return dir;
}

// Points the settings' log at the test directory for its lifetime; the settings get their
// own log place back afterwards.
class TTestLogPlace {
 public:
  explicit TTestLogPlace(TSettings& settings)
      : settings_(settings), place_(settings.Log().LogPlace), directory_(settings.Log().SpecifiedDirectory) {
    settings_.Log().LogPlace = eLogSpecifiedDir;
    settings_.Log().SpecifiedDirectory = TestLogDirectory();
  }
  ~TTestLogPlace() {
    settings_.Log().LogPlace = place_;
    settings_.Log().SpecifiedDirectory = directory_;
  }
  TTestLogPlace(const TTestLogPlace&) = delete;
  TTestLogPlace& operator=(const TTestLogPlace&) = delete;

 private:
  TSettings& settings_;
  TLogPlace place_;
  std::string directory_;
};

// A log opened in the test directory, for code that is handed a log rather than settings.
class TTestLog {
 public:
  explicit TTestLog(TSettings& settings) : settings_(settings), place_(settings) {
    log_.SetSettings(&settings_);
    log_.OpenLog();
  }
  ~TTestLog() { log_.CloseLog(); }
  TTestLog(const TTestLog&) = delete;
  TTestLog& operator=(const TTestLog&) = delete;
  TLog* Get() { return &log_; }
  // Everything logged so far; closes the log.
  std::string Contents() {
    log_.CloseLog();
    std::ifstream in(settings_.Log().LogFileName(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  TSettings& settings_;
  TTestLogPlace place_;
  TLog log_;
};

}  // namespace plexor::test
