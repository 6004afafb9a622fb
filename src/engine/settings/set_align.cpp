/*
 * Loads and stores the "Align" section through the shared key routines.
 */
#include "engine/settings/set_align.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetAlign::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetAlign::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
