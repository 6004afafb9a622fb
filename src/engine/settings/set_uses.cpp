/*
 * Loads and stores the "Uses" section and joins its replacement list into one text.
 */
#include "engine/settings/set_uses.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetUses::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetUses::Write() {
  WriteSectionKeys(*this);
}

// Entries "A" and "B" give "A, B"; an empty list gives an empty string.
std::string TSetUses::GetReplace() const {
  std::string out;
  for (size_t i = 0; i < Replace.size(); ++i) {
    if (i > 0) out += ", ";
    out += Replace[i];
  }
  return out;
}

}  // namespace plexor
