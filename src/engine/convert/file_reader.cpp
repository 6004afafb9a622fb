#include "engine/convert/file_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "base/engine_error.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

std::string TFileReader::ReadBytes(const std::string& name) {
  std::error_code ec;
  Assert(std::filesystem::is_regular_file(name, ec), "No file " + name);
  std::ifstream in(name, std::ios::binary);
  Assert(in.is_open(), "Could not open the file " + name + ": " + std::strerror(errno));
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  Assert(size > 0, "The file " + name + " is empty");
  std::string text(static_cast<std::size_t>(size), '\0');
  in.read(text.data(), size);
  Assert(in.gcount() == size, "Could not read all of the file " + name);
  return text;
}

namespace {

// Control characters no Pascal text holds outside its comments and strings. Tab, the line
// breaks, vertical tab and form feed are white space; Ctrl-Z ends old DOS files.
bool IsForeignControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1A;
}

}  // namespace

std::string TFileReader::NotPascalText(std::string_view bytes) {
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
    return "is UTF-16 text";
  bool any = false;
  for (char c : bytes) any = any || IsForeignControl(static_cast<unsigned char>(c));
  if (!any) return {};
  // Only what stands outside comments and strings counts: read the tokens.
  int line = 1;
  for (const std::string& lexeme : ReadLexemes(bytes)) {
    const auto first = static_cast<unsigned char>(lexeme.front());
    if (lexeme.size() == 1 && IsForeignControl(first))
      return "holds binary content (byte " + std::to_string(first) + " on line " +
             std::to_string(line) + ", outside comments and strings)";
    for (char c : lexeme) {
      // A "\r\n" pair is one line break, a lone "\r" or "\n" one each.
      if (c == '\n') ++line;
    }
    if (lexeme == "\r") ++line;
  }
  return {};
}

void TFileReader::SetSourceText(std::string bytes) {
  refusal_ = NotPascalText(bytes);
  if (refusal_.empty()) LoadSource(std::move(bytes));
}

void TFileReader::ReadFromSource() {
  if (SourceRead) return;
  if (refusal_.empty()) {
    std::string bytes = ReadBytes(SourceFileName);
    refusal_ = NotPascalText(bytes);
    if (refusal_.empty()) {
      LoadSource(std::move(bytes));
      return;
    }
  }
  const std::string why = refusal_;
  refusal_.clear();
  throw EngineError("The file " + SourceFileName + " " + why +
                    ", not 8-bit Pascal text: left as it is");
}

void TFileReader::Clear() {
  TCodeReader::Clear();
  SourceFileName.clear();
  refusal_.clear();
}

}  // namespace plexor
