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
  const char* ClassName() const override { return "TFileWriter"; }
};

}  // namespace plexor
