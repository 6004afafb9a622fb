/*
 * Supplies the value names of the settings enumerations and the case-insensitive search and sort
 * for string lists. Each name table is a function-local static, built on the first call and
 * returned by reference, so callers share one copy.
 */
#include "engine/settings/settings_types.h"

#include <algorithm>

#include "base/text.h"

namespace plexor {

// The position is the ordinal: eLogFiles is 1, so its name must be names[1]. A value added to the
// enum needs its name at the same place here.
const std::vector<std::string>& LogLevelNames() {
  static const std::vector<std::string> names{"eLogErrorsOnly", "eLogFiles", "eLogTokens"};
  return names;
}

const std::vector<std::string>& LogPlaceNames() {
  static const std::vector<std::string> names{"eLogTempDir", "eLogAppDIr", "eLogSpecifiedDir"};
  return names;
}

const std::vector<std::string>& BackupModeNames() {
  static const std::vector<std::string> names{"cmInPlace", "cmInPlaceWithBackup", "cmSeperateOutput"};
  return names;
}

const std::vector<std::string>& SourceModeNames() {
  static const std::vector<std::string> names{"fmSingleFile", "fmDirectory", "fmDirectoryRecursive"};
  return names;
}

const std::vector<std::string>& CapitalisationTypeNames() {
  static const std::vector<std::string> names{"ctUpper", "ctLower", "ctMixed", "ctLeaveAlone"};
  return names;
}

const std::vector<std::string>& BlockNewLineStyleNames() {
  static const std::vector<std::string> names{"eAlways", "eLeave", "eNever"};
  return names;
}

const std::vector<std::string>& ReturnCharsNames() {
  static const std::vector<std::string> names{"rcLeaveAsIs", "rcLinefeed", "rcCrLf"};
  return names;
}

// A linear scan: of entries that differ only in case the first wins, and -1 means none.
int StringListIndexOf(const TStringList& list, const std::string& s) {
  for (size_t i = 0; i < list.size(); ++i)
    if (SameText(list[i], s)) return static_cast<int>(i);
  return -1;
}

// Lowered letters are compared as unsigned bytes, so "_" (95) sorts before "a" (97) and bytes
// above 127 come last. StringListLess repeats this order and has to change with it.
void StringListSort(TStringList& list) {
  std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
      return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
    });
  });
}

}  // namespace plexor
