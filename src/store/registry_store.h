#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plexor {

// The registry subtree below the settings root key, kept in one registry-export (.reg) file.
// Section names are subkey paths relative to the root ("Returns", "ListViews\\Main"); the
// empty name is the root key itself. Key and value names compare case-insensitively (ASCII),
// as in the registry, and keep the spelling they were first given.
//
// Read: UTF-16LE or UTF-16BE with a byte-order mark, UTF-8 with or without one, or ANSI
// (Windows-1252); headers "Windows Registry Editor Version 5.00" and "REGEDIT4". Keys outside
// the root are ignored, "[-key]" deletes a key, "name"=- a value, "@" default values are
// skipped, hex values may continue over lines ending in a backslash.
// Write: UTF-8, version 5 header, one blank line after every key; a string that holds a line
// break or bytes that are not UTF-8 is written as hex(1), the string type in hexadecimal.
// Values of other types that the file held are written back as they were.
class TRegistryStore {
 public:
  static constexpr const char* RootPath = "HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor";

  // In memory only: Load and Save do nothing.
  TRegistryStore() = default;
  explicit TRegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }
  // Reads the file. A missing file is no error. False, with LastError naming the file, when
  // the file cannot be read or parsed; the store is then empty.
  bool Load();
  // Parses registry-export text as Load does with a file's bytes.
  bool LoadFromText(std::string_view bytes);
  // Writes the file atomically (temporary file, then rename). Throws std::runtime_error on
  // failure, and for a file without write permission (even for root); the old file is then
  // left as it was.
  void Save();
  const std::string& LastError() const { return lastError_; }

  // The value's text; nullopt when the section or value is missing. Throws std::runtime_error,
  // naming the file and key, when the value has a registry type other than a string.
  std::optional<std::string> ReadString(const std::string& section, const std::string& name) const;
  // Creates the section (and its parents) when missing.
  void WriteString(const std::string& section, const std::string& name, const std::string& value);
  void DeleteValue(const std::string& section, const std::string& name);
  bool SectionExists(const std::string& section) const;
  // Value names of the section in stored order; empty when the section is missing.
  std::vector<std::string> ValueNames(const std::string& section) const;
  // Deletes the subkey with all its values and subkeys.
  void EraseSection(const std::string& section);
  void Clear() { sections_.clear(); }

  // The store as a registry-export file text (UTF-8, version 5 header).
  std::string ExportText() const;

 private:
  struct Value {
    std::string name;
    std::string type;  // empty for a string, "hex(2)" for an expandable string, else "dword", "hex", "hex(N)"
    std::string text;  // the string (decoded for hex(2)); the digits of a dword; the bytes of other hex values
  };
  struct Section {
    std::string name;  // path below the root as first spelled
    std::vector<Value> values;
    std::map<std::string, size_t> index;  // folded value name -> position in values
  };
  using SectionMap = std::map<std::string, Section>;  // keyed by the folded path

  static std::string NormalisePath(const std::string& section);
  static std::string Fold(std::string_view s);
  const Value* Find(const std::string& section, const std::string& name) const;
  Section& Ensure(const std::string& section);
  void Erase(const std::string& section);
  void SetValue(const std::string& section, Value value);
  bool Parse(std::string_view bytes, std::string& error);
  std::string Label() const;

  std::string fileName_;
  std::string lastError_;
  SectionMap sections_;
};

}  // namespace plexor
