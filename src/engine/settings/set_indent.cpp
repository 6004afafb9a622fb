/*
 * Loads and stores the "Indent" section and turns a nesting level into a number of spaces.
 */
#include "engine/settings/set_indent.h"

#include "engine/settings/settings_keys.h"

#include <climits>

namespace plexor {

void TSetIndent::Read() {
  ReadSectionKeys(*this, BadValues);
}

void TSetIndent::Write() {
  WriteSectionKeys(*this);
}

// With IndentationSpaces 2 and a first level of 4, level 3 gives 2 * 2 + 4 = 8; without the
// first-level option it gives 6.
int TSetIndent::SpacesForIndentLevel(int level) const {
  if (level <= 0) return 0;
  // In 64 bits, so that absurd stored widths cannot overflow.
  long long spaces = HasFirstLevelIndent
                         ? static_cast<long long>(level - 1) * IndentationSpaces + FirstLevelIndent
                         : static_cast<long long>(level) * IndentationSpaces;
  if (spaces > INT_MAX) return INT_MAX;
  if (spaces < INT_MIN) return INT_MIN;
  return static_cast<int>(spaces);
}

}  // namespace plexor
