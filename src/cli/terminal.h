#pragma once
#include <string>

#include "engine/convert/run_callbacks.h"

namespace plexor::cli {

// Questions are asked only when standard input and standard error are a terminal.
bool HaveTerminal();

// Asks on the terminal; false (No) without an answer.
bool AskYesNo(const std::string& question);

// The file converter's overwrite question with its four answers; Closed at end of input.
TOverwriteAnswer AskOverwrite(const std::string& question);

}  // namespace plexor::cli
