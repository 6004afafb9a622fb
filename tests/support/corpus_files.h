#pragma once
// The Free Pascal sources that the corpus tests run over, and checking them on every core.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace plexor::test {

inline const std::filesystem::path kFreePascalSources = "/usr/share/fpcsrc/3.2.2";

// Every .pas and .pp file below root, largest first (so that the few very large files do not
// start last and hold up a parallel pass), equal sizes by name.
inline std::vector<std::filesystem::path> FreePascalSourceFiles(
    const std::filesystem::path& root = kFreePascalSources) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::uintmax_t, fs::path>> found;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const auto ext = it->path().extension();
    if (ext == ".pas" || ext == ".pp") found.emplace_back(it->file_size(ec), it->path());
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<fs::path> files;
  files.reserve(found.size());
  for (auto& f : found) files.push_back(std::move(f.second));
  return files;
}

// The .pas fixtures of one folder under tests/fixtures, by name.
inline std::vector<std::filesystem::path> FixtureUnits(const std::string& folder) {
  std::vector<std::filesystem::path> units;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PLEXOR_FIXTURES) / folder))
    if (entry.path().extension() == ".pas") units.push_back(entry.path());
  std::sort(units.begin(), units.end());
  return units;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Files shared by several threads, each taking the next one until none is left; what is
// wrong with a file is kept as "path: problem".
class TFileQueue {
 public:
  explicit TFileQueue(const std::vector<std::filesystem::path>& files) : files_(files) {}

  // One thread's share: every file it takes, with its text, goes through check, which says
  // what is wrong with it or returns nothing. An exception is what is wrong.
  void Each(const std::function<std::string(const std::filesystem::path&, const std::string&)>& check) {
    for (std::size_t i; (i = next_++) < files_.size();) {
      std::string problem;
      try {
        problem = check(files_[i], ReadWholeFile(files_[i]));
      } catch (const std::exception& e) {
        problem = std::string("exception: ") + e.what();
      }
      if (problem.empty()) continue;
      std::lock_guard<std::mutex> lock(lock_);
      failures_.push_back(files_[i].string() + ": " + problem);
    }
  }

  std::vector<std::string> Failures() {
    std::lock_guard<std::mutex> lock(lock_);
    std::sort(failures_.begin(), failures_.end());
    return failures_;
  }

 private:
  const std::vector<std::filesystem::path>& files_;
  std::atomic<std::size_t> next_{0};
  std::mutex lock_;
  std::vector<std::string> failures_;
};

// The threads a corpus test runs on. The build gives these tests a share of the cores
// (PLEXOR_TEST_THREADS, and as many CTest slots), so that several of them at once neither
// oversubscribe the machine nor hold a chain per core each: a thread's chain and token pool
// grow to a few hundred MB on the largest units. Run by hand: a thread per core, 2 to 16.
inline unsigned CorpusThreads() {
  if (const char* env = std::getenv("PLEXOR_TEST_THREADS"); env && *env) {
    const long n = std::strtol(env, nullptr, 10);
    if (n >= 1 && n <= 64) return static_cast<unsigned>(n);
  }
  return std::clamp(std::thread::hardware_concurrency(), 2u, 16u);
}

// Runs work on CorpusThreads() threads, each with what it keeps from file to file (the
// settings, a log, a chain) and its share of the files; the failures of all, sorted.
inline std::vector<std::string> CheckEveryFile(const std::vector<std::filesystem::path>& files,
                                               const std::function<void(TFileQueue&)>& work) {
  TFileQueue queue(files);
  const unsigned count = CorpusThreads();
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < count; ++i) threads.emplace_back([&] { work(queue); });
  for (auto& t : threads) t.join();
  return queue.Failures();
}

// Each failure a test failure, the first `most` of them.
inline void ReportFailures(const std::vector<std::string>& failures,
                           std::size_t most = std::numeric_limits<std::size_t>::max()) {
  for (std::size_t i = 0; i < failures.size() && i < most; ++i) ADD_FAILURE() << failures[i];
}

}  // namespace plexor::test
