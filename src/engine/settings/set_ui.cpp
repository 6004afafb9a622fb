/*
 * Loads and stores the "UI" section through the shared key routines.
 */
#include "engine/settings/set_ui.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetUi::Read() { ReadSectionKeys(*this, BadValues); }

void TSetUi::Write() { WriteSectionKeys(*this); }

}  // namespace plexor
