// plexor-lsp: the plug-in hosted by any editor that speaks the Language Server Protocol.
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "ide/kiv_ide_register.h"
#include "ide/lsp/lsp_server.h"

namespace {

namespace fs = std::filesystem;

const char* const Usage =
    "Usage: plexor-lsp [--stdio] [--settings-program PROGRAM]\n"
    "\n"
    "A language server on standard input and output that formats Delphi Object Pascal:\n"
    "document and range formatting, and the commands plexor.currentSourceFile, plexor.allFilesInProject,\n"
    "plexor.allOpenFiles and plexor.settings. Settings are the nearest .plexor.reg above a document,\n"
    "else the user's settings store.\n"
    "\n"
    "  --settings-program PROGRAM  the program that shows the settings dialog, started as\n"
    "                              PROGRAM --settings-dialog (default: vesk-plexor)\n";

// The desktop program beside this one, else the one this build made, else PATH's.
std::string DefaultSettingsProgram() {
  // On Linux this link names the running binary, so the search depends neither on the working
  // directory nor on argv[0]. Where it cannot be read, ec is set and the folder check is passed
  // over.
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    const fs::path beside = self.parent_path() / "vesk-plexor";
    if (fs::is_regular_file(beside, ec)) return beside.string();
  }
#ifdef PLEXOR_DESKTOP_PROGRAM
  if (fs::is_regular_file(PLEXOR_DESKTOP_PROGRAM, ec)) return PLEXOR_DESKTOP_PROGRAM;
#endif
  // A name without a slash is what TSettingsDialogProcess::Start looks up on PATH.
  return "vesk-plexor";
}

}  // namespace

// Arguments are taken from left to right, and the first that ends the run decides: 0 after the
// help or the version, 2 for a bad command line. Otherwise the exit code is what Run returns.
int main(int argc, char** argv) {
  plexor::lsp::TLspServerOptions options;
  bool programGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--stdio") continue;
    if (arg == "--help" || arg == "-h") {
      std::cout << Usage;
      return 0;
    }
    if (arg == "--version") {
      std::cout << "plexor-lsp " << PLEXOR_VERSION << " ("
                << plexor::KivIdeRegister::GetPackageInfoTable().Description << ")\n";
      return 0;
    }
    if (arg == "--settings-program") {
      if (i + 1 >= argc) {
        std::cerr << "plexor-lsp: --settings-program needs a PROGRAM\n\n" << Usage;
        return 2;
      }
      // Takes the next argument whatever it looks like, even one with leading dashes. When the
      // option is repeated, the last one counts.
      options.SettingsProgram = argv[++i];
      programGiven = true;
      continue;
    }
    std::cerr << "plexor-lsp: unknown argument " << arg << "\n\n" << Usage;
    return 2;
  }
  // The flag decides, not an empty name: an explicitly empty PROGRAM stays empty instead of being
  // replaced by the default.
  if (!programGiven) options.SettingsProgram = DefaultSettingsProgram();
  // A client that goes away shows as a failed write, not as a signal.
  std::signal(SIGPIPE, SIG_IGN);
  plexor::lsp::TLspServer server(options);
  return server.Run();
}
