#pragma once
#include <map>
#include <optional>
#include <string>

namespace plexor {

// The registry subtree below the settings root key, kept in one registry-export (.reg) file.
// Section names are subkey paths relative to the root ("Returns", "ListViews\\Main").
class TRegistryStore {
 public:
  // In memory only: Load and Save do nothing.
  TRegistryStore() = default;
  explicit TRegistryStore(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }
  // Reads the file. A missing file is no error. False, with LastError naming the file, when
  // the file cannot be read or parsed; the store is then empty.
  bool Load();
  // Writes the file atomically (temporary file, then rename). Throws std::runtime_error on failure.
  void Save();
  const std::string& LastError() const { return lastError_; }

  // The value's text; nullopt when the section or value is missing. Throws std::runtime_error,
  // naming the file and key, when the value has a registry type other than a string.
  std::optional<std::string> ReadString(const std::string& section, const std::string& name) const;
  void WriteString(const std::string& section, const std::string& name, const std::string& value);
  bool SectionExists(const std::string& section) const;
  // Deletes the subkey with all its values and subkeys.
  void EraseSection(const std::string& section);

  // The store as a registry-export file text (UTF-8, version 5 header).
  std::string ExportText() const;

 private:
  struct Value {
    std::string type;  // empty for a string value, else "dword", "hex", "hex(2)" ...
    std::string text;
  };
  std::string fileName_;
  std::string lastError_;
  std::map<std::string, std::map<std::string, Value>> sections_;
};

}  // namespace plexor
