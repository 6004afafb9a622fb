#pragma once
// Files for the plug-in tests: a temporary folder, and a settings file that keeps the log
// in it and formats project files in place.
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace plexor::test {

class TTempDir {
 public:
  TTempDir() {
    static std::atomic<int> next{0};
    root_ = std::filesystem::temp_directory_path() /
            ("plexor-ide-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TTempDir() {
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      ::chmod(it->path().c_str(), 0700);
    std::filesystem::remove_all(root_, ec);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  std::string Root() const { return root_.string(); }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }
  std::string Write(const std::string& relative, const std::string& bytes) const {
    const auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

 private:
  std::filesystem::path root_;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline bool Exists(const std::string& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// A settings file's text: the log in logDir, project files formatted in place, plus extra
// lines of registry text.
inline std::string SettingsText(const std::string& logDir, const std::string& extra = "") {
  return "Windows Registry Editor Version 5.00\r\n\r\n"
         "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Log]\r\n"
         "\"LogPlace\"=\"2\"\r\n"
         "\"SpecifiedDirectory\"=\"" + logDir + "\"\r\n\r\n"
         "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\File]\r\n"
         "\"BackupMode\"=\"0\"\r\n\r\n" + extra;
}

// Units small enough to read and with something for the formatter to do.
inline const char* const UnitA = "unit a;\ninterface\nprocedure p;\nimplementation\nprocedure p;\nbegin\nif x then y:=1;\nend;\nend.\n";
inline const char* const UnitB = "unit b;\ninterface\nimplementation\nvar  i:integer;\nend.\n";

}  // namespace plexor::test
