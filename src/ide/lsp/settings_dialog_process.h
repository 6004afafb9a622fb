#pragma once
#include <sys/types.h>

#include <string>

namespace plexor::lsp {

// The desktop program's settings dialog, run as a process of its own: started without a
// shell, with no access to the server's standard input and output (the protocol's channel).
class TSettingsDialogProcess {
 public:
  static constexpr const char* Argument = "--settings-dialog";

  TSettingsDialogProcess() = default;
  ~TSettingsDialogProcess() = default;
  TSettingsDialogProcess(const TSettingsDialogProcess&) = delete;
  TSettingsDialogProcess& operator=(const TSettingsDialogProcess&) = delete;

  // Starts program with the dialog argument; a program name without a slash is looked up
  // on PATH. False, with the reason in error, when it could not be started.
  bool Start(const std::string& program, std::string& error);
  bool Running() const { return pid_ > 0; }
  // True once, when the process has ended; its exit status is then in ExitStatus.
  bool Poll();
  int ExitStatus = 0;

 private:
  pid_t pid_ = -1;
};

}  // namespace plexor::lsp
