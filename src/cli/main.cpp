#include "cli/command_line.h"

int main(int argc, char** argv) {
  // What the command line built (the chains, the settings, the tables) goes back with the
  // process rather than being taken apart piece by piece, which cost a small unit's start
  // about a twentieth. Held by a static, so that leak checkers see it still reachable.
  static plexor::cli::TCommandLine* const commandLine = new plexor::cli::TCommandLine;
  const int status = commandLine->Main(argc, argv);
  if (commandLine->CutShort()) delete commandLine;  // closes what the run left open
  return status;
}
