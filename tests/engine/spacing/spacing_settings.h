#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// what the space processes do (or, with FixSpacing off too, only the tab, line-ending,
// position and line-breaking processes).
#include "support/isolated_settings.h"

namespace plexor::test {

inline void SpacingOnly(TSettings& s) {
  EveryClarifyKeyOff(s);
  s.Spaces().FixSpacing = true;
}

// Nothing but the processes that are on in clarify mode whatever their keys say (the
// colon spacing among them, which leaves colons alone in these cases' texts).
inline void LinesOnly(TSettings& s) { EveryClarifyKeyOff(s); }

}  // namespace plexor::test
