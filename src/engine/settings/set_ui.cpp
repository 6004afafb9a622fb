#include "engine/settings/set_ui.h"

namespace plexor {

void TSetUi::Read() { LastSettingsPage = ReadItem("LastSettingsPage", ""); }

void TSetUi::Write() { WriteItem("LastSettingsPage", LastSettingsPage); }

}  // namespace plexor
