/*
 * Loads and stores the "Clarify" section through the shared key routines.
 */
#include "engine/settings/set_clarify.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetClarify::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetClarify::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
