#pragma once
#include <string>

#include "engine/settings/settings_types.h"

namespace plexor {

// Applies a capitalisation type to a text. Only ASCII letters change, so a multi-byte
// character is never damaged. ctMixed upper-cases the first character and every character
// after a space, and lowers nothing.
void ApplyCapitalisation(std::string& text, TCapitalisationType caps);

}  // namespace plexor
