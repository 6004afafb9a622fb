#include "engine/settings/settings_keys.h"

#include <algorithm>
#include <functional>
#include <type_traits>

#include "base/text.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

struct KeyEntry {
  TKeyInfo info;
  std::function<std::string(TSettings&)> get;
  // Sets the field from command-line text; false when the text does not fit.
  std::function<bool(TSettings&, const std::string&)> set;
  // Reads and writes the field through its section's store.
  std::function<void(TSetBase&, std::vector<std::string>*)> read;
  std::function<void(TSetBase&)> write;

  KeyEntry Range(int min, int max) && {
    info.HasRange = true;
    info.Min = min;
    info.Max = max;
    return std::move(*this);
  }
  KeyEntry Extension() && {
    info.IsExtension = true;
    return std::move(*this);
  }
  KeyEntry Aliases(std::vector<std::pair<std::string, int>> aliases) && {
    info.Aliases = std::move(aliases);
    return std::move(*this);
  }
};

// Blanks and line breaks around a value are no part of it.
constexpr std::string_view kBlanks = " \t\r\n";

const std::vector<std::string>& NamesOf(TLogLevel*) { return LogLevelNames(); }
const std::vector<std::string>& NamesOf(TLogPlace*) { return LogPlaceNames(); }
const std::vector<std::string>& NamesOf(TBackupMode*) { return BackupModeNames(); }
const std::vector<std::string>& NamesOf(TSourceMode*) { return SourceModeNames(); }
const std::vector<std::string>& NamesOf(TCapitalisationType*) { return CapitalisationTypeNames(); }
const std::vector<std::string>& NamesOf(TBlockNewLineStyle*) { return BlockNewLineStyleNames(); }
const std::vector<std::string>& NamesOf(TReturnChars*) { return ReturnCharsNames(); }

bool ParseBool(const std::string& text, bool& value) {
  static const char* const yes[] = {"1", "true", "yes", "on"};
  static const char* const no[] = {"0", "false", "no", "off"};
  std::string t = std::string(Trim(text, kBlanks));
  for (const char* w : yes)
    if (SameText(t, w)) return value = true, true;
  for (const char* w : no)
    if (SameText(t, w)) return value = false, true;
  return false;
}

TStringList ParseList(const std::string& text) {
  char separator = text.find_first_of("\r\n") != std::string::npos ? '\n' : ',';
  TStringList list;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    std::string entry = std::string(Trim(text.substr(start, i - start), kBlanks));
    if (!entry.empty()) list.push_back(std::move(entry));
    start = i + 1;
  }
  return list;
}

std::string ListText(const TStringList& list) {
  std::string out;
  for (const auto& item : list) out += item + "\n";
  return out;
}

bool IntegerFits(const TKeyInfo& info, const std::string& text, int& value) {
  auto v = TSetBase::TextToInteger(std::string(Trim(text, kBlanks)));
  if (!v || (info.HasRange && (*v < info.Min || *v > info.Max))) return false;
  value = *v;
  return true;
}

bool StringFits(const TKeyInfo& info, const std::string& text) {
  return !info.IsExtension || (!text.empty() && text.find_first_of(std::string("/\0", 2)) == std::string::npos);
}

// A value name, an alias or an ordinal.
bool EnumerationFits(const TKeyInfo& info, const std::string& t, int& value) {
  const std::string text = std::string(Trim(t, kBlanks));
  for (size_t i = 0; i < info.ValueNames.size(); ++i)
    if (SameText(info.ValueNames[i], text)) return value = static_cast<int>(i), true;
  for (const auto& [word, ordinal] : info.Aliases)
    if (SameText(word, text)) return value = ordinal, true;
  auto v = TSetBase::TextToInteger(text);
  if (!v || *v < 0 || static_cast<size_t>(*v) >= info.ValueNames.size()) return false;
  value = *v;
  return true;
}

void ReportBadValue(const TSetBase& section, const TKeyInfo& info, const std::string& text,
                    std::vector<std::string>* badValues) {
  if (!badValues) return;
  const std::string file = section.StoreFileName();
  const std::string shown = info.Default.empty() ? "(empty)" : info.Default;
  badValues->push_back((file.empty() ? std::string("The settings hold") : "The settings file " + file + " holds") +
                       " \"" + text + "\" for " + info.Section + "." + info.Key + ", which is not " +
                       AllowedValuesText(info) + "; the default " + shown + " is used");
}

template <typename Sec, typename F>
KeyEntry Make(const char* section, const char* key, Sec& (TSettings::*accessor)(), F Sec::*field, F def,
              const char* meaning) {
  KeyEntry e;
  e.info.Section = section;
  e.info.Key = key;
  e.info.Meaning = meaning;
  auto ref = [accessor, field](TSettings& s) -> F& { return (s.*accessor)().*field; };
  auto own = [field](TSetBase& s) -> F& { return static_cast<Sec&>(s).*field; };
  const std::string name = key;
  if constexpr (std::is_same_v<F, bool>) {
    e.info.Kind = TKeyKind::Boolean;
    e.info.Default = def ? "true" : "false";
    e.get = [ref](TSettings& s) { return std::string(ref(s) ? "true" : "false"); };
    e.set = [ref](TSettings& s, const std::string& t) {
      bool v;
      if (!ParseBool(t, v)) return false;
      ref(s) = v;
      return true;
    };
    e.read = [own, name, def](TSetBase& s, std::vector<std::string>* bad) {
      own(s) = def;
      const auto text = s.ReadText(name);
      if (!text) return;
      // Stored as an ordinal: any integer but 0 is true.
      if (auto v = TSetBase::TextToInteger(*text)) {
        own(s) = *v != 0;
        return;
      }
      bool v;
      if (ParseBool(*text, v)) {
        own(s) = v;
        return;
      }
      ReportBadValue(s, *FindKeyInfo(s.Section(), name), *text, bad);
    };
    e.write = [own, name](TSetBase& s) { s.WriteItem(name, own(s)); };
  } else if constexpr (std::is_same_v<F, int>) {
    e.info.Kind = TKeyKind::Integer;
    e.info.Default = std::to_string(def);
    e.get = [ref](TSettings& s) { return std::to_string(ref(s)); };
    e.set = [ref, section, key](TSettings& s, const std::string& t) {
      int v;
      if (!IntegerFits(*FindKeyInfo(section, key), t, v)) return false;
      ref(s) = v;
      return true;
    };
    e.read = [own, name, def](TSetBase& s, std::vector<std::string>* bad) {
      own(s) = def;
      const auto text = s.ReadText(name);
      if (!text) return;
      const TKeyInfo& info = *FindKeyInfo(s.Section(), name);
      int v;
      if (IntegerFits(info, *text, v))
        own(s) = v;
      else
        ReportBadValue(s, info, *text, bad);
    };
    e.write = [own, name](TSetBase& s) { s.WriteItem(name, own(s)); };
  } else if constexpr (std::is_same_v<F, std::string>) {
    e.info.Kind = TKeyKind::String;
    e.info.Default = def;
    e.get = [ref](TSettings& s) { return ref(s); };
    e.set = [ref, section, key](TSettings& s, const std::string& t) {
      if (!StringFits(*FindKeyInfo(section, key), t)) return false;
      ref(s) = t;
      return true;
    };
    e.read = [own, name, def](TSetBase& s, std::vector<std::string>* bad) {
      own(s) = def;
      const auto text = s.ReadText(name);
      if (!text) return;
      const TKeyInfo& info = *FindKeyInfo(s.Section(), name);
      if (StringFits(info, *text))
        own(s) = *text;
      else
        ReportBadValue(s, info, *text, bad);
    };
    e.write = [own, name](TSetBase& s) { s.WriteItem(name, own(s)); };
  } else if constexpr (std::is_same_v<F, TStringList>) {
    e.info.Kind = TKeyKind::StringList;
    e.info.Default = ListText(def);
    e.get = [ref](TSettings& s) { return ListText(ref(s)); };
    e.set = [ref](TSettings& s, const std::string& t) {
      ref(s) = ParseList(t);
      return true;
    };
    e.read = [own, name, def](TSetBase& s, std::vector<std::string>*) {
      if (!s.ReadItem(name, own(s))) own(s) = def;
    };
    e.write = [own, name](TSetBase& s) { s.WriteItem(name, own(s)); };
  } else {
    static_assert(std::is_enum_v<F>);
    e.info.Kind = TKeyKind::Enumeration;
    const auto& names = NamesOf(static_cast<F*>(nullptr));
    e.info.ValueNames = names;
    e.info.Default = names[static_cast<size_t>(def)];
    e.get = [ref, &names](TSettings& s) {
      size_t v = static_cast<size_t>(ref(s));
      return v < names.size() ? names[v] : std::to_string(v);
    };
    e.set = [ref, section, key](TSettings& s, const std::string& t) {
      int v;
      if (!EnumerationFits(*FindKeyInfo(section, key), t, v)) return false;
      ref(s) = static_cast<F>(v);
      return true;
    };
    e.read = [own, name, def](TSetBase& s, std::vector<std::string>* bad) {
      own(s) = def;
      const auto text = s.ReadText(name);
      if (!text) return;
      const TKeyInfo& info = *FindKeyInfo(s.Section(), name);
      int v;
      if (EnumerationFits(info, *text, v))
        own(s) = static_cast<F>(v);
      else
        ReportBadValue(s, info, *text, bad);
    };
    e.write = [own, name](TSetBase& s) { s.WriteEnum(name, own(s)); };
  }
  return e;
}

// The section keeps its words sorted.
TStringList SortedBuiltInWords() {
  TStringList words = TSetAnyWordCaps::BuiltInWords();
  StringListSort(words);
  return words;
}

const std::vector<KeyEntry>& Entries() {
  using S = TSettings;
  static const std::vector<KeyEntry> entries{
      Make("Log", "LogLevel", &S::Log, &TSetLog::LogLevel, eLogFiles,
           "what the log records: errors only; also each file; also every token"),
      Make("Log", "LogPlace", &S::Log, &TSetLog::LogPlace, eLogTempDir,
           "the log's folder: the user's own log folder; the program's folder; SpecifiedDirectory"),
      Make("Log", "SpecifiedDirectory", &S::Log, &TSetLog::SpecifiedDirectory, std::string(),
           "the log's folder for eLogSpecifiedDir; empty: the user's own log folder"),
      Make("Log", "ViewLogAfterRun", &S::Log, &TSetLog::ViewLogAfterRun, false,
           "show the log after each run (the command line prints its path)"),
      Make("Log", "LOG_TIME", &S::Log, &TSetLog::LOG_TIME, false, "log the time each run took"),

      Make("File", "BackupMode", &S::File, &TSetFile::BackupMode, cmSeperateOutput,
           "in place; in place with a backup file; a separate output file (`--backup`)")
          .Aliases({{"inplace", cmInPlace}, {"backup", cmInPlaceWithBackup}, {"output", cmSeperateOutput}}),
      Make("File", "SourceMode", &S::File, &TSetFile::SourceMode, fmSingleFile,
           "one file, a folder, or a folder tree (the command line sets it from each PATH)"),
      Make("File", "Input", &S::File, &TSetFile::Input, std::string(),
           "the file or folder last formatted in the desktop program"),
      Make("File", "BackupExt", &S::File, &TSetFile::BackupExt, std::string("bak"),
           "extension of backup files, without the dot")
          .Extension(),
      Make("File", "OutputExt", &S::File, &TSetFile::OutputExt, std::string("out"),
           "extension of separate output files, without the dot")
          .Extension(),
      Make("File", "ExclusionsFiles", &S::File, &TSetFile::ExclusionsFiles, TStringList(),
           "file names, without folder and extension, that folder runs skip"),
      Make("File", "ExclusionsDirs", &S::File, &TSetFile::ExclusionsDirs, TStringList(),
           "folder names that folder runs skip"),

      Make("Obfuscate", "Enabled", &S::Obfuscate, &TSetObfuscate::Enabled, false,
           "obfuscate instead of clarify (`--mode`)"),
      Make("Obfuscate", "Caps", &S::Obfuscate, &TSetObfuscate::Caps, ctLower, "letter case of every word when obfuscating"),
      Make("Obfuscate", "RemoveComments", &S::Obfuscate, &TSetObfuscate::RemoveComments, true,
           "obfuscation removes comments"),
      Make("Obfuscate", "RemoveWhiteSpace", &S::Obfuscate, &TSetObfuscate::RemoveWhiteSpace, true,
           "obfuscation removes white space"),
      Make("Obfuscate", "RemoveIndent", &S::Obfuscate, &TSetObfuscate::RemoveIndent, true,
           "obfuscation removes indentation"),
      Make("Obfuscate", "RebreakLines", &S::Obfuscate, &TSetObfuscate::RebreakLines, true,
           "obfuscation joins lines into long ones"),

      Make("Clarify", "OnceOffs", &S::Clarify, &TSetClarify::OnceOffs, false, "kept for the desktop program; no process reads it"),
      Make("Clarify", "Warnings", &S::Clarify, &TSetClarify::Warnings, true, "report suspect code in the log"),

      Make("Indent", "IndentationSpaces", &S::Indent, &TSetIndent::IndentationSpaces, 2, "spaces per indentation level")
          .Range(0, 12),
      Make("Indent", "FirstLevelIndent", &S::Indent, &TSetIndent::FirstLevelIndent, 2,
           "spaces of the first level when HasFirstLevelIndent is on")
          .Range(0, 255),
      Make("Indent", "HasFirstLevelIndent", &S::Indent, &TSetIndent::HasFirstLevelIndent, false,
           "the first level has its own width"),
      Make("Indent", "IndentGlobals", &S::Indent, &TSetIndent::IndentGlobals, true, "indent global declarations"),
      Make("Indent", "IndentClasses", &S::Indent, &TSetIndent::IndentClasses, true, "indent class definitions"),
      Make("Indent", "IndentProcedures", &S::Indent, &TSetIndent::IndentProcedures, true, "indent procedure bodies"),
      Make("Indent", "IndentBeginEnd", &S::Indent, &TSetIndent::IndentBeginEnd, false,
           "extra indent for begin and end inside procedures"),
      Make("Indent", "IndentbeginEndSpaces", &S::Indent, &TSetIndent::IndentbeginEndSpaces, 1,
           "size of that extra indent; may be negative")
          .Range(-10, 10),
      Make("Indent", "KeepCommentsWithCodeInProcs", &S::Indent, &TSetIndent::KeepCommentsWithCodeInProcs, true,
           "single-line comments in procedures are indented with the code"),
      Make("Indent", "KeepCommentsWithCodeInGlobals", &S::Indent, &TSetIndent::KeepCommentsWithCodeInGlobals, true,
           "the same in global declarations"),
      Make("Indent", "KeepCommentsWithCodeInClassDef", &S::Indent, &TSetIndent::KeepCommentsWithCodeInClassDef, true,
           "the same in class definitions"),

      Make("Spaces", "TabsToSpaces", &S::Spaces, &TSetSpaces::TabsToSpaces, true, "turn tabs in white space into spaces"),
      Make("Spaces", "SpacesToTabs", &S::Spaces, &TSetSpaces::SpacesToTabs, false, "turn runs of spaces into tabs"),
      Make("Spaces", "SpacesForTab", &S::Spaces, &TSetSpaces::SpacesForTab, 2, "spaces that one tab replaces (SpacesToTabs)")
          .Range(0, 12),
      Make("Spaces", "SpacesPerTab", &S::Spaces, &TSetSpaces::SpacesPerTab, 2, "spaces that replace one tab (TabsToSpaces)")
          .Range(0, 12),
      Make("Spaces", "FixSpacing", &S::Spaces, &TSetSpaces::FixSpacing, true, "fix the spaces around operators and punctuation"),
      Make("Spaces", "SpaceBeforeClassHeritage", &S::Spaces, &TSetSpaces::SpaceBeforeClassHeritage, false,
           "a space between class and its heritage list"),
      Make("Spaces", "SpacesBeforeColonVar", &S::Spaces, &TSetSpaces::SpacesBeforeColonVar, 0,
           "spaces before the colon in var and const declarations")
          .Range(0, 255),
      Make("Spaces", "SpacesBeforeColonParam", &S::Spaces, &TSetSpaces::SpacesBeforeColonParam, 0,
           "the same in parameter lists")
          .Range(0, 255),
      Make("Spaces", "SpacesBeforeColonFn", &S::Spaces, &TSetSpaces::SpacesBeforeColonFn, 0,
           "the same before a function's result type")
          .Range(0, 255),
      Make("Spaces", "SpacesBeforeColonClass", &S::Spaces, &TSetSpaces::SpacesBeforeColonClass, 0,
           "the same for fields and properties of classes")
          .Range(0, 255),
      Make("Spaces", "SpacesBeforeColonCaseLabel", &S::Spaces, &TSetSpaces::SpacesBeforeColonCaseLabel, 0,
           "the same after a case label")
          .Range(0, 255),
      Make("Spaces", "SpacesBeforeColonLabel", &S::Spaces, &TSetSpaces::SpacesBeforeColonLabel, 0,
           "the same after a statement label")
          .Range(0, 255),

      Make("Returns", "RebreakLines", &S::Returns, &TSetReturns::RebreakLines, true, "break lines longer than MaxLineLength"),
      Make("Returns", "MaxLineLength", &S::Returns, &TSetReturns::MaxLineLength, 90,
           "the line length from which lines are broken")
          .Range(1, 255),
      Make("Returns", "RemoveBadReturns", &S::Returns, &TSetReturns::RemoveBadReturns, true,
           "remove line breaks in bad places"),
      Make("Returns", "AddGoodReturns", &S::Returns, &TSetReturns::AddGoodReturns, true,
           "add line breaks and blank lines in good places"),
      Make("Returns", "RemoveExpressionReturns", &S::Returns, &TSetReturns::RemoveExpressionReturns, false,
           "remove line breaks inside the right-hand side of assignments"),
      Make("Returns", "RemoveVarReturns", &S::Returns, &TSetReturns::RemoveVarReturns, true,
           "remove line breaks inside var and const declarations"),
      Make("Returns", "NoReturnsInProperty", &S::Returns, &TSetReturns::NoReturnsInProperty, true,
           "remove line breaks inside property declarations"),
      Make("Returns", "RemoveProcedureDefReturns", &S::Returns, &TSetReturns::RemoveProcedureDefReturns, false,
           "remove line breaks inside a procedure heading's parameters"),
      Make("Returns", "RemoveReturns", &S::Returns, &TSetReturns::RemoveReturns, true,
           "remove blank lines after begin and before end in procedures"),
      Make("Returns", "RemoveVarBlankLines", &S::Returns, &TSetReturns::RemoveVarBlankLines, false,
           "remove blank lines in a procedure's var section"),
      Make("Returns", "RemoveProcHeaderBlankLines", &S::Returns, &TSetReturns::RemoveProcHeaderBlankLines, true,
           "remove blank lines after a procedure heading"),
      Make("Returns", "NumReturnsAfterFinalEnd", &S::Returns, &TSetReturns::NumReturnsAfterFinalEnd, 1,
           "line breaks after the unit's final end")
          .Range(0, 255),
      Make("Returns", "Block", &S::Returns, &TSetReturns::Block, eLeave,
           "line break after then, do or else before a statement other than begin"),
      Make("Returns", "BlockBegin", &S::Returns, &TSetReturns::BlockBegin, eLeave,
           "line break after then, do or else before begin"),
      Make("Returns", "Label", &S::Returns, &TSetReturns::Label, eLeave,
           "line break after a label's colon before a statement other than begin"),
      Make("Returns", "LabelBegin", &S::Returns, &TSetReturns::LabelBegin, eLeave,
           "line break after a label's colon before begin"),
      Make("Returns", "EndElse", &S::Returns, &TSetReturns::EndElse, eLeave, "line break between end and else"),
      Make("Returns", "ReturnChars", &S::Returns, &TSetReturns::ReturnChars, rcLeaveAsIs,
           "the characters of every line break: as they are; line feeds; carriage return and line feed"),

      Make("Capitalisation", "Enabled", &S::Capitalisation, &TSetCaps::Enabled, true,
           "fix the letter case of reserved words and built-ins"),
      Make("Capitalisation", "ReservedWords", &S::Capitalisation, &TSetCaps::ReservedWords, ctLower, "for reserved words"),
      Make("Capitalisation", "Operators", &S::Capitalisation, &TSetCaps::Operators, ctLower, "for word operators"),
      Make("Capitalisation", "Directives", &S::Capitalisation, &TSetCaps::Directives, ctLower, "for directives"),
      Make("Capitalisation", "Constants", &S::Capitalisation, &TSetCaps::Constants, ctLower, "for built-in constants"),
      Make("Capitalisation", "Types", &S::Capitalisation, &TSetCaps::Types, ctLower, "for built-in types"),

      Make("SpecificWordCaps", "Enabled", &S::SpecificWordCaps, &TSetAnyWordCaps::Enabled, true,
           "give the words of Words the letter case written there"),
      Make("SpecificWordCaps", "Words", &S::SpecificWordCaps, &TSetAnyWordCaps::Words, SortedBuiltInWords(),
           "the words, as they should be written"),

      Make("Align", "AlignAssign", &S::Align, &TSetAlign::AlignAssign, false, "align the := of consecutive assignments"),
      Make("Align", "AlignConst", &S::Align, &TSetAlign::AlignConst, false, "align the = of constant declarations"),
      Make("Align", "AlignTypedef", &S::Align, &TSetAlign::AlignTypedef, false, "align the = of type declarations"),
      Make("Align", "AlignVars", &S::Align, &TSetAlign::AlignVars, false, "align the : of variable declarations"),
      Make("Align", "MinColumn", &S::Align, &TSetAlign::MinColumn, 2, "the leftmost column aligned to").Range(0, 150),
      Make("Align", "MaxColumn", &S::Align, &TSetAlign::MaxColumn, 60, "the rightmost column aligned to").Range(0, 150),
      Make("Align", "MaxVariance", &S::Align, &TSetAlign::MaxVariance, 10,
           "the largest difference in column within one aligned block")
          .Range(1, 999),
      Make("Align", "InterfaceOnly", &S::Align, &TSetAlign::InterfaceOnly, false, "align in the interface section only"),

      Make("Replace", "Enabled", &S::Replace, &TSetReplace::Enabled, false, "replace the words of Words"),
      Make("Replace", "Words", &S::Replace, &TSetReplace::Words, TStringList(), "entries \"find; replacement\""),

      Make("Uses", "RemoveEnabled", &S::Uses, &TSetUses::RemoveEnabled, false, "remove the units of Remove from uses clauses"),
      Make("Uses", "InsertInterfaceEnabled", &S::Uses, &TSetUses::InsertInterfaceEnabled, false,
           "add the units of InsertInterface to the interface's uses clause"),
      Make("Uses", "InsertImplementationEnabled", &S::Uses, &TSetUses::InsertImplementationEnabled, false,
           "add the units of InsertImplementation to the implementation's uses clause"),
      Make("Uses", "FindReplaceEnabled", &S::Uses, &TSetUses::FindReplaceEnabled, false,
           "where all the units of Find are used, use those of Replace instead"),
      Make("Uses", "Remove", &S::Uses, &TSetUses::Remove, TStringList(), "units to remove"),
      Make("Uses", "InsertInterface", &S::Uses, &TSetUses::InsertInterface, TStringList(), "units to add in the interface"),
      Make("Uses", "InsertImplementation", &S::Uses, &TSetUses::InsertImplementation, TStringList(),
           "units to add in the implementation"),
      Make("Uses", "Find", &S::Uses, &TSetUses::Find, TStringList(), "units to find"),
      Make("Uses", "Replace", &S::Uses, &TSetUses::Replace, TStringList(), "their replacements"),

      Make("UI", "LastSettingsPage", &S::UI, &TSetUi::LastSettingsPage, std::string(),
           "the desktop settings page shown last"),
  };
  return entries;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

const KeyEntry* FindEntry(const std::string& section, const std::string& key, std::string& error) {
  const std::string* sectionName = nullptr;
  for (const auto& name : SettingsSectionNames())
    if (SameText(name, section)) sectionName = &name;
  if (!sectionName) {
    error = "Unknown settings section \"" + section + "\"; the sections are: " + JoinNames(SettingsSectionNames());
    return nullptr;
  }
  std::vector<std::string> keys;
  for (const auto& e : Entries()) {
    if (e.info.Section != *sectionName) continue;
    if (SameText(e.info.Key, key)) return &e;
    keys.push_back(e.info.Key);
  }
  error = "Unknown key \"" + key + "\" in the settings section " + *sectionName + "; its keys are: " + JoinNames(keys);
  return nullptr;
}

}  // namespace

const std::vector<TKeyInfo>& SettingsKeys() {
  static const std::vector<TKeyInfo> keys = [] {
    std::vector<TKeyInfo> k;
    for (const auto& e : Entries()) k.push_back(e.info);
    return k;
  }();
  return keys;
}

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

const TKeyInfo* FindKeyInfo(const std::string& section, const std::string& key) {
  for (const auto& e : Entries())
    if (SameText(e.info.Section, section) && SameText(e.info.Key, key)) return &e.info;
  return nullptr;
}

std::optional<TKeyBounds> KeyBounds(const std::string& section, const std::string& key) {
  const TKeyInfo* info = FindKeyInfo(section, key);
  if (!info || !info->HasRange) return std::nullopt;
  return TKeyBounds{info->Min, info->Max};
}

std::string AllowedValuesText(const TKeyInfo& info) {
  switch (info.Kind) {
    case TKeyKind::Boolean:
      return "one of 0, 1, true, false, yes, no, on, off";
    case TKeyKind::Integer:
      return info.HasRange ? "an integer from " + std::to_string(info.Min) + " to " + std::to_string(info.Max)
                           : "an integer";
    case TKeyKind::Enumeration: {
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

bool SetKeyFromText(TSettings& settings, const std::string& section, const std::string& key,
                    const std::string& text, std::string& error) {
  const KeyEntry* e = FindEntry(section, key, error);
  if (!e) return false;
  if (!e->set(settings, text)) {
    error = "Invalid value \"" + text + "\" for " + e->info.Section + "." + e->info.Key + ": expected " +
            AllowedValuesText(e->info);
    return false;
  }
  // The replace section's derived lists follow its entries.
  if (e->info.Section == "Replace") settings.Replace().SplitWords();
  error.clear();
  return true;
}

bool GetKeyText(TSettings& settings, const std::string& section, const std::string& key, std::string& text,
                std::string& error) {
  const KeyEntry* e = FindEntry(section, key, error);
  if (!e) return false;
  text = e->get(settings);
  error.clear();
  return true;
}

void ReadSectionKeys(TSetBase& section, std::vector<std::string>* badValues) {
  for (const auto& e : Entries())
    if (e.info.Section == section.Section()) e.read(section, badValues);
}

void WriteSectionKeys(TSetBase& section) {
  for (const auto& e : Entries())
    if (e.info.Section == section.Section()) e.write(section);
}

namespace {

std::string ReferenceDefault(const TKeyInfo& info) {
  if (info.Kind == TKeyKind::StringList) {
    const size_t n = static_cast<size_t>(std::count(info.Default.begin(), info.Default.end(), '\n'));
    return n == 0 ? "empty" : std::to_string(n) + " built-in words";
  }
  if (info.Kind == TKeyKind::String) return info.Default.empty() ? "empty" : "`" + info.Default + "`";
  return "`" + info.Default + "`";
}

std::string ReferenceAllowed(const TKeyInfo& info) {
  switch (info.Kind) {
    case TKeyKind::Boolean:
      return "`true`, `false`";
    case TKeyKind::Integer:
      return info.HasRange ? std::to_string(info.Min) + " to " + std::to_string(info.Max) : "any";
    case TKeyKind::Enumeration: {
      std::string out;
      for (size_t i = 0; i < info.ValueNames.size(); ++i)
        out += (i ? ", " : "") + ("`" + info.ValueNames[i] + "`") + " (" + std::to_string(i) + ")";
      for (const auto& [word, ordinal] : info.Aliases) out += ", `" + word + "`";
      return out;
    }
    case TKeyKind::String:
      return info.IsExtension ? "an extension, not empty, no `/`" : "any text";
    case TKeyKind::StringList:
      return "one entry a line (`--set`: commas)";
  }
  return "";
}

}  // namespace

std::string SettingsReference() {
  std::string out;
  for (const std::string& section : SettingsSectionNames()) {
    out += "\n**" + section + "**\n\n| key | type | default | allowed | meaning |\n|---|---|---|---|---|\n";
    for (const auto& e : Entries()) {
      if (e.info.Section != section) continue;
      out += "| `" + e.info.Key + "` | " + KeyKindName(e.info.Kind) + " | " + ReferenceDefault(e.info) + " | " +
             ReferenceAllowed(e.info) + " | " + e.info.Meaning + " |\n";
    }
  }
  return out;
}

}  // namespace plexor
