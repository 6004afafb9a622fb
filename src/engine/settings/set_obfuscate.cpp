#include "engine/settings/set_obfuscate.h"

#include "engine/settings/settings_keys.h"

namespace plexor {

void TSetObfuscate::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetObfuscate::Write() {
  WriteSectionKeys(*this);
}

}  // namespace plexor
