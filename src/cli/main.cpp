#include "cli/command_line.h"

int main(int argc, char** argv) {
  plexor::cli::TCommandLine commandLine;
  return commandLine.Main(argc, argv);
}
