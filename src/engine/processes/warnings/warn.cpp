#include "engine/processes/warnings/warn.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TWarn::GetIsEnabled() {
  return Settings && !Settings->Obfuscate().Enabled && Settings->Clarify().Warnings;
}

}  // namespace plexor
