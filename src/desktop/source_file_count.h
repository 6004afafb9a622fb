#pragma once

namespace plexor {

class TSettings;

// How many files a directory run of the File section will format, by the converter's own
// rules: source files only, not hidden, not excluded, not read-only unless written elsewhere.
// 0 in single-file mode.
int CountSourceFiles(TSettings& settings);

}  // namespace plexor
