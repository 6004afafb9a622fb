#pragma once
#include <string>

#include "engine/tokens/code_reader.h"

namespace plexor {

// Reads a whole file into the code reader, byte for byte.
class TFileReader : public TCodeReader {
 public:
  std::string SourceFileName;

  void SetSourceFileName(const std::string& name) { SourceFileName = name; }
  void ReadFromSource() override;
  void Clear() override;
  const char* ClassName() const override { return "TFileReader"; }
};

}  // namespace plexor
