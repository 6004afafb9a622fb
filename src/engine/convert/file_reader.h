#pragma once
#include <string>
#include <string_view>

#include "engine/tokens/code_reader.h"

namespace plexor {

// Reads a whole file into the code reader, byte for byte, or as its UTF-8 text when it is
// UTF-16 with a byte-order mark.
class TFileReader : public TCodeReader {
 public:
  std::string SourceFileName;

  void SetSourceFileName(const std::string& name) { SourceFileName = name; }
  // Takes the bytes already read from SourceFileName, so that ReadFromSource reads nothing;
  // bytes that are not Pascal text are kept back for ReadFromSource to refuse.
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

  // Why the bytes are not Pascal text ("holds binary content ...", "is not valid UTF-16
  // text ..."), or empty when they are. Such a file would be written back damaged; it is
  // refused and left as it is. UTF-16 with a byte-order mark counts as its UTF-8 text.
  static std::string NotPascalText(std::string_view bytes);

  // How a file's bytes are encoded, from their byte-order mark: the formatter works on
  // UTF-8, so a UTF-16 file is decoded on reading and encoded again on writing.
  enum class TEncoding { Bytes, Utf16LE, Utf16BE };
  static TEncoding EncodingOf(std::string_view bytes);
  // The UTF-8 text of UTF-16 bytes, their byte-order mark included (it becomes UTF-8's,
  // which the reader keeps aside and the writer puts back), so that encoding the result
  // gives back every byte. Strict: an odd length or an unpaired surrogate fills why and
  // returns nothing.
  static std::string DecodeUtf16(std::string_view bytes, TEncoding encoding, std::string& why);
  // The bytes of UTF-8 text in encoding; text that is not valid UTF-8 fills why.
  static std::string Encode(std::string_view text, TEncoding encoding, std::string& why);
  // The text the formatter reads from a file's bytes: the bytes themselves, or their UTF-8
  // text when they are UTF-16. Fills why (see NotPascalText) when they are neither.
  static std::string PascalText(std::string bytes, std::string& why);

 private:
  std::string refusal_;  // set by SetSourceText for text ReadFromSource must refuse
};

}  // namespace plexor
