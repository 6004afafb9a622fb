#pragma once
// The Free Pascal sources that the corpus tests run over.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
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

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace plexor::test
