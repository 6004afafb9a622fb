/*
 * Exercises the settings sections, from stored key names and default texts to the helpers that
 * work out file names, indents, word spellings and log folders. A test that needs settings builds
 * its own TSettings, so no section state passes between tests; the process environment is shared,
 * and the log folder test puts it back. StoredDefaults is the reference table for the first two
 * tests: one holds it against exported text loaded into a second store, the other against the key
 * catalogue. Tests of stored lists put raw values into settings.Store(), call Read, Write or
 * Revert on the section, and then look at its public fields.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <set>

#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"
#include "engine/tokens/token.h"
#include "temp_dir.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;

// Every key with the text it is stored as at its default.
const std::vector<std::tuple<std::string, std::string, std::string>>& StoredDefaults() {
  // Rows stand in catalogue order, because CatalogueListsEveryKeyInSectionOrder compares them as a
  // sequence; a new key needs its row at the matching place. For a list key the text is just the
  // marker "String list", while its entries sit in separate count and numbered values that have no
  // row here. The table is built on the first call and handed out by reference after that.
  static const std::vector<std::tuple<std::string, std::string, std::string>> rows{
      {"Log", "LogLevel", "1"},
      {"Log", "LogPlace", "0"},
      {"Log", "SpecifiedDirectory", ""},
      {"Log", "ViewLogAfterRun", "0"},
      {"Log", "LOG_TIME", "0"},
      {"File", "BackupMode", "2"},
      {"File", "SourceMode", "0"},
      {"File", "Input", ""},
      {"File", "BackupExt", "bak"},
      {"File", "OutputExt", "out"},
      {"File", "ExclusionsFiles", "String list"},
      {"File", "ExclusionsDirs", "String list"},
      {"Obfuscate", "Enabled", "0"},
      {"Obfuscate", "Caps", "1"},
      {"Obfuscate", "RemoveComments", "1"},
      {"Obfuscate", "RemoveWhiteSpace", "1"},
      {"Obfuscate", "RemoveIndent", "1"},
      {"Obfuscate", "RebreakLines", "1"},
      {"Clarify", "OnceOffs", "0"},
      {"Clarify", "Warnings", "1"},
      {"Indent", "IndentationSpaces", "2"},
      {"Indent", "FirstLevelIndent", "2"},
      {"Indent", "HasFirstLevelIndent", "0"},
      {"Indent", "IndentGlobals", "1"},
      {"Indent", "IndentClasses", "1"},
      {"Indent", "IndentProcedures", "1"},
      {"Indent", "IndentBeginEnd", "0"},
      {"Indent", "IndentbeginEndSpaces", "1"},
      {"Indent", "KeepCommentsWithCodeInProcs", "1"},
      {"Indent", "KeepCommentsWithCodeInGlobals", "1"},
      {"Indent", "KeepCommentsWithCodeInClassDef", "1"},
      {"Spaces", "TabsToSpaces", "1"},
      {"Spaces", "SpacesToTabs", "0"},
      {"Spaces", "SpacesForTab", "2"},
      {"Spaces", "SpacesPerTab", "2"},
      {"Spaces", "FixSpacing", "1"},
      {"Spaces", "SpaceBeforeClassHeritage", "0"},
      {"Spaces", "SpacesBeforeColonVar", "0"},
      {"Spaces", "SpacesBeforeColonParam", "0"},
      {"Spaces", "SpacesBeforeColonFn", "0"},
      {"Spaces", "SpacesBeforeColonClass", "0"},
      {"Spaces", "SpacesBeforeColonCaseLabel", "0"},
      {"Spaces", "SpacesBeforeColonLabel", "0"},
      {"Returns", "RebreakLines", "1"},
      {"Returns", "MaxLineLength", "90"},
      {"Returns", "RemoveBadReturns", "1"},
      {"Returns", "AddGoodReturns", "1"},
      {"Returns", "RemoveExpressionReturns", "0"},
      {"Returns", "RemoveVarReturns", "1"},
      {"Returns", "NoReturnsInProperty", "1"},
      {"Returns", "RemoveProcedureDefReturns", "0"},
      {"Returns", "RemoveReturns", "1"},
      {"Returns", "RemoveVarBlankLines", "0"},
      {"Returns", "RemoveProcHeaderBlankLines", "1"},
      {"Returns", "NumReturnsAfterFinalEnd", "1"},
      {"Returns", "Block", "1"},
      {"Returns", "BlockBegin", "1"},
      {"Returns", "Label", "1"},
      {"Returns", "LabelBegin", "1"},
      {"Returns", "EndElse", "1"},
      {"Returns", "ReturnChars", "0"},
      {"Capitalisation", "Enabled", "1"},
      {"Capitalisation", "ReservedWords", "1"},
      {"Capitalisation", "Operators", "1"},
      {"Capitalisation", "Directives", "1"},
      {"Capitalisation", "Constants", "1"},
      {"Capitalisation", "Types", "1"},
      {"SpecificWordCaps", "Enabled", "1"},
      {"SpecificWordCaps", "Words", "String list"},
      {"Align", "AlignAssign", "0"},
      {"Align", "AlignConst", "0"},
      {"Align", "AlignTypedef", "0"},
      {"Align", "AlignVars", "0"},
      {"Align", "MinColumn", "2"},
      {"Align", "MaxColumn", "60"},
      {"Align", "MaxVariance", "10"},
      {"Align", "InterfaceOnly", "0"},
      {"Replace", "Enabled", "0"},
      {"Replace", "Words", "String list"},
      {"Uses", "RemoveEnabled", "0"},
      {"Uses", "InsertInterfaceEnabled", "0"},
      {"Uses", "InsertImplementationEnabled", "0"},
      {"Uses", "FindReplaceEnabled", "0"},
      {"Uses", "Remove", "String list"},
      {"Uses", "InsertInterface", "String list"},
      {"Uses", "InsertImplementation", "String list"},
      {"Uses", "Find", "String list"},
      {"Uses", "Replace", "String list"},
      {"UI", "LastSettingsPage", ""},
  };
  return rows;
}

// Tells the extra values of a stored list from real keys by what follows the last underscore.
// "Words_Count" and "Words_001" pass, "LOG_TIME" fails because "TIME" is neither "Count" nor all
// digits, and a name ending in an underscore fails on the empty tail. A new key ending in an
// underscore and digits would pass here even without a row in the table.
bool IsListItemName(const std::string& name) {
  auto pos = name.rfind('_');
  if (pos == std::string::npos) return false;
  std::string tail = name.substr(pos + 1);
  return tail == "Count" || (!tail.empty() && tail.find_first_not_of("0123456789") == std::string::npos);
}

// Goes through the exported text instead of the live store, so the check covers what a user's
// settings file would hold. The first loop proves that the table's keys are present with their
// defaults; the second looks the other way for names the table doesn't know.
TEST(SectionsTest, EveryKeyIsWrittenWithItsDefaultAndNothingElse) {
  TSettings settings("");
  TRegistryStore fresh;
  // Stops the test if the text can't be loaded, since each later lookup would then fail without
  // telling anything new.
  ASSERT_TRUE(fresh.LoadFromText(settings.ExportText())) << fresh.LastError();
  std::set<std::pair<std::string, std::string>> expected;
  for (const auto& [section, key, stored] : StoredDefaults()) {
    EXPECT_EQ(fresh.ReadString(section, key), stored) << section << "." << key;
    expected.insert({section, key});
  }
  // Only sections named by SettingsSectionNames are searched, so this loop relies on the next
  // test, which pins that list.
  for (const auto& section : SettingsSectionNames())
    for (const auto& name : fresh.ValueNames(section))
      EXPECT_TRUE(expected.count({section, name}) || IsListItemName(name)) << section << "." << name << " is not a key";
}

// Vectors compare element by element, so a key that is missing, doubled or moved in either place
// fails the test. The section order is pinned in the same way against a literal list, which both
// Sections() and SettingsSectionNames() have to match.
TEST(SectionsTest, CatalogueListsEveryKeyInSectionOrder) {
  std::vector<std::pair<std::string, std::string>> fromTable, fromCatalogue;
  for (const auto& [section, key, stored] : StoredDefaults()) fromTable.push_back({section, key});
  for (const auto& k : SettingsKeys()) fromCatalogue.push_back({k.Section, k.Key});
  EXPECT_EQ(fromCatalogue, fromTable);

  TSettings settings("");
  std::vector<std::string> order;
  for (const TSetBase* s : settings.Sections()) order.push_back(s->Section());
  EXPECT_EQ(order, (std::vector<std::string>{"Log", "File", "Obfuscate", "Clarify", "Indent", "Spaces", "Returns",
                                             "Capitalisation", "SpecificWordCaps", "Align", "Replace", "Uses", "UI"}));
  EXPECT_EQ(order, SettingsSectionNames());
}

// The extension starts at the last dot of the final path part: "unit.tar.gz" gives "unit.tar.out",
// while the dot in "/my.dir/readme" belongs to a folder, so ".out" is appended. The result is
// empty when the mode writes no second file (cmInPlace) or when no base name is left, as with
// "/src/" and "/src/.pas".
TEST(SectionsTest, GetOutputFileName) {
  TSettings settings("");
  TSetFile& f = settings.File();
  const struct {
    std::string file;
    TBackupMode mode;
    std::string expected;
  } cases[] = {
      {"/src/unit1.pas", cmInPlaceWithBackup, "/src/unit1.bak"},
      {"/src/unit1.pas", cmSeperateOutput, "/src/unit1.out"},
      {"/src/unit1.pas", cmInPlace, ""},
      {"/my.dir/readme", cmSeperateOutput, "/my.dir/readme.out"},
      {"/src/", cmSeperateOutput, ""},
      {"", cmInPlaceWithBackup, ""},
      {"/src/.pas", cmSeperateOutput, ""},
      {"unit.tar.gz", cmSeperateOutput, "unit.tar.out"},
      {"unit1.pas", cmInPlaceWithBackup, "unit1.bak"},
  };
  for (const auto& c : cases) EXPECT_EQ(f.GetOutputFileName(c.file, c.mode), c.expected) << c.file << " " << int(c.mode);

  // Without a mode argument the section's own BackupMode decides, and the extension is the field's
  // current value, so "orig" counts at once without a Write.
  f.BackupMode = cmInPlaceWithBackup;
  f.BackupExt = "orig";
  EXPECT_EQ(f.GetOutputFileName("/a/b.dpr"), "/a/b.orig");
  try {
    // 7 matches none of the modes tried above, and the call must throw instead of returning a
    // name. ADD_FAILURE reports the case where it returns normally.
    f.GetOutputFileName("/a/b.pas", static_cast<TBackupMode>(7));
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    // The whole text is compared, including the blank at its end.
    EXPECT_STREQ(e.what(), "TPlexorSettings.Output: bad backup mode ");
  }
}

// "Unit" is shorter and "Unit10" longer than the entry "Unit1", so neither a prefix nor a partial
// match may exclude a file. The last check shows that the two lists are separate: "Unit1" is
// excluded as a file but not as a folder.
TEST(SectionsTest, ExclusionsMatchWholeEntriesIgnoringCase) {
  TSettings settings("");
  settings.File().ExclusionsFiles = {"Unit1", "Main"};
  settings.File().ExclusionsDirs = {"Backup"};
  const std::pair<std::string, bool> files[] = {{"unit1", true}, {"MAIN", true}, {"Unit", false}, {"Unit10", false}, {"", false}};
  for (const auto& [name, excluded] : files) EXPECT_EQ(settings.File().FileIsExcluded(name), excluded) << name;
  EXPECT_TRUE(settings.File().DirIsExcluded("backup"));
  EXPECT_FALSE(settings.File().DirIsExcluded("Unit1"));
}

// Without a first-level indent the result is level times spaces, so level 3 at 2 gives 6. With
// one, the first level takes its own width and the rest the normal one: 4 + 2 * 2 = 8 at level 3.
// Level 0 and below give 0 in both modes, and a product too large for int stops at INT_MAX instead
// of wrapping.
TEST(SectionsTest, SpacesForIndentLevel) {
  TSettings settings("");
  TSetIndent& in = settings.Indent();
  const struct {
    bool hasFirst;
    int first, spaces, level, expected;
  } cases[] = {
      {false, 2, 2, 3, 6},  {true, 4, 2, 3, 8},   {true, 4, 2, 1, 4},   {false, 2, 2, 0, 0},
      {true, 4, 2, 0, 0},   {false, 2, 2, -3, 0}, {false, 2, 3, 1, 3},  {false, 2, INT_MAX, 3, INT_MAX},
  };
  for (const auto& c : cases) {
    in.HasFirstLevelIndent = c.hasFirst;
    in.FirstLevelIndent = c.first;
    in.IndentationSpaces = c.spaces;
    EXPECT_EQ(in.SpacesForIndentLevel(c.level), c.expected) << c.hasFirst << " " << c.first << " " << c.spaces << " "
                                                            << c.level;
  }
}

// The count, both ends and one entry in the middle pin the list, so a word added, dropped or
// shifted across these places shows up. The set of lower-cased words must be as large as the list,
// because lookups ignore case and two spellings of one word would compete.
TEST(SectionsTest, SpecificWordCapsBuiltInWords) {
  const TStringList& words = TSetAnyWordCaps::BuiltInWords();
  ASSERT_EQ(words.size(), 120u);
  EXPECT_EQ(words.front(), "True");
  EXPECT_EQ(words[59], "AsFloat");
  EXPECT_EQ(words.back(), "mbHelp");
  std::set<std::string> folded;
  for (const auto& w : words) folded.insert(AsciiLowerCase(w));
  EXPECT_EQ(folded.size(), 120u) << "no two equal ignoring case";

  TSettings settings("");
  // BuiltInWords returns a const reference, so the sort works on a copy and leaves the built-in
  // order alone.
  TStringList sorted = words;
  StringListSort(sorted);
  EXPECT_EQ(settings.SpecificWordCaps().Words, sorted) << "no stored list: the built-in words, sorted";
}

// Equal entries have to keep their order, so the sort must be stable: "Alpha", "alpha", "ALPHA"
// come out as they went in. Comparing in lower case matters for the characters between the two
// alphabets: '[' (91) and '_' (95) come before 'z' (122), but after 'Z' (90) if letters were
// compared as upper case.
TEST(SectionsTest, StringListSortIgnoresCaseAndKeepsEqualEntriesInOrder) {
  const std::pair<TStringList, TStringList> cases[] = {
      {{"beta", "Alpha", "alpha", "ALPHA", "Beta"}, {"Alpha", "alpha", "ALPHA", "beta", "Beta"}},
      {{"ab", "a", "A", "aB"}, {"a", "A", "ab", "aB"}},  // a prefix first
      {{"a", "B", "c"}, {"a", "B", "c"}},                // already in order
      {{"_x", "Zed", "zed", "[y"}, {"[y", "_x", "Zed", "zed"}},  // letters as lower case: '[' and '_' first
      {{}, {}},
  };
  // Binds by value, not by reference, since the list is sorted in place and the table is const.
  for (auto [list, expected] : cases) {
    StringListSort(list);
    EXPECT_EQ(list, expected);
  }
}

TEST(SectionsTest, SpecificWordCapsStoredListsAndRevert) {
  TSettings settings("");
  TSetAnyWordCaps& caps = settings.SpecificWordCaps();
  TRegistryStore& store = settings.Store();
  // The marker says that a list was stored, even one with no entries. With it the section keeps an
  // empty list; without it the built-in words are used, so a user can clear the list for good.
  store.WriteString("SpecificWordCaps", "Words", "String list");
  store.WriteString("SpecificWordCaps", "Words_Count", "0");
  caps.Read();
  EXPECT_TRUE(caps.Words.empty()) << "an empty stored list stays empty";

  store.WriteString("SpecificWordCaps", "Words_Count", "3");
  store.WriteString("SpecificWordCaps", "Words_001", "zeta");
  store.WriteString("SpecificWordCaps", "Words_002", "Alpha");
  store.WriteString("SpecificWordCaps", "Words_003", "beta");
  // Read sorts what it loads, so the stored order zeta, Alpha, beta comes back as Alpha, beta,
  // zeta.
  caps.Read();
  EXPECT_EQ(caps.Words, (TStringList{"Alpha", "beta", "zeta"}));

  caps.Words = {"b", "a"};
  caps.Write();
  EXPECT_EQ(store.ReadString("SpecificWordCaps", "Words_001"), "b") << "written in its current order";

  // Revert has to drop the stored "b" and "a" first, because Read would otherwise find the marker
  // and load them again.
  caps.Revert();
  TStringList sorted = TSetAnyWordCaps::BuiltInWords();
  StringListSort(sorted);
  EXPECT_EQ(caps.Words, sorted);
}

// FixWord looks a word up ignoring case and returns the list's spelling, or the word itself when
// nothing matches.
TEST(SectionsTest, FixWordAndHasWord) {
  TSettings settings("");
  TSetAnyWordCaps& caps = settings.SpecificWordCaps();
  const std::pair<std::string, std::string> fixes[] = {
      {"tstringlist", "TStringList"}, {"SHOWMESSAGE", "ShowMessage"}, {"mbok", "mbOK"},
      {"unknownWord", "unknownWord"}, {"", ""},
  };
  for (const auto& [word, fixed] : fixes) EXPECT_EQ(caps.FixWord(word), fixed) << word;
  EXPECT_TRUE(caps.HasWord("true"));
  EXPECT_FALSE(caps.HasWord("untrue"));
  EXPECT_FALSE(caps.HasWord(""));
  // Two entries that differ only in case both match "Abc". The later one supplies the spelling,
  // the opposite of TSetReplace, where the first entry wins.
  caps.Words = {"abc", "ABC", "x"};
  EXPECT_EQ(caps.FixWord("Abc"), "ABC") << "the last match wins";
  // An empty entry in the list must not make the empty word count as known.
  caps.Words = {"", "x"};
  EXPECT_FALSE(caps.HasWord(""));
}

// Cuts at the first semicolon and trims both halves, so "a;b;c" becomes "a" and "b;c". Trimming
// takes control characters such as \x01 and \r as well as blanks, but leaves the blank inside "a
// b" alone. An entry with no semicolon yields two empty halves, not a find word without a
// replacement.
TEST(SectionsTest, SplitWord) {
  const struct {
    std::string entry, find, replace;
  } cases[] = {
      {"  foo ; bar  ", "foo", "bar"}, {"foo;", "foo", ""},      {"foo", "", ""},        {"a;b;c", "a", "b;c"},
      {"\tx\x01;\ty\r", "x", "y"},      {";b", "", "b"},          {"", "", ""},           {"a b;c d", "a b", "c d"},
  };
  for (const auto& c : cases) {
    // Both outputs start with old text, so a case that expects empty strings also proves that
    // SplitWord clears them.
    std::string find = "old", replace = "old";
    TSetReplace::SplitWord(c.entry, find, replace);
    EXPECT_EQ(find, c.find) << c.entry;
    EXPECT_EQ(replace, c.replace) << c.entry;
  }
}

TEST(SectionsTest, ReplaceUsesTheFirstCompleteEntry) {
  TSettings settings("");
  TSetReplace& r = settings.Replace();
  EXPECT_EQ(r.Replace("word"), "word") << "empty lists";
  r.Words = {" Foo ; Bar", "foo;Other", "nosemi", "empty;", ";lonely", "x;y;z"};
  // FindWords and ReplaceWords are derived from Words and run in parallel by index, so they are
  // rebuilt after Words is assigned. Entries with either half empty are left out of both lists:
  // six entries give three pairs. "Foo" and "foo" both stay, and looking up "FOO" finds the first,
  // giving "Bar".
  r.SplitWords();
  EXPECT_EQ(r.FindWords, (TStringList{"Foo", "foo", "x"}));
  EXPECT_EQ(r.ReplaceWords, (TStringList{"Bar", "Other", "y;z"}));
  const std::pair<std::string, std::string> cases[] = {
      {"FOO", "Bar"}, {"X", "y;z"}, {"nosemi", "nosemi"}, {"empty", "empty"}, {"zzz", "zzz"}};
  for (const auto& [word, replaced] : cases) EXPECT_EQ(r.Replace(word), replaced) << word;
  EXPECT_TRUE(r.HasWord("foo"));
  EXPECT_FALSE(r.HasWord("nosemi"));
  EXPECT_FALSE(r.HasWord(""));
}

// Both directions have to refresh the derived lists, or Replace would go on using pairs from the
// previous Words.
TEST(SectionsTest, ReplaceReadAndWriteRebuildTheDerivedLists) {
  TSettings settings("");
  TSetReplace& r = settings.Replace();
  r.Words = {"a;b"};
  r.Write();
  EXPECT_EQ(r.FindWords, (TStringList{"a"}));
  // Only the item's text is changed; the marker and the count of 1 left by Write still stand, so
  // Read loads exactly this entry.
  settings.Store().WriteString("Replace", "Words_001", "c;d");
  r.Read();
  EXPECT_EQ(r.FindWords, (TStringList{"c"}));
  EXPECT_EQ(r.ReplaceWords, (TStringList{"d"}));
}

TEST(SectionsTest, GetReplaceJoinsWithCommaBlank) {
  TSettings settings("");
  const std::pair<TStringList, std::string> cases[] = {{{}, ""}, {{"A"}, "A"}, {{"SysUtils", "Classes"}, "SysUtils, Classes"}};
  for (const auto& [list, joined] : cases) {
    settings.Uses().Replace = list;
    EXPECT_EQ(settings.Uses().GetReplace(), joined);
  }
}

// The log never lives in a folder all users share: the temporary-folder place and an empty
// or Windows specified directory are the user's own state folder.
TEST(SectionsTest, LogDirectoryAndFileName) {
  TSettings settings("");
  TSetLog& log = settings.Log();
  // The value is copied because setenv may invalidate the pointer getenv returned. After that
  // oldState serves only as a flag for whether the variable was set.
  const char* oldState = std::getenv("XDG_STATE_HOME");
  const std::string savedState = oldState ? oldState : "";
  ::setenv("XDG_STATE_HOME", "/home/u/state", 1);
  const std::string own = "/home/u/state/VeskPlexor/";
  // UserLogDirectory returns no closing slash, while LogDirectory ends with one, so a file name
  // can be appended directly.
  EXPECT_EQ(TSetLog::UserLogDirectory() + "/", own);
  // The application folder is expected to be that of the running test program, read from Linux's
  // /proc link.
  std::string exeDir = fs::read_symlink("/proc/self/exe").parent_path().string() + "/";
  // A closing slash is added once and never doubled. The specified directory counts only for
  // eLogSpecifiedDir, which "/ignored" shows in the other rows, and a place outside the
  // enumeration falls back to the user's own folder.
  const struct {
    TLogPlace place;
    std::string specified, expected;
  } cases[] = {
      {eLogSpecifiedDir, "/var/log/plexor", "/var/log/plexor/"},
      {eLogSpecifiedDir, "/var/log/plexor/", "/var/log/plexor/"},
      {eLogSpecifiedDir, "c:\\", own},
      {eLogSpecifiedDir, "", own},
      {eLogTempDir, "/ignored", own},
      {eLogAppDIr, "/ignored", exeDir},
      {static_cast<TLogPlace>(9), "/ignored", own},
  };
  for (const auto& c : cases) {
    log.LogPlace = c.place;
    log.SpecifiedDirectory = c.specified;
    EXPECT_EQ(log.LogDirectory(), c.expected) << int(c.place) << " " << c.specified;
    EXPECT_EQ(log.LogFileName(), c.expected + "Plexor.log");
  }
  // Without XDG_STATE_HOME (or with a relative one), the folder below the home folder.
  ::setenv("XDG_STATE_HOME", "relative", 1);
  // HOME belongs to the machine running the test, so the fallback is checked only where it is an
  // absolute path.
  const char* home = std::getenv("HOME");
  if (home && home[0] == '/') {
    EXPECT_EQ(TSetLog::UserLogDirectory(), std::string(home) + "/.local/state/VeskPlexor");
  }
  // An unset variable is removed again, not left as an empty one. The checks above are EXPECT, not
  // ASSERT, so a failed one still reaches this restore.
  if (oldState)
    ::setenv("XDG_STATE_HOME", savedState.c_str(), 1);
  else
    ::unsetenv("XDG_STATE_HOME");
}

// ViewLog reports through its two callbacks: with no file it sends a message, leaves the viewer
// alone and returns false; with a file it passes the full name to the viewer and sends nothing
// more, so the message count stays at 1.
TEST(SectionsTest, ViewLogHandsTheFileToTheFrontEnd) {
  test::TempDir dir;
  TSettings settings("");
  TSetLog& log = settings.Log();
  log.LogPlace = eLogSpecifiedDir;
  log.SpecifiedDirectory = dir.Path().string();
  std::vector<std::string> shown, messages;
  log.Viewer = [&](const std::string& f) { shown.push_back(f); };
  log.OnMessage = [&](const std::string& m) { messages.push_back(m); };

  EXPECT_FALSE(log.ViewLog());
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(messages, (std::vector<std::string>{"No log file found"}));

  test::WriteBytes(dir.File("Plexor.log"), "x\n");
  EXPECT_TRUE(log.ViewLog());
  EXPECT_EQ(shown, (std::vector<std::string>{log.LogFileName()}));
  EXPECT_EQ(messages.size(), 1u);

  // With both callbacks cleared the return value still tells whether the file exists, so ViewLog
  // has to test each callback before calling it.
  log.Viewer = nullptr;
  log.OnMessage = nullptr;
  EXPECT_TRUE(log.ViewLog()) << "no viewer supplied: nothing to start, no crash";
  fs::remove(dir.File("Plexor.log"));
  EXPECT_FALSE(log.ViewLog());
}

}  // namespace
}  // namespace plexor
