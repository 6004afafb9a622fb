#pragma once
#include <QString>

namespace plexor {

// Path texts as the user types them, split at the platform's separator.

// The text after the last separator (all of it when there is none).
QString FileNamePart(const QString& path);
// The text before the last separator; the root keeps its separator.
QString DirectoryPart(const QString& path);
QString WithTrailingSeparator(const QString& path);
// The directory part with a separator at its end: an empty text gives a lone separator.
QString DirectoryWithSeparator(const QString& path);

}  // namespace plexor
