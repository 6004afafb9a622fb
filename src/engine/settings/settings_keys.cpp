#include "engine/settings/settings_keys.h"

#include <functional>
#include <type_traits>

#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {

namespace {

struct KeyEntry {
  TKeyInfo info;
  std::function<std::string(TSettings&)> get;
  // Sets the field from checked text; false when the text does not fit.
  std::function<bool(TSettings&, const std::string&)> set;
};

std::string TrimBlanks(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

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
  std::string t = TrimBlanks(text);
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
    std::string entry = TrimBlanks(text.substr(start, i - start));
    if (!entry.empty()) list.push_back(std::move(entry));
    start = i + 1;
  }
  return list;
}

template <typename Sec, typename F>
KeyEntry Make(const char* section, const char* key, Sec& (TSettings::*accessor)(), F Sec::*field) {
  KeyEntry e;
  e.info.Section = section;
  e.info.Key = key;
  auto ref = [accessor, field](TSettings& s) -> F& { return (s.*accessor)().*field; };
  if constexpr (std::is_same_v<F, bool>) {
    e.info.Kind = TKeyKind::Boolean;
    e.get = [ref](TSettings& s) { return std::string(ref(s) ? "true" : "false"); };
    e.set = [ref](TSettings& s, const std::string& t) {
      bool v;
      if (!ParseBool(t, v)) return false;
      ref(s) = v;
      return true;
    };
  } else if constexpr (std::is_same_v<F, int>) {
    e.info.Kind = TKeyKind::Integer;
    e.get = [ref](TSettings& s) { return std::to_string(ref(s)); };
    e.set = [ref](TSettings& s, const std::string& t) {
      auto v = TSetBase::TextToInteger(TrimBlanks(t));
      if (!v) return false;
      ref(s) = *v;
      return true;
    };
  } else if constexpr (std::is_same_v<F, std::string>) {
    e.info.Kind = TKeyKind::String;
    e.get = [ref](TSettings& s) { return ref(s); };
    e.set = [ref](TSettings& s, const std::string& t) {
      ref(s) = t;
      return true;
    };
  } else if constexpr (std::is_same_v<F, TStringList>) {
    e.info.Kind = TKeyKind::StringList;
    e.get = [ref](TSettings& s) {
      std::string out;
      for (const auto& item : ref(s)) out += item + "\n";
      return out;
    };
    e.set = [ref](TSettings& s, const std::string& t) {
      ref(s) = ParseList(t);
      return true;
    };
  } else {
    static_assert(std::is_enum_v<F>);
    e.info.Kind = TKeyKind::Enumeration;
    const auto& names = NamesOf(static_cast<F*>(nullptr));
    e.info.ValueNames = names;
    e.get = [ref, &names](TSettings& s) {
      size_t v = static_cast<size_t>(ref(s));
      return v < names.size() ? names[v] : std::to_string(v);
    };
    e.set = [ref, &names](TSettings& s, const std::string& t) {
      std::string text = TrimBlanks(t);
      for (size_t i = 0; i < names.size(); ++i)
        if (SameText(names[i], text)) return ref(s) = static_cast<F>(i), true;
      auto v = TSetBase::TextToInteger(text);
      if (!v || *v < 0 || static_cast<size_t>(*v) >= names.size()) return false;
      ref(s) = static_cast<F>(*v);
      return true;
    };
  }
  return e;
}

const std::vector<KeyEntry>& Entries() {
  using S = TSettings;
  static const std::vector<KeyEntry> entries{
      Make("Log", "LogLevel", &S::Log, &TSetLog::LogLevel),
      Make("Log", "LogPlace", &S::Log, &TSetLog::LogPlace),
      Make("Log", "SpecifiedDirectory", &S::Log, &TSetLog::SpecifiedDirectory),
      Make("Log", "ViewLogAfterRun", &S::Log, &TSetLog::ViewLogAfterRun),
      Make("Log", "LOG_TIME", &S::Log, &TSetLog::LOG_TIME),

      Make("File", "BackupMode", &S::File, &TSetFile::BackupMode),
      Make("File", "SourceMode", &S::File, &TSetFile::SourceMode),
      Make("File", "Input", &S::File, &TSetFile::Input),
      Make("File", "BackupExt", &S::File, &TSetFile::BackupExt),
      Make("File", "OutputExt", &S::File, &TSetFile::OutputExt),
      Make("File", "ExclusionsFiles", &S::File, &TSetFile::ExclusionsFiles),
      Make("File", "ExclusionsDirs", &S::File, &TSetFile::ExclusionsDirs),

      Make("Obfuscate", "Enabled", &S::Obfuscate, &TSetObfuscate::Enabled),
      Make("Obfuscate", "Caps", &S::Obfuscate, &TSetObfuscate::Caps),
      Make("Obfuscate", "RemoveComments", &S::Obfuscate, &TSetObfuscate::RemoveComments),
      Make("Obfuscate", "RemoveWhiteSpace", &S::Obfuscate, &TSetObfuscate::RemoveWhiteSpace),
      Make("Obfuscate", "RemoveIndent", &S::Obfuscate, &TSetObfuscate::RemoveIndent),
      Make("Obfuscate", "RebreakLines", &S::Obfuscate, &TSetObfuscate::RebreakLines),

      Make("Clarify", "OnceOffs", &S::Clarify, &TSetClarify::OnceOffs),
      Make("Clarify", "Warnings", &S::Clarify, &TSetClarify::Warnings),

      Make("Indent", "IndentationSpaces", &S::Indent, &TSetIndent::IndentationSpaces),
      Make("Indent", "FirstLevelIndent", &S::Indent, &TSetIndent::FirstLevelIndent),
      Make("Indent", "HasFirstLevelIndent", &S::Indent, &TSetIndent::HasFirstLevelIndent),
      Make("Indent", "IndentGlobals", &S::Indent, &TSetIndent::IndentGlobals),
      Make("Indent", "IndentClasses", &S::Indent, &TSetIndent::IndentClasses),
      Make("Indent", "IndentProcedures", &S::Indent, &TSetIndent::IndentProcedures),
      Make("Indent", "IndentBeginEnd", &S::Indent, &TSetIndent::IndentBeginEnd),
      Make("Indent", "IndentbeginEndSpaces", &S::Indent, &TSetIndent::IndentbeginEndSpaces),
      Make("Indent", "KeepCommentsWithCodeInProcs", &S::Indent, &TSetIndent::KeepCommentsWithCodeInProcs),
      Make("Indent", "KeepCommentsWithCodeInGlobals", &S::Indent, &TSetIndent::KeepCommentsWithCodeInGlobals),
      Make("Indent", "KeepCommentsWithCodeInClassDef", &S::Indent, &TSetIndent::KeepCommentsWithCodeInClassDef),

      Make("Spaces", "TabsToSpaces", &S::Spaces, &TSetSpaces::TabsToSpaces),
      Make("Spaces", "SpacesToTabs", &S::Spaces, &TSetSpaces::SpacesToTabs),
      Make("Spaces", "SpacesForTab", &S::Spaces, &TSetSpaces::SpacesForTab),
      Make("Spaces", "SpacesPerTab", &S::Spaces, &TSetSpaces::SpacesPerTab),
      Make("Spaces", "FixSpacing", &S::Spaces, &TSetSpaces::FixSpacing),
      Make("Spaces", "SpaceBeforeClassHeritage", &S::Spaces, &TSetSpaces::SpaceBeforeClassHeritage),
      Make("Spaces", "SpacesBeforeColonVar", &S::Spaces, &TSetSpaces::SpacesBeforeColonVar),
      Make("Spaces", "SpacesBeforeColonParam", &S::Spaces, &TSetSpaces::SpacesBeforeColonParam),
      Make("Spaces", "SpacesBeforeColonFn", &S::Spaces, &TSetSpaces::SpacesBeforeColonFn),
      Make("Spaces", "SpacesBeforeColonClass", &S::Spaces, &TSetSpaces::SpacesBeforeColonClass),
      Make("Spaces", "SpacesBeforeColonCaseLabel", &S::Spaces, &TSetSpaces::SpacesBeforeColonCaseLabel),
      Make("Spaces", "SpacesBeforeColonLabel", &S::Spaces, &TSetSpaces::SpacesBeforeColonLabel),

      Make("Returns", "RebreakLines", &S::Returns, &TSetReturns::RebreakLines),
      Make("Returns", "MaxLineLength", &S::Returns, &TSetReturns::MaxLineLength),
      Make("Returns", "RemoveBadReturns", &S::Returns, &TSetReturns::RemoveBadReturns),
      Make("Returns", "AddGoodReturns", &S::Returns, &TSetReturns::AddGoodReturns),
      Make("Returns", "RemoveExpressionReturns", &S::Returns, &TSetReturns::RemoveExpressionReturns),
      Make("Returns", "RemoveVarReturns", &S::Returns, &TSetReturns::RemoveVarReturns),
      Make("Returns", "NoReturnsInProperty", &S::Returns, &TSetReturns::NoReturnsInProperty),
      Make("Returns", "RemoveProcedureDefReturns", &S::Returns, &TSetReturns::RemoveProcedureDefReturns),
      Make("Returns", "RemoveReturns", &S::Returns, &TSetReturns::RemoveReturns),
      Make("Returns", "RemoveVarBlankLines", &S::Returns, &TSetReturns::RemoveVarBlankLines),
      Make("Returns", "RemoveProcHeaderBlankLines", &S::Returns, &TSetReturns::RemoveProcHeaderBlankLines),
      Make("Returns", "NumReturnsAfterFinalEnd", &S::Returns, &TSetReturns::NumReturnsAfterFinalEnd),
      Make("Returns", "Block", &S::Returns, &TSetReturns::Block),
      Make("Returns", "BlockBegin", &S::Returns, &TSetReturns::BlockBegin),
      Make("Returns", "Label", &S::Returns, &TSetReturns::Label),
      Make("Returns", "LabelBegin", &S::Returns, &TSetReturns::LabelBegin),
      Make("Returns", "EndElse", &S::Returns, &TSetReturns::EndElse),
      Make("Returns", "ReturnChars", &S::Returns, &TSetReturns::ReturnChars),

      Make("Capitalisation", "Enabled", &S::Capitalisation, &TSetCaps::Enabled),
      Make("Capitalisation", "ReservedWords", &S::Capitalisation, &TSetCaps::ReservedWords),
      Make("Capitalisation", "Operators", &S::Capitalisation, &TSetCaps::Operators),
      Make("Capitalisation", "Directives", &S::Capitalisation, &TSetCaps::Directives),
      Make("Capitalisation", "Constants", &S::Capitalisation, &TSetCaps::Constants),
      Make("Capitalisation", "Types", &S::Capitalisation, &TSetCaps::Types),

      Make("SpecificWordCaps", "Enabled", &S::SpecificWordCaps, &TSetAnyWordCaps::Enabled),
      Make("SpecificWordCaps", "Words", &S::SpecificWordCaps, &TSetAnyWordCaps::Words),

      Make("Align", "AlignAssign", &S::Align, &TSetAlign::AlignAssign),
      Make("Align", "AlignConst", &S::Align, &TSetAlign::AlignConst),
      Make("Align", "AlignTypedef", &S::Align, &TSetAlign::AlignTypedef),
      Make("Align", "AlignVars", &S::Align, &TSetAlign::AlignVars),
      Make("Align", "MinColumn", &S::Align, &TSetAlign::MinColumn),
      Make("Align", "MaxColumn", &S::Align, &TSetAlign::MaxColumn),
      Make("Align", "MaxVariance", &S::Align, &TSetAlign::MaxVariance),
      Make("Align", "InterfaceOnly", &S::Align, &TSetAlign::InterfaceOnly),

      Make("Replace", "Enabled", &S::Replace, &TSetReplace::Enabled),
      Make("Replace", "Words", &S::Replace, &TSetReplace::Words),

      Make("Uses", "RemoveEnabled", &S::Uses, &TSetUses::RemoveEnabled),
      Make("Uses", "InsertInterfaceEnabled", &S::Uses, &TSetUses::InsertInterfaceEnabled),
      Make("Uses", "InsertImplementationEnabled", &S::Uses, &TSetUses::InsertImplementationEnabled),
      Make("Uses", "FindReplaceEnabled", &S::Uses, &TSetUses::FindReplaceEnabled),
      Make("Uses", "Remove", &S::Uses, &TSetUses::Remove),
      Make("Uses", "InsertInterface", &S::Uses, &TSetUses::InsertInterface),
      Make("Uses", "InsertImplementation", &S::Uses, &TSetUses::InsertImplementation),
      Make("Uses", "Find", &S::Uses, &TSetUses::Find),
      Make("Uses", "Replace", &S::Uses, &TSetUses::Replace),

      Make("UI", "LastSettingsPage", &S::UI, &TSetUi::LastSettingsPage),
  };
  return entries;
}

std::string JoinNames(const std::vector<std::string>& names) {
  std::string out;
  for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
  return out;
}

std::string ExpectedValues(const TKeyInfo& info) {
  switch (info.Kind) {
    case TKeyKind::Boolean:
      return "one of 0, 1, true, false, yes, no, on, off";
    case TKeyKind::Integer:
      return "an integer";
    case TKeyKind::Enumeration: {
      std::string out = "one of ";
      for (size_t i = 0; i < info.ValueNames.size(); ++i)
        out += (i ? ", " : "") + info.ValueNames[i] + " (" + std::to_string(i) + ")";
      return out;
    }
    default:
      return "any text";
  }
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

bool SetKeyFromText(TSettings& settings, const std::string& section, const std::string& key,
                    const std::string& text, std::string& error) {
  const KeyEntry* e = FindEntry(section, key, error);
  if (!e) return false;
  if (!e->set(settings, text)) {
    error = "Invalid value \"" + text + "\" for " + e->info.Section + "." + e->info.Key + ": expected " +
            ExpectedValues(e->info);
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

}  // namespace plexor
