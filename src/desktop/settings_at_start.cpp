/*
 * Merges this window's settings into a file that may have changed since it was read. Remember
 * takes two snapshots, the file's text and the sections' values; Store compares them with the
 * present state and then writes either everything or the differing values.
 */
#include "desktop/settings_at_start.h"

#include <optional>
#include <vector>

#include "engine/settings/set_base.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// The settings as the sections would store them, in store.
void WriteSectionsInto(TSettings& settings, TRegistryStore& store) {
  for (TSetBase* section : settings.Sections()) {
    // The section writes into the given store for this one call, then points at the settings' own
    // store again.
    section->SetStore(&store);
    section->Write();
    section->SetStore(&settings.Store());
  }
}

}  // namespace

void TSettingsAtStart::Remember(TSettings& settings) {
  values_.reset();
  if (!settings.LoadError().empty()) return;
  file_ = settings.Store().ExportText();
  values_ = std::make_unique<TRegistryStore>();
  WriteSectionsInto(settings, *values_);
}

void TSettingsAtStart::Store(TSettings& settings) {
  TRegistryStore onDisk(settings.Store().FileName());
  if (!values_ || !onDisk.Load() || onDisk.ExportText() == file_) {
    settings.Write();
    return;
  }
  TRegistryStore now;
  WriteSectionsInto(settings, now);
  for (TSetBase* section : settings.Sections()) {
    const std::string& name = section->Section();
    std::vector<std::string> keys = values_->ValueNames(name);
    for (const std::string& key : now.ValueNames(name)) keys.push_back(key);
    for (const std::string& key : keys) {
      // Start 1, now 2, on disk 3 stores 2; start 1, now 1, on disk 3 leaves the 3. A name held in
      // both snapshots comes up twice, with the same result.
      const std::optional<std::string> before = values_->ReadString(name, key);
      const std::optional<std::string> after = now.ReadString(name, key);
      if (before == after) continue;
      if (after)
        onDisk.WriteString(name, key, *after);
      else
        onDisk.DeleteValue(name, key);
    }
  }
  onDisk.Save();
}

}  // namespace plexor
