#include "engine/processes/lines/position.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TPosition::GetIsEnabled() { return Settings && !Settings->Obfuscate().Enabled; }

}  // namespace plexor
