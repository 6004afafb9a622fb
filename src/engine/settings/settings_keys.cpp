/*
 * Holds a constant table with one entry per settings key and drives loading, saving, text access,
 * checking and documentation of the settings from it. Make builds an entry from a section accessor
 * and a member pointer, and the field's type decides which get, set, read and write functions the
 * entry carries. The public functions look entries up by section and key, then call through those
 * pointers. Descriptions with strings are built on first request in the same order as the table,
 * so that an entry's index finds its description. The section text of an entry must agree with
 * SettingsSectionNames and with what the section object's Section() gives.
 */
#include "engine/settings/settings_keys.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "base/text.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// A further word for an enumeration value, accepted by EnumerationFits next to the value's own
// name. The word is a view, so its text must outlive the table; a literal does.
struct TAlias {
  std::string_view word;
  int ordinal;
};

// One key: its description and plain functions that reach its field. Every part is a
// constant, so that the compiler lays the table out and a run builds nothing of it; the
// TKeyInfo form, with its strings, is made only for those who ask for it.
struct KeyEntry {
  std::string_view section;
  std::string_view key;
  std::string_view meaning;
  TKeyKind kind = TKeyKind::Boolean;
  // A boolean is kept as 0 or 1 and an enumeration as its ordinal, which is also the index into
  // valueNames().
  int defaultValue = 0;                               // booleans, integers and enumerations
  std::string_view defaultText;                       // strings
  // A function instead of the list itself, because a list of strings could not be part of a
  // constant table. It is called when a default is needed.
  const TStringList& (*defaultList)() = nullptr;      // string lists
  const std::vector<std::string>& (*valueNames)() = nullptr;  // enumerations
  // The span owns nothing: it must refer to an array with static storage, such as kBackupAliases.
  std::span<const TAlias> aliases;
  // min and max count only when this is true; both ends belong to the range.
  bool hasRange = false;
  int min = 0;
  int max = 0;
  // Makes StringFits refuse an empty text and one that holds a slash or a null character.
  bool isExtension = false;
  // The functions are lambdas without captures, since nothing else turns into a plain pointer.
  // They therefore get the entry as an argument and take the key, default and range from it at the
  // call.
  std::string (*get)(const KeyEntry&, TSettings&) = nullptr;
  // Sets the field from command-line text; false when the text does not fit.
  bool (*set)(const KeyEntry&, TSettings&, const std::string&) = nullptr;
  // Reads and writes the field through its section's store; stored: whether the store holds
  // anything of the section at all.
  void (*read)(const KeyEntry&, TSetBase&, bool stored, std::vector<std::string>*) = nullptr;
  // Writes the field as it stands; the value checks belong to set and read.
  void (*write)(const KeyEntry&, TSetBase&) = nullptr;

  // Callable on a temporary only, so that it chains straight onto Make(...). It returns a copy of
  // the changed entry, which is what ends up in the table.
  constexpr KeyEntry Range(int low, int high) && {
    hasRange = true;
    min = low;
    max = high;
    return *this;
  }
  constexpr KeyEntry Extension() && {
    isExtension = true;
    return *this;
  }
  constexpr KeyEntry Aliases(std::span<const TAlias> words) && {
    aliases = words;
    return *this;
  }
};

// Blanks and line breaks around a value are no part of it.
constexpr std::string_view kBlanks = " \t\r\n";

// The pointer is a mere tag that picks the overload by enumeration type; callers pass null and it
// is not read. A name's position in the list must be the ordinal of its value. A new enumeration
// type among the settings needs its own overload here, or Make does not compile for it.
const std::vector<std::string>& NamesOf(TLogLevel*) { return LogLevelNames(); }
const std::vector<std::string>& NamesOf(TLogPlace*) { return LogPlaceNames(); }
const std::vector<std::string>& NamesOf(TBackupMode*) { return BackupModeNames(); }
const std::vector<std::string>& NamesOf(TSourceMode*) { return SourceModeNames(); }
const std::vector<std::string>& NamesOf(TCapitalisationType*) { return CapitalisationTypeNames(); }
const std::vector<std::string>& NamesOf(TBlockNewLineStyle*) { return BlockNewLineStyleNames(); }
const std::vector<std::string>& NamesOf(TReturnChars*) { return ReturnCharsNames(); }

// Returns whether the text is a known word, and gives its meaning through value, which stays
// untouched on failure. " off " therefore returns true with value set to false.
bool ParseBool(const std::string& text, bool& value) {
  static const char* const yes[] = {"1", "true", "yes", "on"};
  static const char* const no[] = {"0", "false", "no", "off"};
  std::string t = std::string(Trim(text, kBlanks));
  for (const char* w : yes)
    if (SameText(t, w)) return value = true, true;
  // The comma expression first assigns false and then returns true, for "recognised".
  for (const char* w : no)
    if (SameText(t, w)) return value = false, true;
  return false;
}

// One line break anywhere makes the line feed the separator, otherwise it is the comma: "a, b"
// gives "a" and "b", while "a,b\nc" gives "a,b" and "c". This lets entries contain commas when
// they are given one a line. The carriage return of a CR LF pair goes away with the trimming.
TStringList ParseList(const std::string& text) {
  char separator = text.find_first_of("\r\n") != std::string::npos ? '\n' : ',';
  TStringList list;
  size_t start = 0;
  // The loop runs one step past the last character, so that the final entry is closed without a
  // separator after it.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    std::string entry = std::string(Trim(text.substr(start, i - start), kBlanks));
    // Blank entries are dropped: "a,,b" gives two entries, and an empty text gives an empty list.
    if (!entry.empty()) list.push_back(std::move(entry));
    start = i + 1;
  }
  return list;
}

// Every entry gets a line feed, the last one too. ParseList thus splits the result by lines even
// for a single entry: "a,b" becomes "a,b\n" and comes back whole. ReferenceDefault relies on the
// same form when it counts entries by their line feeds.
std::string ListText(const TStringList& list) {
  std::string out;
  for (const auto& item : list) out += item + "\n";
  return out;
}

// Both bounds are accepted: with a range of 0 to 12, "12" fits and "13" does not. value is written
// only on success, so callers may leave it uninitialised until this returns true.
bool IntegerFits(const KeyEntry& k, const std::string& text, int& value) {
  auto v = TSetBase::TextToInteger(std::string(Trim(text, kBlanks)));
  if (!v || (k.hasRange && (*v < k.min || *v > k.max))) return false;
  value = *v;
  return true;
}

// Strings are not trimmed, unlike the other kinds: blanks around the text are kept. Without the
// extension mark any text fits, the empty one included.
bool StringFits(const KeyEntry& k, const std::string& text) {
  // The explicit length 2 keeps the null character in the search set; without it the literal would
  // end there and only the slash would be looked for.
  return !k.isExtension || (!text.empty() && text.find_first_of(std::string("/\0", 2)) == std::string::npos);
}

// A value name, an alias or an ordinal.
bool EnumerationFits(const KeyEntry& k, const std::string& t, int& value) {
  const std::string text = std::string(Trim(t, kBlanks));
  const std::vector<std::string>& names = k.valueNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], text)) return value = static_cast<int>(i), true;
  for (const auto& [word, ordinal] : k.aliases)
    if (SameText(word, text)) return value = ordinal, true;
  auto v = TSetBase::TextToInteger(text);
  // An ordinal has to be an index into the names: with three names, 2 is accepted and 3 is
  // refused.
  if (!v || *v < 0 || static_cast<size_t>(*v) >= names.size()) return false;
  value = *v;
  return true;
}

// Declared ahead because ReportBadValue needs it, while its body needs kEntries, which can only
// follow the functions that the entries refer to.
const TKeyInfo& InfoOf(const KeyEntry& k);

// Only adds a message; the caller has already put the default into the field. A stored 13 for
// Indent.IndentationSpaces is reported as "13", "which is not an integer from 0 to 12; the default
// 2 is used".
void ReportBadValue(const TSetBase& section, const KeyEntry& k, const std::string& text,
                    std::vector<std::string>* badValues) {
  // Null means that the caller wants no messages; the value is still replaced by its default.
  if (!badValues) return;
  const TKeyInfo& info = InfoOf(k);
  // May be empty, in which case the message speaks of the settings in general instead of naming a
  // file.
  const std::string file = section.StoreFileName();
  const std::string shown = info.Default.empty() ? "(empty)" : info.Default;
  badValues->push_back((file.empty() ? std::string("The settings hold") : "The settings file " + file + " holds") +
                       " \"" + text + "\" for " + info.Section + "." + info.Key + ", which is not " +
                       AllowedValuesText(info) + "; the default " + shown + " is used");
}

// Takes a member pointer's type apart into class and field type: &TSetIndent::IndentationSpaces
// gives TSetIndent and int. The general template has no body, so anything but a member pointer
// fails to compile.
template <typename T>
struct MemberOf;
template <typename Sec, typename F>
struct MemberOf<F Sec::*> {
  using Section = Sec;
  using Field = F;
};

// The key's field, reached from the settings through the section's accessor or from the
// section itself.
template <auto Accessor, auto Field>
auto& FieldOf(TSettings& s) {
  return (s.*Accessor)().*Field;
}
// The cast is not checked at run time: s must really be the section that declares Field.
// ReadSectionKeys and WriteSectionKeys ensure this by comparing the section's name with the
// entry's before they call.
template <auto Field>
auto& FieldOf(TSetBase& s) {
  return static_cast<typename MemberOf<decltype(Field)>::Section&>(s).*Field;
}

// The default of lists that start empty. The static list lives until the program ends, so the
// reference stays valid.
const TStringList& NoWords() {
  static const TStringList none;
  return none;
}

// Each branch of the if constexpr chain serves one field type, and the others are discarded for
// that field; with a plain if, the assignment of a string default to defaultValue would have to
// compile as well. The lambdas carry Accessor and Field as template arguments, so they need no
// captures. section, key and meaning are kept as views and must be literals or live as long.
template <auto Accessor, auto Field, typename D>
constexpr KeyEntry Make(const char* section, const char* key, const D& def, const char* meaning) {
  using F = typename MemberOf<decltype(Field)>::Field;
  KeyEntry e;
  e.section = section;
  e.key = key;
  e.meaning = meaning;
  if constexpr (std::is_same_v<F, bool>) {
    e.kind = TKeyKind::Boolean;
    e.defaultValue = def;
    e.get = [](const KeyEntry&, TSettings& s) { return std::string(FieldOf<Accessor, Field>(s) ? "true" : "false"); };
    e.set = [](const KeyEntry&, TSettings& s, const std::string& t) {
      // Has no value until ParseBool succeeds, so it is used only after the check.
      bool v;
      if (!ParseBool(t, v)) return false;
      FieldOf<Accessor, Field>(s) = v;
      return true;
    };
    // The read functions for single values share one pattern: put the default in first, then
    // replace it only by stored text that fits. A missing or bad value thus ends as the default,
    // never as what the field held before the load.
    e.read = [](const KeyEntry& k, TSetBase& s, bool stored, std::vector<std::string>* bad) {
      F& own = FieldOf<Field>(s);
      own = k.defaultValue != 0;
      if (!stored) return;
      const auto text = s.ReadText(std::string(k.key));
      if (!text) return;
      // Stored as an ordinal: any integer but 0 is true.
      if (auto v = TSetBase::TextToInteger(*text)) {
        // Here a stored "5" counts as true, whereas set, which uses ParseBool alone, takes no
        // number but 0 and 1.
        own = *v != 0;
        return;
      }
      // Words such as "yes" get this far; they are accepted in the store just as on the command
      // line.
      bool v;
      if (ParseBool(*text, v)) {
        own = v;
        return;
      }
      ReportBadValue(s, k, *text, bad);
    };
    e.write = [](const KeyEntry& k, TSetBase& s) { s.WriteItem(std::string(k.key), FieldOf<Field>(s)); };
  } else if constexpr (std::is_same_v<F, int>) {
    e.kind = TKeyKind::Integer;
    e.defaultValue = def;
    e.get = [](const KeyEntry&, TSettings& s) { return std::to_string(FieldOf<Accessor, Field>(s)); };
    // The field is assigned only after the check, so a refused text leaves the old value in place.
    e.set = [](const KeyEntry& k, TSettings& s, const std::string& t) {
      int v;
      if (!IntegerFits(k, t, v)) return false;
      FieldOf<Accessor, Field>(s) = v;
      return true;
    };
    // A stored number outside the range is not clamped to the nearest bound: it is reported and
    // the default stays.
    e.read = [](const KeyEntry& k, TSetBase& s, bool stored, std::vector<std::string>* bad) {
      F& own = FieldOf<Field>(s);
      own = k.defaultValue;
      if (!stored) return;
      const auto text = s.ReadText(std::string(k.key));
      if (!text) return;
      int v;
      if (IntegerFits(k, *text, v))
        own = v;
      else
        ReportBadValue(s, k, *text, bad);
    };
    e.write = [](const KeyEntry& k, TSetBase& s) { s.WriteItem(std::string(k.key), FieldOf<Field>(s)); };
  } else if constexpr (std::is_same_v<F, std::string>) {
    // The entry keeps just a view of the default, and a literal lasts for the whole run. D is then
    // an array type, such as char[4] for "bak".
    static_assert(std::is_convertible_v<D, std::string_view>, "a string's default is a literal");
    e.kind = TKeyKind::String;
    e.defaultText = def;
    e.get = [](const KeyEntry&, TSettings& s) { return FieldOf<Accessor, Field>(s); };
    e.set = [](const KeyEntry& k, TSettings& s, const std::string& t) {
      if (!StringFits(k, t)) return false;
      FieldOf<Accessor, Field>(s) = t;
      return true;
    };
    // An extension that StringFits refuses, an empty one for instance, is reported and the default
    // stays. Any other string is taken over unchanged.
    e.read = [](const KeyEntry& k, TSetBase& s, bool stored, std::vector<std::string>* bad) {
      F& own = FieldOf<Field>(s);
      own = k.defaultText;
      if (!stored) return;
      const auto text = s.ReadText(std::string(k.key));
      if (!text) return;
      if (StringFits(k, *text))
        own = *text;
      else
        ReportBadValue(s, k, *text, bad);
    };
    e.write = [](const KeyEntry& k, TSetBase& s) { s.WriteItem(std::string(k.key), FieldOf<Field>(s)); };
  } else if constexpr (std::is_same_v<F, TStringList>) {
    // D is a function type here, for instance that of NoWords. The function's address is stored
    // and the function is not called while the table is built.
    static_assert(std::is_convertible_v<D, const TStringList& (*)()>, "a list's default is a function that gives it");
    e.kind = TKeyKind::StringList;
    e.defaultList = def;
    e.get = [](const KeyEntry&, TSettings& s) { return ListText(FieldOf<Accessor, Field>(s)); };
    // Cannot fail, since any text splits into some list. The new list replaces the old one, so an
    // empty text clears it.
    e.set = [](const KeyEntry&, TSettings& s, const std::string& t) {
      FieldOf<Accessor, Field>(s) = ParseList(t);
      return true;
    };
    // Any stored list is acceptable, so there is nothing to report and the message list goes
    // unused. The default is copied in only when there is no stored section or ReadItem finds
    // nothing for the key.
    e.read = [](const KeyEntry& k, TSetBase& s, bool stored, std::vector<std::string>*) {
      F& own = FieldOf<Field>(s);
      if (!stored || !s.ReadItem(std::string(k.key), own)) own = k.defaultList();
    };
    e.write = [](const KeyEntry& k, TSetBase& s) { s.WriteItem(std::string(k.key), FieldOf<Field>(s)); };
  } else {
    // The last branch receives whatever the others did not match; a field of an unsupported type
    // stops the build here.
    static_assert(std::is_enum_v<F>);
    e.kind = TKeyKind::Enumeration;
    e.valueNames = []() -> const std::vector<std::string>& { return NamesOf(static_cast<F*>(nullptr)); };
    e.defaultValue = static_cast<int>(def);
    e.get = [](const KeyEntry&, TSettings& s) {
      const auto& names = NamesOf(static_cast<F*>(nullptr));
      // A value beyond the names is returned as a number instead of being used as an index past
      // the end of the list.
      size_t v = static_cast<size_t>(FieldOf<Accessor, Field>(s));
      return v < names.size() ? names[v] : std::to_string(v);
    };
    e.set = [](const KeyEntry& k, TSettings& s, const std::string& t) {
      int v;
      if (!EnumerationFits(k, t, v)) return false;
      FieldOf<Accessor, Field>(s) = static_cast<F>(v);
      return true;
    };
    e.read = [](const KeyEntry& k, TSetBase& s, bool stored, std::vector<std::string>* bad) {
      F& own = FieldOf<Field>(s);
      own = static_cast<F>(k.defaultValue);
      if (!stored) return;
      const auto text = s.ReadText(std::string(k.key));
      if (!text) return;
      int v;
      // Names and aliases are accepted from the store as well as ordinals, because set and read
      // share this check.
      if (EnumerationFits(k, *text, v))
        own = static_cast<F>(v);
      else
        ReportBadValue(s, k, *text, bad);
    };
    e.write = [](const KeyEntry& k, TSetBase& s) { s.WriteEnum(std::string(k.key), FieldOf<Field>(s)); };
  }
  return e;
}

// Declared at namespace scope so that its address is a constant and the span in the table stays
// valid. "backup", for example, selects cmInPlaceWithBackup.
constexpr TAlias kBackupAliases[]{{"inplace", cmInPlace}, {"backup", cmInPlaceWithBackup}, {"output", cmSeperateOutput}};

using S = TSettings;

// The order here is the order of SettingsKeys, of the rows in SettingsReference and of the keys
// listed in error messages. A key must occur once within its section, because the lookups stop at
// the first match. A new key needs a field in the section's class and an entry here; a new section
// also needs its name in SettingsSectionNames.
constexpr KeyEntry kEntries[]{
      Make<&S::Log, &TSetLog::LogLevel>("Log", "LogLevel", eLogFiles,
           "what the log records: errors only; also each file; also every token"),
      Make<&S::Log, &TSetLog::LogPlace>("Log", "LogPlace", eLogTempDir,
           "the log's folder: the user's own log folder; the program's folder; SpecifiedDirectory"),
      Make<&S::Log, &TSetLog::SpecifiedDirectory>("Log", "SpecifiedDirectory", "",
           "the log's folder for eLogSpecifiedDir; empty: the user's own log folder"),
      Make<&S::Log, &TSetLog::ViewLogAfterRun>("Log", "ViewLogAfterRun", false,
           "show the log after each run (the command line prints its path)"),
      Make<&S::Log, &TSetLog::LOG_TIME>("Log", "LOG_TIME", false, "log the time each run took"),

      Make<&S::File, &TSetFile::BackupMode>("File", "BackupMode", cmSeperateOutput,
           "in place; in place with a backup file; a separate output file (`--backup`)")
          .Aliases(kBackupAliases),
      Make<&S::File, &TSetFile::SourceMode>("File", "SourceMode", fmSingleFile,
           "one file, a folder, or a folder tree (the command line sets it from each PATH)"),
      Make<&S::File, &TSetFile::Input>("File", "Input", "",
           "the file or folder last formatted in the desktop program"),
      Make<&S::File, &TSetFile::BackupExt>("File", "BackupExt", "bak",
           "extension of backup files, without the dot")
          .Extension(),
      Make<&S::File, &TSetFile::OutputExt>("File", "OutputExt", "out",
           "extension of separate output files, without the dot")
          .Extension(),
      Make<&S::File, &TSetFile::ExclusionsFiles>("File", "ExclusionsFiles", NoWords,
           "file names, without folder and extension, that folder runs skip"),
      Make<&S::File, &TSetFile::ExclusionsDirs>("File", "ExclusionsDirs", NoWords,
           "folder names that folder runs skip"),

      Make<&S::Obfuscate, &TSetObfuscate::Enabled>("Obfuscate", "Enabled", false,
           "obfuscate instead of clarify (`--mode`)"),
      Make<&S::Obfuscate, &TSetObfuscate::Caps>("Obfuscate", "Caps", ctLower, "letter case of every word when obfuscating"),
      Make<&S::Obfuscate, &TSetObfuscate::RemoveComments>("Obfuscate", "RemoveComments", true,
           "obfuscation removes comments"),
      Make<&S::Obfuscate, &TSetObfuscate::RemoveWhiteSpace>("Obfuscate", "RemoveWhiteSpace", true,
           "obfuscation removes white space"),
      Make<&S::Obfuscate, &TSetObfuscate::RemoveIndent>("Obfuscate", "RemoveIndent", true,
           "obfuscation removes indentation"),
      Make<&S::Obfuscate, &TSetObfuscate::RebreakLines>("Obfuscate", "RebreakLines", true,
           "obfuscation joins lines into long ones"),

      Make<&S::Clarify, &TSetClarify::OnceOffs>("Clarify", "OnceOffs", false, "kept for the desktop program; no process reads it"),
      Make<&S::Clarify, &TSetClarify::Warnings>("Clarify", "Warnings", true, "report suspect code in the log"),

      Make<&S::Indent, &TSetIndent::IndentationSpaces>("Indent", "IndentationSpaces", 2, "spaces per indentation level")
          .Range(0, 12),
      Make<&S::Indent, &TSetIndent::FirstLevelIndent>("Indent", "FirstLevelIndent", 2,
           "spaces of the first level when HasFirstLevelIndent is on")
          .Range(0, 255),
      Make<&S::Indent, &TSetIndent::HasFirstLevelIndent>("Indent", "HasFirstLevelIndent", false,
           "the first level has its own width"),
      Make<&S::Indent, &TSetIndent::IndentGlobals>("Indent", "IndentGlobals", true, "indent global declarations"),
      Make<&S::Indent, &TSetIndent::IndentClasses>("Indent", "IndentClasses", true, "indent class definitions"),
      Make<&S::Indent, &TSetIndent::IndentProcedures>("Indent", "IndentProcedures", true, "indent procedure bodies"),
      Make<&S::Indent, &TSetIndent::IndentBeginEnd>("Indent", "IndentBeginEnd", false,
           "extra indent for begin and end inside procedures"),
      Make<&S::Indent, &TSetIndent::IndentbeginEndSpaces>("Indent", "IndentbeginEndSpaces", 1,
           "size of that extra indent; may be negative")
          .Range(-10, 10),
      Make<&S::Indent, &TSetIndent::KeepCommentsWithCodeInProcs>("Indent", "KeepCommentsWithCodeInProcs", true,
           "single-line comments in procedures are indented with the code"),
      Make<&S::Indent, &TSetIndent::KeepCommentsWithCodeInGlobals>("Indent", "KeepCommentsWithCodeInGlobals", true,
           "the same in global declarations"),
      Make<&S::Indent, &TSetIndent::KeepCommentsWithCodeInClassDef>("Indent", "KeepCommentsWithCodeInClassDef", true,
           "the same in class definitions"),

      Make<&S::Spaces, &TSetSpaces::TabsToSpaces>("Spaces", "TabsToSpaces", true, "turn tabs in white space into spaces"),
      Make<&S::Spaces, &TSetSpaces::SpacesToTabs>("Spaces", "SpacesToTabs", false, "turn runs of spaces into tabs"),
      Make<&S::Spaces, &TSetSpaces::SpacesForTab>("Spaces", "SpacesForTab", 2, "spaces that one tab replaces (SpacesToTabs)")
          .Range(0, 12),
      Make<&S::Spaces, &TSetSpaces::SpacesPerTab>("Spaces", "SpacesPerTab", 2, "spaces that replace one tab (TabsToSpaces)")
          .Range(0, 12),
      Make<&S::Spaces, &TSetSpaces::FixSpacing>("Spaces", "FixSpacing", true, "fix the spaces around operators and punctuation"),
      Make<&S::Spaces, &TSetSpaces::SpaceBeforeClassHeritage>("Spaces", "SpaceBeforeClassHeritage", false,
           "a space between class and its heritage list"),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonVar>("Spaces", "SpacesBeforeColonVar", 0,
           "spaces before the colon in var and const declarations")
          .Range(0, 255),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonParam>("Spaces", "SpacesBeforeColonParam", 0,
           "the same in parameter lists")
          .Range(0, 255),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonFn>("Spaces", "SpacesBeforeColonFn", 0,
           "the same before a function's result type")
          .Range(0, 255),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonClass>("Spaces", "SpacesBeforeColonClass", 0,
           "the same for fields and properties of classes")
          .Range(0, 255),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonCaseLabel>("Spaces", "SpacesBeforeColonCaseLabel", 0,
           "the same after a case label")
          .Range(0, 255),
      Make<&S::Spaces, &TSetSpaces::SpacesBeforeColonLabel>("Spaces", "SpacesBeforeColonLabel", 0,
           "the same after a statement label")
          .Range(0, 255),

      Make<&S::Returns, &TSetReturns::RebreakLines>("Returns", "RebreakLines", true, "break lines longer than MaxLineLength"),
      Make<&S::Returns, &TSetReturns::MaxLineLength>("Returns", "MaxLineLength", 90,
           "the line length from which lines are broken")
          .Range(1, 255),
      Make<&S::Returns, &TSetReturns::RemoveBadReturns>("Returns", "RemoveBadReturns", true,
           "remove line breaks in bad places"),
      Make<&S::Returns, &TSetReturns::AddGoodReturns>("Returns", "AddGoodReturns", true,
           "add line breaks and blank lines in good places"),
      Make<&S::Returns, &TSetReturns::RemoveExpressionReturns>("Returns", "RemoveExpressionReturns", false,
           "remove line breaks inside the right-hand side of assignments"),
      Make<&S::Returns, &TSetReturns::RemoveVarReturns>("Returns", "RemoveVarReturns", true,
           "remove line breaks inside var and const declarations"),
      Make<&S::Returns, &TSetReturns::NoReturnsInProperty>("Returns", "NoReturnsInProperty", true,
           "remove line breaks inside property declarations"),
      Make<&S::Returns, &TSetReturns::RemoveProcedureDefReturns>("Returns", "RemoveProcedureDefReturns", false,
           "remove line breaks inside a procedure heading's parameters"),
      Make<&S::Returns, &TSetReturns::RemoveReturns>("Returns", "RemoveReturns", true,
           "remove blank lines after begin and before end in procedures"),
      Make<&S::Returns, &TSetReturns::RemoveVarBlankLines>("Returns", "RemoveVarBlankLines", false,
           "remove blank lines in a procedure's var section"),
      Make<&S::Returns, &TSetReturns::RemoveProcHeaderBlankLines>("Returns", "RemoveProcHeaderBlankLines", true,
           "remove blank lines after a procedure heading"),
      Make<&S::Returns, &TSetReturns::NumReturnsAfterFinalEnd>("Returns", "NumReturnsAfterFinalEnd", 1,
           "line breaks after the unit's final end")
          .Range(0, 255),
      Make<&S::Returns, &TSetReturns::Block>("Returns", "Block", eLeave,
           "line break after then, do or else before a statement other than begin"),
      Make<&S::Returns, &TSetReturns::BlockBegin>("Returns", "BlockBegin", eLeave,
           "line break after then, do or else before begin"),
      Make<&S::Returns, &TSetReturns::Label>("Returns", "Label", eLeave,
           "line break after a label's colon before a statement other than begin"),
      Make<&S::Returns, &TSetReturns::LabelBegin>("Returns", "LabelBegin", eLeave,
           "line break after a label's colon before begin"),
      Make<&S::Returns, &TSetReturns::EndElse>("Returns", "EndElse", eLeave, "line break between end and else"),
      Make<&S::Returns, &TSetReturns::ReturnChars>("Returns", "ReturnChars", rcLeaveAsIs,
           "the characters of every line break: as they are; line feeds; carriage return and line feed"),

      Make<&S::Capitalisation, &TSetCaps::Enabled>("Capitalisation", "Enabled", true,
           "fix the letter case of reserved words and built-ins"),
      Make<&S::Capitalisation, &TSetCaps::ReservedWords>("Capitalisation", "ReservedWords", ctLower, "for reserved words"),
      Make<&S::Capitalisation, &TSetCaps::Operators>("Capitalisation", "Operators", ctLower, "for word operators"),
      Make<&S::Capitalisation, &TSetCaps::Directives>("Capitalisation", "Directives", ctLower, "for directives"),
      Make<&S::Capitalisation, &TSetCaps::Constants>("Capitalisation", "Constants", ctLower, "for built-in constants"),
      Make<&S::Capitalisation, &TSetCaps::Types>("Capitalisation", "Types", ctLower, "for built-in types"),

      Make<&S::SpecificWordCaps, &TSetAnyWordCaps::Enabled>("SpecificWordCaps", "Enabled", true,
           "give the words of Words the letter case written there"),
      Make<&S::SpecificWordCaps, &TSetAnyWordCaps::Words>("SpecificWordCaps", "Words", TSetAnyWordCaps::SortedBuiltInWords,
           "the words, as they should be written"),

      Make<&S::Align, &TSetAlign::AlignAssign>("Align", "AlignAssign", false, "align the := of consecutive assignments"),
      Make<&S::Align, &TSetAlign::AlignConst>("Align", "AlignConst", false, "align the = of constant declarations"),
      Make<&S::Align, &TSetAlign::AlignTypedef>("Align", "AlignTypedef", false, "align the = of type declarations"),
      Make<&S::Align, &TSetAlign::AlignVars>("Align", "AlignVars", false, "align the : of variable declarations"),
      Make<&S::Align, &TSetAlign::MinColumn>("Align", "MinColumn", 2, "the leftmost column aligned to").Range(0, 150),
      Make<&S::Align, &TSetAlign::MaxColumn>("Align", "MaxColumn", 60, "the rightmost column aligned to").Range(0, 150),
      Make<&S::Align, &TSetAlign::MaxVariance>("Align", "MaxVariance", 10,
           "the largest difference in column within one aligned block")
          .Range(1, 999),
      Make<&S::Align, &TSetAlign::InterfaceOnly>("Align", "InterfaceOnly", false, "align in the interface section only"),

      Make<&S::Replace, &TSetReplace::Enabled>("Replace", "Enabled", false, "replace the words of Words"),
      Make<&S::Replace, &TSetReplace::Words>("Replace", "Words", NoWords, "entries \"find; replacement\""),

      Make<&S::Uses, &TSetUses::RemoveEnabled>("Uses", "RemoveEnabled", false, "remove the units of Remove from uses clauses"),
      Make<&S::Uses, &TSetUses::InsertInterfaceEnabled>("Uses", "InsertInterfaceEnabled", false,
           "add the units of InsertInterface to the interface's uses clause"),
      Make<&S::Uses, &TSetUses::InsertImplementationEnabled>("Uses", "InsertImplementationEnabled", false,
           "add the units of InsertImplementation to the implementation's uses clause"),
      Make<&S::Uses, &TSetUses::FindReplaceEnabled>("Uses", "FindReplaceEnabled", false,
           "where all the units of Find are used, use those of Replace instead"),
      Make<&S::Uses, &TSetUses::Remove>("Uses", "Remove", NoWords, "units to remove"),
      Make<&S::Uses, &TSetUses::InsertInterface>("Uses", "InsertInterface", NoWords, "units to add in the interface"),
      Make<&S::Uses, &TSetUses::InsertImplementation>("Uses", "InsertImplementation", NoWords,
           "units to add in the implementation"),
      Make<&S::Uses, &TSetUses::Find>("Uses", "Find", NoWords, "units to find"),
      Make<&S::Uses, &TSetUses::Replace>("Uses", "Replace", NoWords, "their replacements"),

      Make<&S::UI, &TSetUi::LastSettingsPage>("UI", "LastSettingsPage", "",
           "the desktop settings page shown last"),
};

// The span refers to kEntries itself, so references taken from it are positions in the table, as
// InfoOf requires.
std::span<const KeyEntry> Entries() { return kEntries; }

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

// Searches in two steps, so that the message can tell an unknown section from an unknown key and
// list the valid names for either. Returns null with error set on failure; on success error is
// left as it was, and the callers clear it.
const KeyEntry* FindEntry(const std::string& section, const std::string& key, std::string& error) {
  // Will point to the section name as SettingsSectionNames spells it, which the error message
  // shows instead of the caller's spelling.
  const std::string* sectionName = nullptr;
  for (const auto& name : SettingsSectionNames())
    if (SameText(name, section)) sectionName = &name;
  if (!sectionName) {
    error = "Unknown settings section \"" + section + "\"; the sections are: " + JoinNames(SettingsSectionNames());
    return nullptr;
  }
  std::vector<std::string> keys;
  for (const auto& e : Entries()) {
    // Exact comparison is enough, since the caller's spelling has already been matched to the
    // listed one.
    if (e.section != *sectionName) continue;
    if (SameText(e.key, key)) return &e;
    // Collected for the error message alone; the list is thrown away when a later entry matches.
    keys.emplace_back(e.key);
  }
  error = "Unknown key \"" + key + "\" in the settings section " + *sectionName + "; its keys are: " + JoinNames(keys);
  return nullptr;
}

}  // namespace

// Built on the first call and shared afterwards; the language makes this initialisation happen
// once even with several threads. The vector is not changed later, so pointers and references into
// it stay valid until the program ends.
const std::vector<TKeyInfo>& SettingsKeys() {
  static const std::vector<TKeyInfo> keys = [] {
    std::vector<TKeyInfo> k;
    // Adds exactly one description per entry, in table order. Skipping or sorting entries here
    // would make InfoOf return the description of another key.
    for (const auto& e : Entries()) {
      TKeyInfo info;
      info.Section = e.section;
      info.Key = e.key;
      info.Kind = e.kind;
      info.Meaning = e.meaning;
      info.HasRange = e.hasRange;
      info.Min = e.min;
      info.Max = e.max;
      info.IsExtension = e.isExtension;
      for (const auto& [word, ordinal] : e.aliases) info.Aliases.emplace_back(word, ordinal);
      switch (e.kind) {
        case TKeyKind::Boolean:
          info.Default = e.defaultValue ? "true" : "false";
          break;
        case TKeyKind::Integer:
          info.Default = std::to_string(e.defaultValue);
          break;
        case TKeyKind::String:
          info.Default = e.defaultText;
          break;
        case TKeyKind::StringList:
          // The list is flattened to text with one line per entry, so Default is a string for
          // every kind.
          info.Default = ListText(e.defaultList());
          break;
        case TKeyKind::Enumeration:
          info.ValueNames = e.valueNames();
          // The default's ordinal must be below the number of names, since the index is not
          // checked.
          info.Default = info.ValueNames[static_cast<size_t>(e.defaultValue)];
          break;
      }
      k.push_back(std::move(info));
    }
    return k;
  }();
  return keys;
}

namespace {

// Gets the index from the entry's address: the third entry lies 2 after kEntries and yields
// SettingsKeys()[2]. k must therefore be an element of the table and not a copy, which is why the
// loops over Entries() take their elements by reference.
const TKeyInfo& InfoOf(const KeyEntry& k) { return SettingsKeys()[static_cast<size_t>(&k - kEntries)]; }

}  // namespace

// Sets the order of the sections in SettingsReference and in the message for an unknown section.
// FindEntry refuses a section that is not listed, and the reference omits it, even when the table
// has entries for it.
const std::vector<std::string>& SettingsSectionNames() {
  static const std::vector<std::string> names{"Log",   "File",     "Obfuscate", "Clarify", "Indent",
                                              "Spaces", "Returns", "Capitalisation", "SpecificWordCaps",
                                              "Align",  "Replace", "Uses",      "UI"};
  return names;
}

const char* KeyKindName(TKeyKind kind) {
  switch (kind) {
    case TKeyKind::Boolean:
      return "boolean";
    case TKeyKind::Integer:
      return "integer";
    case TKeyKind::String:
      return "string";
    case TKeyKind::StringList:
      return "string list";
    case TKeyKind::Enumeration:
      return "enumeration";
  }
  return "";
}

// The quiet counterpart of FindEntry: an unknown section or key gives null without a message. The
// result points into the shared list, so the caller must not delete it.
const TKeyInfo* FindKeyInfo(const std::string& section, const std::string& key) {
  for (const auto& e : Entries())
    if (SameText(e.section, section) && SameText(e.key, key)) return &InfoOf(e);
  return nullptr;
}

// Empty both for an unknown key and for one without a range, so the two cannot be told apart here.
// Align.MinColumn gives 0 and 150, while File.Input gives nothing.
std::optional<TKeyBounds> KeyBounds(const std::string& section, const std::string& key) {
  const TKeyInfo* info = FindKeyInfo(section, key);
  if (!info || !info->HasRange) return std::nullopt;
  return TKeyBounds{info->Min, info->Max};
}

// The wording has to read well after "expected" in SetKeyFromText and after "which is not" in
// ReportBadValue, so a change must suit both sentences.
std::string AllowedValuesText(const TKeyInfo& info) {
  switch (info.Kind) {
    case TKeyKind::Boolean:
      // Repeats the words that ParseBool accepts; the two must be changed together.
      return "one of 0, 1, true, false, yes, no, on, off";
    case TKeyKind::Integer:
      return info.HasRange ? "an integer from " + std::to_string(info.Min) + " to " + std::to_string(info.Max)
                           : "an integer";
    case TKeyKind::Enumeration: {
      // The number after each name is the ordinal that EnumerationFits also takes. Aliases follow
      // without a number, since they are only other words for values already listed.
      std::string out = "one of ";
      for (size_t i = 0; i < info.ValueNames.size(); ++i)
        out += (i ? ", " : "") + info.ValueNames[i] + " (" + std::to_string(i) + ")";
      for (const auto& [word, ordinal] : info.Aliases) out += ", " + word;
      return out;
    }
    case TKeyKind::String:
      return info.IsExtension ? "a file extension without the dot (not empty, no \"/\")" : "any text";
    case TKeyKind::StringList:
      return "any text";
  }
  return "";
}

// Changes the field in memory; saving is left to WriteSectionKeys. On failure it returns false,
// explains why in error and leaves the field unchanged.
bool SetKeyFromText(TSettings& settings, const std::string& section, const std::string& key,
                    const std::string& text, std::string& error) {
  const KeyEntry* e = FindEntry(section, key, error);
  if (!e) return false;
  if (!e->set(*e, settings, text)) {
    // The section and key are named as the table spells them, whatever spelling the caller used,
    // while the refused text is quoted as given.
    error = "Invalid value \"" + text + "\" for " + std::string(e->section) + "." + std::string(e->key) +
            ": expected " + AllowedValuesText(InfoOf(*e));
    return false;
  }
  // The replace section's derived lists follow its entries.
  if (e->section == "Replace") settings.Replace().SplitWords();
  // Removes a message from an earlier call, so that an empty error goes with success.
  error.clear();
  return true;
}

// Gives booleans as "true" or "false", enumerations by name and lists one entry a line, forms that
// SetKeyFromText takes back. On failure text keeps its old content. settings is not const because
// the section accessors are called on a modifiable object, though no field is changed here.
bool GetKeyText(TSettings& settings, const std::string& section, const std::string& key, std::string& text,
                std::string& error) {
  const KeyEntry* e = FindEntry(section, key, error);
  if (!e) return false;
  text = e->get(*e, settings);
  error.clear();
  return true;
}

// Leaves each field of the section with either a fitting stored value or its default. badValues
// may be null; otherwise messages are appended and those already there are kept, so one list can
// collect the messages of several sections.
void ReadSectionKeys(TSetBase& section, std::vector<std::string>* badValues) {
  // Asked once for the whole section; when it is false, every key takes its default without a
  // lookup in the store.
  const bool stored = section.HasStoredSection();
  for (const auto& e : Entries())
    if (e.section == section.Section()) e.read(e, section, stored, badValues);
}

// Writes every key of the section, also those that equal their default. A default changed in the
// table later thus has no effect on settings already saved, because the read functions prefer the
// stored value.
void WriteSectionKeys(TSetBase& section) {
  for (const auto& e : Entries())
    if (e.section == section.Section()) e.write(e, section);
}

namespace {

// Lists are summed up by their size, as a full list would not fit a table cell: "a\nb\n" gives "2
// built-in words". An empty string is spelled out as "empty", since a pair of backquotes with
// nothing between them would not show as code.
std::string ReferenceDefault(const TKeyInfo& info) {
  if (info.Kind == TKeyKind::StringList) {
    const size_t n = static_cast<size_t>(std::count(info.Default.begin(), info.Default.end(), '\n'));
    return n == 0 ? "empty" : std::to_string(n) + " built-in words";
  }
  if (info.Kind == TKeyKind::String) return info.Default.empty() ? "empty" : "`" + info.Default + "`";
  return "`" + info.Default + "`";
}

// A shorter form of AllowedValuesText with Markdown code marks, meant for a table cell. Booleans
// show just the two usual words, although ParseBool accepts more. A new kind needs a case in both
// functions.
std::string ReferenceAllowed(const TKeyInfo& info) {
  switch (info.Kind) {
    case TKeyKind::Boolean:
      return "`true`, `false`";
    case TKeyKind::Integer:
      return info.HasRange ? std::to_string(info.Min) + " to " + std::to_string(info.Max) : "any";
    case TKeyKind::Enumeration: {
      std::string out;
      // The inner parentheses build a std::string first; without them the separator and the
      // backquote would be two character pointers, which cannot be added.
      for (size_t i = 0; i < info.ValueNames.size(); ++i)
        out += (i ? ", " : "") + ("`" + info.ValueNames[i] + "`") + " (" + std::to_string(i) + ")";
      for (const auto& [word, ordinal] : info.Aliases) out += ", `" + word + "`";
      return out;
    }
    case TKeyKind::String:
      return info.IsExtension ? "an extension, not empty, no `/`" : "any text";
    case TKeyKind::StringList:
      // Mirrors ParseList, which splits at commas when the text has no line break.
      return "one entry a line (`--set`: commas)";
  }
  return "";
}

}  // namespace

// Produces Markdown with one table per section. A row reads: | `IndentationSpaces` | integer | `2`
// | 0 to 12 | spaces per indentation level |. Nothing is escaped, so meanings, names and defaults
// in the key table must contain neither a vertical bar nor a line break, or the row falls apart.
std::string SettingsReference() {
  std::string out;
  for (const std::string& section : SettingsSectionNames()) {
    // The blank line after the section name is needed, as Markdown would otherwise join the name
    // and the table header into one paragraph.
    out += "\n**" + section + "**\n\n| key | type | default | allowed | meaning |\n|---|---|---|---|---|\n";
    for (const TKeyInfo& info : SettingsKeys()) {
      if (info.Section != section) continue;
      out += "| `" + info.Key + "` | " + KeyKindName(info.Kind) + " | " + ReferenceDefault(info) + " | " +
             ReferenceAllowed(info) + " | " + info.Meaning + " |\n";
    }
  }
  return out;
}

}  // namespace plexor
