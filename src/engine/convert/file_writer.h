#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/convert/code_writer.h"

namespace plexor {

// Writes the result to a new file. The file must not exist: it is created exclusively, so
// the writer never writes through an existing file or link.
class TFileWriter : public TCodeWriter {
 public:
  ~TFileWriter() override;

  std::string OutputFileName;
  // Permission bits for the new file; the process's defaults when unset.
  std::optional<unsigned> Permissions;
  // On disk before Close returns: needed where the file is then renamed over a source.
  bool Sync = true;
  // When set, Close hands the text here and writes no file.
  std::function<void(const std::string&)> Deliver;

  void SetOutputFileName(const std::string& name) { OutputFileName = name; }
  void Close() override;
  // Delivers a finished text (one Close made elsewhere) as Close would.
  void DeliverText(const std::string& text);

  // Puts text in the file target so that target holds either what it held or all of text,
  // whatever happens: a new hidden file beside it, written, synced (unless sync is false:
  // the caller syncs the file system later) and renamed over it.
  // With replace false an existing target is kept and reported. The new file gets
  // permissions when given (else the process's defaults) and owner when given, where the
  // system lets us. Raises EngineError naming target and the system's reason.
  struct TOwner {
    unsigned Uid;
    unsigned Gid;
  };
  static void WriteReplacing(const std::string& target, const std::string& text,
                             const std::optional<unsigned>& permissions, const std::optional<TOwner>& owner,
                             bool replace, bool sync = true);
  // A new name in the folder of target, hidden and without a source extension, so that no
  // listing takes it for a unit.
  static std::string TempNameBeside(const std::string& target);
  const char* ClassName() const override { return "TFileWriter"; }
};

}  // namespace plexor
