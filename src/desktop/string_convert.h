/*
 * Converts between the engine's byte strings and Qt's texts. Settings texts and file names need
 * different pairs of functions, because QFile's encoding for names need not be UTF-8 and a name
 * converted with the wrong pair could match no file. The list versions use the settings pair and
 * keep the order and empty items.
 */
#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

#include <string>

#include "engine/settings/settings_types.h"

namespace plexor {

// The settings hold UTF-8 text; file names are the bytes the file system uses.
inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }
inline std::string ToStdString(const QString& s) { return s.toStdString(); }
inline QString FileNameToQString(const std::string& s) { return QFile::decodeName(QByteArray::fromStdString(s)); }
inline std::string FileNameToStdString(const QString& s) { return QFile::encodeName(s).toStdString(); }

inline QStringList ToQStringList(const TStringList& list) {
  QStringList result;
  result.reserve(static_cast<qsizetype>(list.size()));
  for (const std::string& s : list) result << ToQString(s);
  return result;
}

inline TStringList ToStringList(const QStringList& list) {
  TStringList result;
  result.reserve(static_cast<size_t>(list.size()));
  for (const QString& s : list) result.push_back(ToStdString(s));
  return result;
}

}  // namespace plexor
