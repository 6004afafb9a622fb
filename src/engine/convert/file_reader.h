#pragma once
#include <string>

#include "engine/tokens/code_reader.h"

namespace plexor {

// Reads a whole file into the code reader, byte for byte.
class TFileReader : public TCodeReader {
 public:
  std::string SourceFileName;

  void SetSourceFileName(const std::string& name) { SourceFileName = name; }
  // Takes text already read from SourceFileName, so that ReadFromSource reads nothing.
  void SetSourceText(std::string bytes) { LoadSource(std::move(bytes)); }
  void ReadFromSource() override;
  void Clear() override;
  const char* ClassName() const override { return "TFileReader"; }

  // Every byte of the file; raises the reader's assertions for a missing, unreadable or
  // empty file.
  static std::string ReadBytes(const std::string& name);
};

}  // namespace plexor
