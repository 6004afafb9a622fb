/*
 * Gives a test its own directory under the system's temporary path and deletes it with its
 * contents when the object goes out of scope. Write creates files below that root and returns the
 * full path, which is the form the static helpers Read, Exists and Mode take, while Listing
 * reports names relative to the root.
 */
#pragma once
// A temporary directory tree for file tests, removed afterwards.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace plexor::test {

class TTempTree {
 public:
  TTempTree() {
    // The process id separates test programs running at once and the counter separates trees
    // within one, so the third tree of process 812 ends in 812-2.
    static std::atomic<int> next{0};
    root_ = std::filesystem::temp_directory_path() /
            ("plexor-files-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
  }
  ~TTempTree() {
    // A destructor must not throw, so errors go into ec and end the loop instead.
    std::error_code ec;
    // Read-only test files must not stop the clean-up.
    for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
      ::chmod(it->path().c_str(), 0700);
    std::filesystem::remove_all(root_, ec);
  }
  // A copy would share root_, and the first one destroyed would delete the other's files.
  TTempTree(const TTempTree&) = delete;
  TTempTree& operator=(const TTempTree&) = delete;

  std::string Root() const { return root_.string(); }
  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  std::string Write(const std::string& relative, const std::string& bytes) const {
    const auto p = root_ / relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static bool Exists(const std::string& path) { return std::filesystem::exists(path); }
  static unsigned Mode(const std::string& path) {
    struct stat st {};
    ::stat(path.c_str(), &st);
    return st.st_mode & 07777;
  }
  // Every name in the tree, relative, sorted.
  std::string Listing() const {
    std::string names;
    std::vector<std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_))
      all.push_back(std::filesystem::relative(e.path(), root_).string());
    // Directory iteration has no fixed order.
    std::sort(all.begin(), all.end());
    for (const auto& n : all) names += n + "\n";
    return names;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace plexor::test
