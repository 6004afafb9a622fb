#include "engine/convert/file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/framework/engine_error.h"

namespace plexor {

namespace {

std::string ErrnoText() { return std::strerror(errno); }

// Writes all of text to a new file; a partly written file is removed again.
void WriteNewFile(const std::string& name, const std::string& text,
                  const std::optional<unsigned>& permissions, bool sync) {
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    if (errno == EEXIST) throw EngineError("The file " + name + " exists already");
    throw EngineError("Could not create the file " + name + ": " + ErrnoText());
  }
  std::string error;
  if (permissions && ::fchmod(fd, static_cast<mode_t>(*permissions)) != 0)
    error = "Could not set the permissions of " + name + ": " + ErrnoText();
  std::size_t done = 0;
  while (error.empty() && done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = "Could not write the file " + name + ": " + ErrnoText();
    } else {
      done += static_cast<std::size_t>(n);
    }
  }
  // On disk before anything is renamed over a source.
  if (sync && error.empty() && ::fsync(fd) != 0)
    error = "Could not write the file " + name + ": " + ErrnoText();
  if (::close(fd) != 0 && error.empty())
    error = "Could not write the file " + name + ": " + ErrnoText();
  if (!error.empty()) {
    ::unlink(name.c_str());
    throw EngineError(error);
  }
}

}  // namespace

TFileWriter::~TFileWriter() {
  try {
    Close();
  } catch (...) {
    // Nothing sensible to report while being destroyed.
  }
}

void TFileWriter::Close() {
  if (Closed) return;
  if (!Deliver) Assert(!OutputFileName.empty(), "TFileWriter.Close: no output file name");
  BeforeWrite();
  const std::string text = std::move(OutputText);
  DeliverText(text);
}

void TFileWriter::DeliverText(const std::string& text) {
  if (Deliver) {
    Deliver(text);
  } else {
    Assert(!OutputFileName.empty(), "TFileWriter.Close: no output file name");
    WriteNewFile(OutputFileName, text, Permissions, Sync);
  }
  OutputFileName.clear();
  OutputText.clear();
  Closed = true;
}

}  // namespace plexor
