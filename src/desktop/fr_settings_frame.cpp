/*
 * Gives settings pages guarded access to their settings and a change notification that is skipped
 * as long as no handler is set.
 */
#include "desktop/fr_settings_frame.h"

#include "base/engine_error.h"

namespace plexor {

TfrSettingsFrame::TfrSettingsFrame(QWidget* parent) : TFrameDrop(parent) { OnChange = nullptr; }

void TfrSettingsFrame::CallOnChange() {
  if (OnChange) OnChange(this);
}

TSettings& TfrSettingsFrame::CheckedSettings(const char* operation) const {
  Assert(Settings != nullptr, std::string(operation) + ": no settings");
  return *Settings;
}

}  // namespace plexor
