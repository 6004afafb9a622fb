#pragma once
#include <string>
#include <string_view>

#include "engine/tokens/code_reader.h"

namespace plexor {

// Reads a whole file into the code reader, byte for byte.
class TFileReader : public TCodeReader {
 public:
  std::string SourceFileName;

  void SetSourceFileName(const std::string& name) { SourceFileName = name; }
  // Takes text already read from SourceFileName, so that ReadFromSource reads nothing;
  // text that is not 8-bit Pascal text is kept back for ReadFromSource to refuse.
  void SetSourceText(std::string bytes);
  // Takes a text handed in as it is (standard input, an editor's buffer), as a string
  // reader would: nothing is refused.
  void SetText(std::string text) {
    refusal_.clear();
    LoadSource(std::move(text));
  }
  void ReadFromSource() override;
  void Clear() override;
  const char* ClassName() const override { return "TFileReader"; }

  // Every byte of the file; raises the reader's assertions for a missing, unreadable or
  // empty file.
  static std::string ReadBytes(const std::string& name);

  // Why the bytes are not 8-bit Pascal text ("is UTF-16 text", "holds binary content ..."), or empty
  // when they are. The formatter reads one byte as one character, so such a file would be
  // written back damaged; it is refused and left as it is.
  static std::string NotPascalText(std::string_view bytes);

 private:
  std::string refusal_;  // set by SetSourceText for text ReadFromSource must refuse
};

}  // namespace plexor
