#pragma once
#include <string>
#include <vector>

#include "cli/command_line.h"

namespace plexor::cli {

// The values --mode and --backup take; both parsers check them against these.
inline const std::vector<std::string> kModeValues{"clarify", "obfuscate"};
inline const std::vector<std::string> kBackupValues{"inplace", "backup", "output"};

// The usual argument lists, read without building the full parser (which costs a small
// unit's run a tenth of its start): every option once in its plain form (--name, --name=value,
// -x, a value that does not start with "-"), PATHs, and no options that exclude each other.
// Anything else (help, version, unknown or repeated options, bad values, conflicts) gives
// false and leaves options as they were, for the full parser to read and report. Both
// parsers give the same options for what this one reads.
bool ParsePlainArguments(int argc, char** argv, TOptions& options);

}  // namespace plexor::cli
