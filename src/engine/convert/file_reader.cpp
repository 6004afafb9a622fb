#include "engine/convert/file_reader.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/framework/engine_error.h"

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

void TFileReader::ReadFromSource() {
  if (SourceRead) return;
  LoadSource(ReadBytes(SourceFileName));
}

void TFileReader::Clear() {
  TCodeReader::Clear();
  SourceFileName.clear();
}

}  // namespace plexor
