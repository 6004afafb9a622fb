#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// what the return and blank-line processes do.
#include "support/isolated_settings.h"

namespace plexor::test {

// Every return and blank-line key off, and every other family off too; cases switch on what
// they show.
inline void NoReturnRules(TSettings& s) { EveryClarifyKeyOff(s); }

}  // namespace plexor::test
