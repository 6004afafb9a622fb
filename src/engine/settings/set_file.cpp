/*
 * Loads and stores the "File" section, derives the name of an output or backup file from the
 * input's name, and tells whether a file or directory is on its exclusion list.
 */
#include "engine/settings/set_file.h"

#include "engine/settings/settings_keys.h"

#include <stdexcept>

namespace plexor {

void TSetFile::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetFile::Write() {
  WriteSectionKeys(*this);
}

std::string TSetFile::GetOutputFileName(const std::string& fileName) const {
  return GetOutputFileName(fileName, BackupMode);
}

std::string TSetFile::GetOutputFileName(const std::string& fileName, TBackupMode mode) const {
  size_t slash = fileName.rfind('/');
  size_t fileStart = slash == std::string::npos ? 0 : slash + 1;
  size_t dot = fileName.rfind('.');
  // A dot before the last slash belongs to a folder, so "/a.b/unit" counts as having no extension.
  size_t stemEnd = (dot == std::string::npos || dot < fileStart) ? fileName.size() : dot;
  // An empty result means there is no second file: either the mode is in place, or the name has
  // nothing before its dot, as in "src/.pas".
  if (stemEnd == fileStart || mode == cmInPlace) return "";
  const std::string* ext;
  if (mode == cmInPlaceWithBackup)
    ext = &BackupExt;
  else if (mode == cmSeperateOutput)
    ext = &OutputExt;
  else
    throw std::runtime_error("TPlexorSettings.Output: bad backup mode ");
  // With "bak", "src/unit.pas" becomes "src/unit.bak" and "src/unit" becomes the same.
  return fileName.substr(0, stemEnd) + "." + *ext;
}

bool TSetFile::FileIsExcluded(const std::string& name) const { return StringListIndexOf(ExclusionsFiles, name) >= 0; }

bool TSetFile::DirIsExcluded(const std::string& name) const { return StringListIndexOf(ExclusionsDirs, name) >= 0; }

}  // namespace plexor
