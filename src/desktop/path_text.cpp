/*
 * Splits path texts by string search alone, without asking the file system.
 */
#include "desktop/path_text.h"

#include <QDir>

namespace plexor {

namespace {
const QChar kSeparator = QDir::separator();
}

// Without a separator lastIndexOf gives -1, so mid starts at 0.
QString FileNamePart(const QString& path) { return path.mid(path.lastIndexOf(kSeparator) + 1); }

// With '/' as separator, "/a/b.pas" gives "/a", "/b.pas" gives "/" and "b.pas" gives an empty
// text.
QString DirectoryPart(const QString& path) {
  const qsizetype last = path.lastIndexOf(kSeparator);
  if (last < 0) return QString();
  if (last == 0) return QString(kSeparator);
  return path.left(last);
}

QString WithTrailingSeparator(const QString& path) {
  return path.endsWith(kSeparator) ? path : path + kSeparator;
}

QString DirectoryWithSeparator(const QString& path) { return WithTrailingSeparator(DirectoryPart(path)); }

}  // namespace plexor
