#pragma once
#include <string>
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
void StringListSort(TStringList& list);

}  // namespace plexor
