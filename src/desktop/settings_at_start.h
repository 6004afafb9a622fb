#pragma once
#include <memory>
#include <string>

#include "store/registry_store.h"

namespace plexor {

class TSettings;

// What a settings file held when a window read it, and the settings as they were then, so
// that the window stores at its end only what it changed itself when another program (the
// settings dialog an editor starts, another window) stored the settings meanwhile.
class TSettingsAtStart {
 public:
  // Call right after the settings were read; a file that could not be read is never merged.
  void Remember(TSettings& settings);
  // Stores the settings: all of them when the file still holds what it held at start, else
  // only the values changed since then, into what the file holds now. Throws as
  // TSettings::Write does.
  void Store(TSettings& settings);

 private:
  std::string file_;
  std::unique_ptr<TRegistryStore> values_;
};

}  // namespace plexor
