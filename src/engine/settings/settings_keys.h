#pragma once
#include <string>
#include <vector>

namespace plexor {

class TSettings;

enum class TKeyKind : unsigned char { Boolean, Integer, String, StringList, Enumeration };

// One key of one section, for front ends that list or set settings by name.
struct TKeyInfo {
  std::string Section;
  std::string Key;
  TKeyKind Kind;
  std::vector<std::string> ValueNames;  // enumerations: the value names in ordinal order
};

// Every key of every section, sections in read order, keys in their stored order.
const std::vector<TKeyInfo>& SettingsKeys();
const std::vector<std::string>& SettingsSectionNames();
const char* KeyKindName(TKeyKind kind);

// Sets one field from text. Section, key and value names compare case-insensitively.
//   boolean:     0, 1, true, false, yes, no, on, off
//   integer:     decimal with an optional sign, or "$" and hexadecimal digits
//   string:      the text as it is
//   enumeration: a value name (eLogFiles) or its ordinal (1)
//   string list: one entry a line when the text holds a line break, else entries separated
//                by commas; entries are trimmed of blanks and empty ones dropped
// False with a message when the section, key or value is unknown or bad; the message lists
// the valid sections, keys or values.
bool SetKeyFromText(TSettings& settings, const std::string& section, const std::string& key,
                    const std::string& text, std::string& error);

// The field as text in the forms above (booleans "true"/"false", enumerations by name,
// lists one entry a line, each ended by a line break), so that it sets back unchanged.
bool GetKeyText(TSettings& settings, const std::string& section, const std::string& key, std::string& text,
                std::string& error);

}  // namespace plexor
