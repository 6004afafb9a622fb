/*
 * Loads and stores the "Capitalisation" section through the shared key routines.
 */
#include "engine/settings/set_caps.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetCaps::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetCaps::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
