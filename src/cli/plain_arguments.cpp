/*
 * Reads an argument list in one pass over argv, matching each option against a constant table that
 * says what kind of value it takes and which member of TOptions receives it. ParsePlainArguments
 * finds the row, TakeValue checks and stores a value, and PlainNumber reads the numeric ones. The
 * results gather in a local TOptions that is moved to the caller after the last check, so giving
 * up halfway needs no undoing.
 */
#include "cli/plain_arguments.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string_view>

namespace plexor::cli {

namespace {

// Decides which member pointer of a row is followed: flag for None, text for Text, Mode and
// Backup. List, Jobs and MaxTokens leave both pointers null because TakeValue names their members
// itself. A new row must keep this pairing, or a null member pointer is dereferenced.
enum class TValue : unsigned char { None, Text, List, Mode, Backup, Jobs, MaxTokens };

// Each option of the full parser as read here, and where its value goes.
struct TPlainOption {
  const char* shortName;  // without the dash; nullptr: none
  const char* longName;   // without the dashes
  TValue value;
  bool TOptions::*flag;
  std::string TOptions::*text;
};

constexpr TPlainOption kOptions[]{
    {"r", "recursive", TValue::None, &TOptions::Recursive, nullptr},
    {nullptr, "settings", TValue::Text, nullptr, &TOptions::SettingsFile},
    {nullptr, "set", TValue::List, nullptr, nullptr},
    {nullptr, "mode", TValue::Mode, nullptr, &TOptions::Mode},
    {nullptr, "backup", TValue::Backup, nullptr, &TOptions::Backup},
    {nullptr, "stdout", TValue::None, &TOptions::Stdout, nullptr},
    {nullptr, "check", TValue::None, &TOptions::Check, nullptr},
    {nullptr, "diff", TValue::None, &TOptions::Diff, nullptr},
    {nullptr, "dump-tokens", TValue::None, &TOptions::DumpTokens, nullptr},
    {nullptr, "dump-settings", TValue::None, &TOptions::DumpSettings, nullptr},
    {nullptr, "settings-reference", TValue::None, &TOptions::SettingsReference, nullptr},
    {"j", "jobs", TValue::Jobs, nullptr, nullptr},
    {nullptr, "max-tokens", TValue::MaxTokens, nullptr, nullptr},
    {"y", "yes", TValue::None, &TOptions::Yes, nullptr},
    {"q", "quiet", TValue::None, &TOptions::Quiet, nullptr},
    {"v", "verbose", TValue::None, &TOptions::Verbose, nullptr},
};

// A plain decimal number from 1 to max without a sign or leading zeros.
bool PlainNumber(std::string_view text, int max, int& value) {
  // Ten digits are enough for INT_MAX (2147483647) and keep n far inside a long long, so the range
  // check can wait until the loop is done. The first-digit test turns away "0", "007" and "+5".
  if (text.empty() || text.size() > 10 || text[0] < '1' || text[0] > '9') return false;
  long long n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  if (n > max) return false;
  value = static_cast<int>(n);
  return true;
}

bool TakeValue(const TPlainOption& option, std::string_view value, TOptions& options) {
  switch (option.value) {
    case TValue::None:
      return false;
    case TValue::Text:
      options.*option.text = std::string(value);
      return true;
    case TValue::List:
      options.Sets.emplace_back(value);
      return true;
    case TValue::Mode:
    case TValue::Backup: {
      const auto& allowed = option.value == TValue::Mode ? kModeValues : kBackupValues;
      // The match is exact, letter case included; a value outside the list fails before anything
      // is stored.
      if (std::find(allowed.begin(), allowed.end(), value) == allowed.end()) return false;
      options.*option.text = std::string(value);
      return true;
    }
    case TValue::Jobs:
      return PlainNumber(value, 1024, options.Jobs);
    case TValue::MaxTokens:
      return PlainNumber(value, INT_MAX, options.MaxTokens);
  }
  return false;
}

}  // namespace

bool ParsePlainArguments(int argc, char** argv, TOptions& options) {
  TOptions read;
  unsigned given = 0;
  // The index of a row is also its bit in given, so the table must not outgrow a 32-bit unsigned.
  static_assert(std::size(kOptions) <= 32);
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg.empty() || arg == "--") return false;
    if (arg[0] != '-') {
      read.Paths.emplace_back(arg);
      continue;
    }
    if (arg == "-") {  // standard input, a PATH like any other
      read.Paths.emplace_back(arg);
      continue;
    }
    // --name, --name=value or -x: anything else (-xy, -jN, a number) is left to the full parser.
    std::string_view name;
    std::string_view value;
    bool attached = false;
    const bool isLong = arg.size() > 2 && arg[1] == '-';
    if (isLong) {
      name = arg.substr(2);
      // Splits at the first '=' only: --set=A=1 gives the name "set" and the value "A=1".
      if (const auto eq = name.find('='); eq != std::string_view::npos) {
        value = name.substr(eq + 1);
        name = name.substr(0, eq);
        attached = true;
      }
    } else if (arg.size() == 2) {
      name = arg.substr(1);
    } else {
      return false;
    }
    std::size_t index = 0;
    for (; index < std::size(kOptions); ++index) {
      const TPlainOption& o = kOptions[index];
      // The null test comes first because comparing a string_view with a null shortName is
      // undefined.
      if (isLong ? name == o.longName : (o.shortName && name == o.shortName)) break;
    }
    if (index == std::size(kOptions)) return false;  // --help, --version, an unknown option
    const TPlainOption& option = kOptions[index];
    const unsigned bit = 1u << index;
    if ((given & bit) && option.value != TValue::List) return false;  // given twice
    given |= bit;
    if (option.value == TValue::None) {
      // A flag takes no value, so --check=true is not read here.
      if (attached) return false;
      read.*option.flag = true;
      continue;
    }
    if (!attached) {
      if (i + 1 >= argc) return false;
      // Moves i past the value, so that the loop does not read it again as a PATH.
      value = argv[++i];
    }
    // The empty test guards value[0]. The dash test also covers a lone "-", which is accepted as a
    // PATH but not as an option's value.
    if (value.empty() || value[0] == '-' || !TakeValue(option, value, read)) return false;
  }
  // The options that exclude each other: the full parser names the conflict.
  const auto has = [&](bool TOptions::*flag) { return read.*flag; };
  // Each flag adds 0 or 1, so --check with --diff gives 2 and is turned down below.
  const int outputs = has(&TOptions::Stdout) + has(&TOptions::Check) + has(&TOptions::Diff) +
                      has(&TOptions::DumpTokens) + has(&TOptions::DumpSettings) + has(&TOptions::SettingsReference);
  if (outputs > 1 || (read.Quiet && read.Verbose)) return false;
  options = std::move(read);
  return true;
}

}  // namespace plexor::cli
