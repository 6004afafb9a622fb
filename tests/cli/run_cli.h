/*
 * Forks a child, points its home and configuration folders into a directory the test owns,
 * executes the binary and collects its exit status and output. The argument list is built before
 * the fork; the child then applies the environment, user, size limit and working folder, and
 * replaces itself with the binary. One way of running serves three pipes from a single poll loop,
 * the other types answers into a pseudo terminal. Options held as public fields must be set before
 * the run starts, since the child works on the copy made at the fork.
 */
#pragma once
// Runs the plexor binary in a child process with its own settings store and log directory.
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace plexor::test {

struct TCliResult {
  int status = -1;  // exit status; 128 + signal when killed
  std::string out;
  std::string err;
};

// A child killed by SIGKILL, signal 9, gives 137, the number a shell would report.
inline int ExitStatusOf(int waitStatus) {
  if (WIFEXITED(waitStatus)) return WEXITSTATUS(waitStatus);
  if (WIFSIGNALED(waitStatus)) return 128 + WTERMSIG(waitStatus);
  return -1;
}

// The child's environment: settings store and log of the test, nothing of the user's.
class TCliEnvironment {
 public:
  // Creates the folders but not settings.reg; a test that wants stored settings writes the file at
  // Store() itself.
  explicit TCliEnvironment(const std::string& home) : home_(home) {
    std::filesystem::create_directories(home_ + "/config/VeskPlexor");
    std::filesystem::create_directories(home_ + "/log");
  }
  std::string Home() const { return home_; }
  std::string Store() const { return home_ + "/config/VeskPlexor/settings.reg"; }
  std::string LogDirectory() const { return home_ + "/log"; }
  std::string LogFile() const { return home_ + "/log/Plexor.log"; }

  // argv for the binary; the log goes to the test's own directory.
  std::vector<std::string> Arguments(const std::vector<std::string>& args, bool ownLog = true) const {
    std::vector<std::string> all = {PLEXOR_CLI_BIN};
    if (ownLog) {
      all.push_back("--set");
      all.push_back("Log.LogPlace=eLogSpecifiedDir");
      all.push_back("--set");
      all.push_back("Log.SpecifiedDirectory=" + LogDirectory());
    }
    all.insert(all.end(), args.begin(), args.end());
    return all;
  }

  // Set in the child's environment (an empty value unsets it).
  std::vector<std::pair<std::string, std::string>> Environment;
  // The child's file size limit in bytes, as ulimit -f sets it.
  long FileSizeLimit = -1;
  // When run as root: the user the child runs as, so that permissions hold for it.
  long Uid = -1;

  void ChildSetUp(const std::string& cwd) const {
    ::setenv("HOME", home_.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home_ + "/config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (home_ + "/state").c_str(), 1);
    // These come after the three fixed variables, so a test can replace or unset HOME and the XDG
    // folders too.
    for (const auto& [name, value] : Environment) {
      if (value.empty())
        ::unsetenv(name.c_str());
      else
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    // The groups and the group id must change while the process is still root; after setuid they
    // would be refused. Exit code 125 stops the child from running the binary as root when the
    // switch fails.
    if (Uid >= 0 && ::geteuid() == 0) {
      if (::setgroups(0, nullptr) != 0 || ::setgid(static_cast<gid_t>(Uid)) != 0 ||
          ::setuid(static_cast<uid_t>(Uid)) != 0)
        ::_exit(125);
    }
    if (FileSizeLimit >= 0) {
      const rlimit limit{static_cast<rlim_t>(FileSizeLimit), static_cast<rlim_t>(FileSizeLimit)};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Done as the new user, so the folder must be open to that user. Code 126 marks this failure,
    // 127 a failed execv.
    if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
  }

  TCliResult Run(const std::vector<std::string>& args, const std::string& input = "", const std::string& cwd = "",
                 bool ownLog = true) const {
    const std::vector<std::string> argv = Arguments(args, ownLog);
    int in[2], out[2], err[2];
    if (::pipe(in) || ::pipe(out) || ::pipe(err)) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::dup2(in[0], 0);
      ::dup2(out[1], 1);
      ::dup2(err[1], 2);
      // If the child kept its own copy of in[1], its standard input would never reach the end.
      for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
      ChildSetUp(cwd);
      Exec(argv);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    ::signal(SIGPIPE, SIG_IGN);
    TCliResult r;
    std::size_t written = 0;
    int inFd = in[1];
    // Closing at once gives the child an immediate end of input. Otherwise the pipe is made
    // non-blocking, so that a long input cannot block the parent while the child waits for its
    // output to be read.
    if (input.empty()) {
      ::close(inFd);
      inFd = -1;
    } else {
      ::fcntl(inFd, F_SETFL, O_NONBLOCK);
    }
    bool outOpen = true, errOpen = true;
    char buffer[65536];
    while (outOpen || errOpen) {
      pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {inFd, POLLOUT, 0}};
      ::poll(fds, inFd >= 0 ? 3 : 2, -1);
      if (inFd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
        const ssize_t n = ::write(inFd, input.data() + written, input.size() - written);
        if (n > 0) written += static_cast<std::size_t>(n);
        // An error such as EPIPE, from a child that stopped reading, counts as everything written:
        // the rest is dropped and the output is still collected.
        if (n < 0 && errno != EAGAIN) written = input.size();
        if (written == input.size()) {
          ::close(inFd);
          inFd = -1;
        }
      }
      for (int k = 0; k < 2; ++k) {
        bool& open = k == 0 ? outOpen : errOpen;
        // A hang-up also leads to a read, because data may be left in the pipe; the stream counts
        // as closed once read returns 0 or fails.
        if (!open || !(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        const ssize_t n = ::read(fds[k].fd, buffer, sizeof buffer);
        if (n > 0)
          (k == 0 ? r.out : r.err).append(buffer, static_cast<std::size_t>(n));
        else
          open = false;
      }
    }
    if (inFd >= 0) ::close(inFd);
    ::close(out[0]);
    ::close(err[0]);
    // The wait follows the draining of both pipes; a child blocked on a full pipe would not exit.
    int ws = 0;
    ::waitpid(pid, &ws, 0);
    r.status = ExitStatusOf(ws);
    return r;
  }

  // Runs on a pseudo terminal: answers holds the lines typed, each sent once the output
  // so far ends with the matching prompt end. Returns everything the terminal showed.
  TCliResult RunOnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& answers,
                           const std::string& promptEnd, const std::string& cwd = "") const {
    const std::vector<std::string> argv = Arguments(args);
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    if (pid == 0) {
      ChildSetUp(cwd);
      Exec(argv);
    }
    TCliResult r;
    // The search starts at seen, the end of the last prompt matched, so one prompt is not answered
    // twice and a prompt split over two reads is still found.
    std::size_t next = 0, seen = 0;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (;;) {
      pollfd fd{master, POLLIN, 0};
      if (::poll(&fd, 1, 1000) <= 0) {
        if (std::chrono::steady_clock::now() > deadline) {
          ::kill(pid, SIGKILL);
          break;
        }
        continue;
      }
      const ssize_t n = ::read(master, buffer, sizeof buffer);
      // On Linux the read fails with EIO once the child's side of the terminal is closed, so an
      // error is the normal end here.
      if (n <= 0) break;
      r.out.append(buffer, static_cast<std::size_t>(n));
      const auto at = r.out.find(promptEnd, seen);
      if (at != std::string::npos) {
        seen = at + promptEnd.size();
        if (next < answers.size()) {
          const std::string line = answers[next++] + "\n";
          if (::write(master, line.data(), line.size()) < 0) break;
        } else {
          const char eof = 4;  // end of input: a question left unanswered
          if (::write(master, &eof, 1) < 0) break;
        }
      }
    }
    ::close(master);
    int ws = 0;
    ::waitpid(pid, &ws, 0);
    r.status = ExitStatusOf(ws);
    return r;
  }

 private:
  [[noreturn]] static void Exec(const std::vector<std::string>& argv) {
    std::vector<char*> v;
    for (const auto& a : argv) v.push_back(const_cast<char*>(a.c_str()));
    v.push_back(nullptr);
    ::execv(v[0], v.data());
    ::_exit(127);
  }
  std::string home_;
};

}  // namespace plexor::test
