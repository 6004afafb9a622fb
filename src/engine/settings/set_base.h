#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/settings/settings_types.h"

namespace plexor {

class TRegistryStore;

// Base of the settings sections: typed reads and writes of one subkey of the store.
class TSetBase {
 public:
  TSetBase() = default;
  virtual ~TSetBase() = default;
  TSetBase(const TSetBase&) = delete;
  TSetBase& operator=(const TSetBase&) = delete;

  void SetStore(TRegistryStore* store) { store_ = store; }
  void SetSection(const std::string& name) { section_ = name; }
  const std::string& Section() const { return section_; }

  // The stored text of the key; nullopt when it is not stored.
  std::optional<std::string> ReadText(const std::string& key);
  // False when the store holds nothing of this section: then every key has its default.
  bool HasStoredSection() const;
  // The file the section is stored in; empty for a store in memory.
  std::string StoreFileName() const;
  // Receives the messages about stored values that do not fit their key (not owned).
  std::vector<std::string>* BadValues = nullptr;

  bool ReadItem(const std::string& key, bool def);
  int ReadItem(const std::string& key, int def);
  std::string ReadItem(const std::string& key, const std::string& def);
  std::string ReadItem(const std::string& key, const char* def) { return ReadItem(key, std::string(def)); }
  TCapitalisationType ReadItem(const std::string& key, TCapitalisationType def);
  // Refills list; true when a stored list was found.
  bool ReadItem(const std::string& key, TStringList& list);

  void WriteItem(const std::string& key, bool value);
  void WriteItem(const std::string& key, int value);
  void WriteItem(const std::string& key, const std::string& value);
  void WriteItem(const std::string& key, const char* value) { WriteItem(key, std::string(value)); }
  void WriteItem(const std::string& key, TCapitalisationType value);
  void WriteItem(const std::string& key, const TStringList& list);

  // Enumerations stored as their ordinal; an ordinal outside 0..count-1 gives the default.
  template <typename E>
  E ReadEnum(const std::string& key, E def, int count) {
    int v = ReadItem(key, static_cast<int>(def));
    return (v >= 0 && v < count) ? static_cast<E>(v) : def;
  }
  template <typename E>
  void WriteEnum(const std::string& key, E value) {
    WriteItem(key, static_cast<int>(value));
  }

  virtual void Read() = 0;
  virtual void Write() = 0;
  // Deletes the section's stored values and reads the defaults back.
  void Revert();

  // Integer text as the store reads it: leading blanks, a sign, decimal or "$" hexadecimal.
  static std::optional<int> TextToInteger(const std::string& text);

 protected:
  void Check() const;
  TRegistryStore* store_ = nullptr;  // not owned
  std::string section_;
};

}  // namespace plexor
