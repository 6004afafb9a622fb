/*
 * Puts questions on standard error and reads the answers from standard input, which keeps prompts
 * out of anything written to standard output. Both questions loop over ReadAnswer until they
 * recognise a reply, and end of input ends the loop, so a closed input cannot make them ask
 * forever.
 */
#include "cli/terminal.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>

#include "base/text.h"

namespace plexor::cli {

namespace {

// One trimmed, lower-cased answer line; false at end of input.
bool ReadAnswer(const std::string& prompt, std::string& answer) {
  std::cerr << prompt << std::flush;
  std::string line;
  if (!std::getline(std::cin, line)) {
    std::cerr << '\n';
    return false;
  }
  // Stripping '\r' lets a line ending in CR LF match too: " Yes\r" becomes "yes". A line of blanks
  // becomes empty, which AskYesNo takes as No while AskOverwrite asks again.
  const auto first = line.find_first_not_of(" \t\r");
  const auto last = line.find_last_not_of(" \t\r");
  answer = first == std::string::npos ? "" : AsciiLowerCase(line.substr(first, last - first + 1));
  return true;
}

}  // namespace

bool HaveTerminal() { return ::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1; }

bool AskYesNo(const std::string& question) {
  std::string answer;
  for (;;) {
    if (!ReadAnswer(question + " [y/N] ", answer)) return false;
    if (answer == "y" || answer == "yes") return true;
    if (answer.empty() || answer == "n" || answer == "no") return false;
  }
}

TOverwriteAnswer AskOverwrite(const std::string& question) {
  std::string answer;
  for (;;) {
    if (!ReadAnswer(question + " [y]es, [n]o, [a]bort, a[l]l: ", answer)) return TOverwriteAnswer::Closed;
    if (answer == "y" || answer == "yes") return TOverwriteAnswer::Yes;
    if (answer == "n" || answer == "no") return TOverwriteAnswer::No;
    if (answer == "a" || answer == "abort") return TOverwriteAnswer::Abort;
    if (answer == "l" || answer == "all") return TOverwriteAnswer::All;
  }
}

}  // namespace plexor::cli
