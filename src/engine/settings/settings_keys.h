#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plexor {

class TSettings;
class TSetBase;

enum class TKeyKind : unsigned char { Boolean, Integer, String, StringList, Enumeration };

// One key of one section. This table is the one place that gives every key's type, default
// and allowed values: the sections read and write through it, the command line sets and
// lists keys with it, and the desktop's integer boxes take their bounds from it.
struct TKeyInfo {
  std::string Section;
  std::string Key;
  TKeyKind Kind;
  std::vector<std::string> ValueNames;  // enumerations: the value names in ordinal order
  // More words an enumeration takes, with their ordinals (the command line's "inplace").
  std::vector<std::pair<std::string, int>> Aliases;
  std::string Default;  // the default in the text form GetKeyText gives
  // Integers: the allowed range, both ends included.
  bool HasRange = false;
  int Min = 0;
  int Max = 0;
  // Strings that name a file extension: not empty, no "/" and no NUL.
  bool IsExtension = false;
  std::string Meaning;  // one line for the settings reference
};

struct TKeyBounds {
  int Min;
  int Max;
};

// Every key of every section, sections in read order, keys in their stored order.
const std::vector<TKeyInfo>& SettingsKeys();
const std::vector<std::string>& SettingsSectionNames();
const char* KeyKindName(TKeyKind kind);

// The key, names compared case-insensitively; nullptr when there is none.
const TKeyInfo* FindKeyInfo(const std::string& section, const std::string& key);
// An integer key's allowed range; nullopt for other keys and unknown names.
std::optional<TKeyBounds> KeyBounds(const std::string& section, const std::string& key);
// "an integer from 1 to 255", "one of eAlways (0), eLeave (1), eNever (2)", ...
std::string AllowedValuesText(const TKeyInfo& info);

// Sets one field from text. Section, key and value names compare case-insensitively.
//   boolean:     0, 1, true, false, yes, no, on, off
//   integer:     decimal with an optional sign, or "$" and hexadecimal digits, in the key's range
//   string:      the text as it is (an extension: not empty, without "/")
//   enumeration: a value name (eLogFiles), an alias (inplace) or its ordinal (1)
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

// Every key of the section from its store, as the table says. A stored value that does not
// fit its key gives the key's default and a message naming the file and the key, added to
// badValues when given.
void ReadSectionKeys(TSetBase& section, std::vector<std::string>* badValues);
void WriteSectionKeys(TSetBase& section);

// The settings reference as Markdown: one table a section, with every key's type, default
// and allowed values. The README holds this text between its reference markers.
std::string SettingsReference();

}  // namespace plexor
