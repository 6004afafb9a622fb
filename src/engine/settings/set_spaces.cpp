/*
 * Loads and stores the "Spaces" section through the shared key routines.
 */
#include "engine/settings/set_spaces.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetSpaces::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetSpaces::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
