/*
 * Loads and stores the "Returns" section through the shared key routines.
 */
#include "engine/settings/set_returns.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetReturns::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetReturns::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
