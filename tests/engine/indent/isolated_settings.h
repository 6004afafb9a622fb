#pragma once
// Settings that keep the other families of the chain out of a case, so that it shows only
// indentation, alignment or capitalisation.
#include "support/isolated_settings.h"

namespace plexor::test {

// Only the indenters (and the bare-statement indent they rely on), at their defaults.
inline void IndentOnly(TSettings& s) {
  EveryClarifyKeyOff(s);
  auto& i = s.Indent();
  i.IndentProcedures = i.IndentGlobals = i.IndentClasses = true;
}

// Only the aligners named by the caller.
inline void AlignOnly(TSettings& s) { EveryClarifyKeyOff(s); }

// Only the reserved-word capitalisation.
inline void CapsOnly(TSettings& s) {
  EveryClarifyKeyOff(s);
  s.Capitalisation().Enabled = true;
}

}  // namespace plexor::test
