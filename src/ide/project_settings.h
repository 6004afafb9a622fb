#pragma once
#include <sys/types.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/settings/settings.h"

namespace plexor {

// The project settings files (.plexor.reg) that govern files on disk, found as the command
// line finds them, so that an editor formats a project's units as `plexor --check` expects
// them: the file's folder or the nearest folder above it that holds one, up to the root or
// the first folder that holds .git. A file is read when first needed and again once it has
// changed on disk; it is never written.
class TProjectSettings {
 public:
  // The project settings file for fileName, or empty: there is none, or fileName is no
  // absolute path (an editor's buffer that was never saved).
  static std::string FileFor(const std::string& fileName);

  // The settings of file; nullptr with error set when it cannot be read. onRemark hears
  // of the values that did not fit their keys, each time the file is read.
  TSettings* Load(const std::string& file, std::string& error, const std::function<void(const std::string&)>& onRemark);

  // Frees the settings of files read again: call once nothing uses them any more.
  void DropRetired() { retired_.clear(); }

 private:
  struct TEntry {
    std::unique_ptr<TSettings> Settings;
    // What the file was when it was read: a change of any reads it again.
    ino_t Inode = 0;
    off_t Size = 0;
    long long ModifiedNanoseconds = 0;
  };
  std::map<std::string, TEntry> loaded_;
  std::vector<std::unique_ptr<TSettings>> retired_;
};

}  // namespace plexor
