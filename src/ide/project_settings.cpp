/*
 * Finds the settings file for a source file and keeps each one loaded, keyed by its path. Load
 * compares inode, size and modification time with those of the last read and parses again when any
 * differs.
 */
#include "ide/project_settings.h"

#include <sys/stat.h>

#include <filesystem>

namespace plexor {

namespace fs = std::filesystem;

std::string TProjectSettings::FileFor(const std::string& fileName) {
  if (fileName.empty() || fileName[0] != '/') return {};
  return TSettings::ProjectFileFor(fs::path(fileName).lexically_normal().parent_path().string());
}

TSettings* TProjectSettings::Load(const std::string& file, std::string& error,
                                  const std::function<void(const std::string&)>& onRemark) {
  error.clear();
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    error = "Cannot read the settings file " + file + ": it is not there";
    return nullptr;
  }
  const long long modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  TEntry& entry = loaded_[file];
  // The inode also catches a file replaced by a rename, even with equal size and time.
  if (entry.Settings && entry.Inode == st.st_ino && entry.Size == st.st_size && entry.ModifiedNanoseconds == modified)
    return entry.Settings.get();
  // Pointers returned earlier may still be in use, so the old settings live on until DropRetired.
  if (entry.Settings) retired_.push_back(std::move(entry.Settings));
  std::unique_ptr<TSettings> settings;
  try {
    settings = std::make_unique<TSettings>(file);
  } catch (const std::exception& e) {
    error = e.what();
    // Without this the entry made above would stay behind empty.
    loaded_.erase(file);
    return nullptr;
  }
  // Keeps the destructor from writing the project's file.
  settings->WriteOnDestroy = false;
  if (!settings->LoadError().empty()) {
    error = settings->LoadError();
    loaded_.erase(file);
    return nullptr;
  }
  if (onRemark)
    for (const std::string& bad : settings->BadValues()) onRemark(bad);
  entry.Settings = std::move(settings);
  entry.Inode = st.st_ino;
  entry.Size = st.st_size;
  entry.ModifiedNanoseconds = modified;
  return entry.Settings.get();
}

}  // namespace plexor
