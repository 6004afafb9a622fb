/*
 * Passes the command line on and returns the program's exit code.
 */
#include "desktop/desktop_program.h"

int main(int argc, char** argv) { return plexor::RunDesktopProgram(argc, argv); }
