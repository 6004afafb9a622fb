#pragma once
#include <QStringList>

namespace plexor {

// The items of every capitalisation group, by TCapitalisationType.
inline QStringList CapitalisationItems() {
  return {QStringLiteral("ALL CAPITALS"), QStringLiteral("all lowercase"), QStringLiteral("Mixed Case"),
          QStringLiteral("Leave alone")};
}

}  // namespace plexor
