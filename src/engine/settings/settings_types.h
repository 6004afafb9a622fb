#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plexor {

enum TLogLevel : unsigned char { eLogErrorsOnly, eLogFiles, eLogTokens };
enum TLogPlace : unsigned char { eLogTempDir, eLogAppDIr, eLogSpecifiedDir };
enum TBackupMode : unsigned char { cmInPlace, cmInPlaceWithBackup, cmSeperateOutput };
enum TSourceMode : unsigned char { fmSingleFile, fmDirectory, fmDirectoryRecursive };
enum TCapitalisationType : unsigned char { ctUpper, ctLower, ctMixed, ctLeaveAlone };
enum TBlockNewLineStyle : unsigned char { eAlways, eLeave, eNever };
enum TReturnChars : unsigned char { rcLeaveAsIs, rcLinefeed, rcCrLf };

// The value names of each enumeration, in ordinal order (for the command line and dumps).
const std::vector<std::string>& LogLevelNames();
const std::vector<std::string>& LogPlaceNames();
const std::vector<std::string>& BackupModeNames();
const std::vector<std::string>& SourceModeNames();
const std::vector<std::string>& CapitalisationTypeNames();
const std::vector<std::string>& BlockNewLineStyleNames();
const std::vector<std::string>& ReturnCharsNames();

// An ordered list of strings; lookups compare case-insensitively (ASCII).
using TStringList = std::vector<std::string>;
int StringListIndexOf(const TStringList& list, const std::string& s);
// Sorts ignoring ASCII letter case, equal entries keeping their order.
void StringListSort(TStringList& list);

// StringListSort's order; constexpr so that fixed lists can be sorted by the compiler.
constexpr bool StringListLess(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); };
  const std::size_t n = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < n; ++i)
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]);
  return a.size() < b.size();
}

}  // namespace plexor
