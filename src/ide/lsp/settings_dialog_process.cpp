/*
 * Runs one child process at a time and reports its end without blocking. Start spawns the program
 * and keeps its id in pid_; a positive pid_ is what Running goes by. Poll must be called from time
 * to time, since it collects the ended child and clears pid_, which lets Start run again.
 */
#include "ide/lsp/settings_dialog_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <vector>

extern char** environ;

namespace plexor::lsp {

bool TSettingsDialogProcess::Start(const std::string& program, std::string& error) {
  if (Running()) {
    error = "the settings dialog is open already";
    return false;
  }
  if (program.empty()) {
    error = "no settings program";
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Its input is nothing and its output goes to our standard error, never into the protocol.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
  std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(Argument), nullptr};
  pid_t pid = -1;
  const int rc = program.find('/') == std::string::npos
                     ? posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ)
                     : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    error = program + ": " + std::strerror(rc);
    return false;
  }
  pid_ = pid;
  return true;
}

bool TSettingsDialogProcess::Poll() {
  if (!Running()) return false;
  int status = 0;
  const pid_t done = ::waitpid(pid_, &status, WNOHANG);
  if (done == 0) return false;
  // Cleared on failure too, so the end is reported once. A child killed by signal 9 gives 128 + 9
  // = 137; a failed waitpid gives -1.
  pid_ = -1;
  if (done < 0)
    ExitStatus = -1;
  else
    ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  return true;
}

}  // namespace plexor::lsp
