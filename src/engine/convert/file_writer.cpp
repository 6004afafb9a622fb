/*
 * Writes a finished text to a file that must not exist yet, or puts it in a target's place by way
 * of a temporary file. WriteReplacing gets a name from TempNameBeside, fills that file through
 * WriteNewFile and renames it over the target. Close lets BeforeWrite finish the text, then passes
 * it to DeliverText, which calls Deliver or creates the file. Failures of the system calls that
 * write or rename surface as EngineError.
 */
#include "engine/convert/file_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "base/engine_error.h"

namespace plexor {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of text to a new file; a partly written file is removed again. Messages name
// shownName, the file the user asked for.
void WriteNewFile(const std::string& name, const std::string& text, const std::optional<unsigned>& permissions,
                  bool sync, const std::string& shownName = "") {
  const std::string& shown = shownName.empty() ? name : shownName;
  // O_EXCL refuses an existing name, symbolic links included, so the unlink further down can only
  // hit a file created here. The process's umask narrows 0666.
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) throw EngineError("The file " + name + " exists already");
    throw EngineError("Could not create the file " + shown + ": " + ErrnoText());
  }
  std::string error;
  // Set by fchmod because the umask would strip bits from a mode given to open.
  if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0)
    error = "Could not set the permissions of " + shown + ": " + ErrnoText();
  // The first error stops the later steps, but the descriptor is still closed. A write may take
  // only part of the text, so the loop goes on from done.
  std::size_t done = 0;
  while (error.empty() && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "Could not write the file " + shown + ": " + ErrnoText();
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // On disk before anything is renamed over a source.
  if (sync && error.empty() && ::fsync(fd) != 0)
    error = "Could not write the file " + shown + ": " + ErrnoText();
  // Some file systems report a failed write only at close, so its result counts as well.
  if (::close(fd) != 0 && error.empty())
    error = "Could not write the file " + shown + ": " + ErrnoText();
  if (!error.empty()) {
    ::unlink(name.c_str());
    throw EngineError(error);
  }
}

bool Exists(const std::string& name) {
  struct stat st {};
  // lstat does not follow links, so a dangling link counts as an existing name.
  return ::lstat(name.c_str(), &st) == 0;
}

}  // namespace

std::string TFileWriter::TempNameBeside(const std::string& target) {
  // One generator per thread, so threads drawing names at once share no state.
  static thread_local std::mt19937_64 random{std::random_device{}()};
  const std::filesystem::path path(target);
  for (;;) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
    // The same folder keeps the later rename within one directory. For "src/Unit1.pas" the name is
    // "src/.Unit1.pas.plexor-" and 16 hex digits.
    const std::string candidate =
        (path.parent_path() / ("." + path.filename().string() + ".plexor-" + suffix)).string();
    if (!Exists(candidate)) return candidate;
  }
}

void TFileWriter::WriteReplacing(const std::string& target, const std::string& text,
                                 const std::optional<unsigned>& permissions, const std::optional<TOwner>& owner,
                                 bool replace, bool sync) {
  const std::string temp = TempNameBeside(target);
  WriteNewFile(temp, text, permissions, sync, target);
  // Keep the owner where we may (running as root over other users' files).
  if (owner) (void)!::chown(temp.c_str(), owner->Uid, owner->Gid);
  int result;
  if (replace) {
    result = ::rename(temp.c_str(), target.c_str());
  } else {
    // The kernel tests for the target and renames in one step, so a file created in between is not
    // overwritten.
    result = ::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
      // A file system without the flag: a hard link fails on an existing name too.
      result = ::link(temp.c_str(), target.c_str());
      // After the link both names lead to the same file, so removing the temporary one leaves the
      // target whole.
      if (result == 0) ::unlink(temp.c_str());
    }
  }
  if (result != 0) {
    // Read before the unlink, which may change errno.
    const std::string reason = errno == EEXIST ? "it exists already" : ErrnoText();
    ::unlink(temp.c_str());
    throw EngineError("Could not write the file " + target + ": " + reason);
  }
}

TFileWriter::~TFileWriter() {
  // An exception must not leave a destructor, so a failure here is lost; callers who need to know
  // call Close themselves.
  try {
    Close();
  } catch (...) {
    // Nothing sensible to report while being destroyed.
  }
}

void TFileWriter::Close() {
  if (Closed) return;
  // Checked before the text is moved out of OutputText, so a missing name costs no text.
  if (!Deliver) Assert(!OutputFileName.empty(), "TFileWriter.Close: no output file name");
  BeforeWrite();
  const std::string text = std::move(OutputText);
  DeliverText(text);
}

void TFileWriter::DeliverText(const std::string& text) {
  if (Deliver) {
    Deliver(text);
  } else {
    // Repeated here because DeliverText can be called without Close.
    Assert(!OutputFileName.empty(), "TFileWriter.Close: no output file name");
    WriteNewFile(OutputFileName, text, Permissions, Sync);
  }
  OutputFileName.clear();
  OutputText.clear();
  // Makes a later Close, the destructor's included, return at once.
  Closed = true;
}

}  // namespace plexor
