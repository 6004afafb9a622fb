/*
 * Walks the input directory and counts the files that pass the filters on name, type, exclusion
 * and write access. Subdirectories are entered in recursive mode alone. An error while listing
 * ends that directory's count early instead of throwing.
 */
#include "desktop/source_file_count.h"

#include <filesystem>
#include <string>

#include "engine/convert/file_converter.h"
#include "engine/settings/settings.h"
#include "base/text.h"

namespace plexor {

namespace {

namespace fs = std::filesystem;

int CountDirectory(const TSetFile& file, const std::string& name) {
  std::error_code ec;
  if (!fs::is_directory(name, ec)) return 0;
  // Trailing slashes are stripped down to the last character, so "/src//" becomes "/src" while "/"
  // stays as it is.
  std::string bare = name;
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  if (file.DirIsExcluded(GetLastDir(bare))) return 0;
  const std::string directory = bare.back() == '/' ? bare : bare + '/';
  int count = 0;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string leaf = it->path().filename().string();
    std::error_code typeError;
    if (leaf.empty()) continue;
    // A link to a directory is not entered, so links cannot lead the walk round in circles; it
    // then fails the regular file test below. A link to a regular file passes that test.
    if (it->is_symlink(typeError) ? false : it->is_directory(typeError)) {
      if (file.SourceMode == fmDirectoryRecursive) count += CountDirectory(file, directory + leaf);
      continue;
    }
    if (leaf[0] == '.' || !it->is_regular_file(typeError) || !TFileConverter::IsSourceFileName(leaf)) continue;
    // The exclusion is tested on the name without its extension: "Unit1.pas" is looked up as
    // "Unit1".
    if (file.FileIsExcluded(fs::path(leaf).stem().string())) continue;
    if (file.BackupMode != cmSeperateOutput && TFileConverter::IsReadOnly(directory + leaf)) continue;
    ++count;
  }
  return count;
}

}  // namespace

int CountSourceFiles(TSettings& settings) {
  const TSetFile& file = settings.File();
  if (file.SourceMode == fmSingleFile) return 0;
  return CountDirectory(file, file.Input);
}

}  // namespace plexor
