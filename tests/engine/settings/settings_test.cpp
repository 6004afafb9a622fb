/*
 * Takes TSettings through whole lives: construct on a file, change values, destroy, then read the
 * bytes or construct again. The destructor does the writing unless WriteOnDestroy is off, so the
 * inner braces belong to the checks: a file's final bytes are looked at after its object has gone.
 * A failed load leaves the defaults in effect, switches WriteOnDestroy off and keeps Write from
 * touching the file until the error is cleared. Other tests cover the text forms that keys accept,
 * the messages for refused ones, and how the underlying store differs from the settings in effect.
 */
#include "engine/settings/settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/settings/settings_keys.h"
#include "temp_dir.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;
using test::kRootKey;
using test::RegText;

// Keys the map by "Section.Key", so two snapshots can be compared whole and a single default can
// be looked up by the same name.
std::map<std::string, std::string> AllKeyTexts(TSettings& settings) {
  std::map<std::string, std::string> out;
  for (const auto& k : SettingsKeys()) {
    std::string text, error;
    EXPECT_TRUE(GetKeyText(settings, k.Section, k.Key, text, error)) << error;
    out[k.Section + "." + k.Key] = text;
  }
  return out;
}

// A value unlike the default for every kind of key.
std::string OtherValue(const TKeyInfo& k, const std::string& current) {
  switch (k.Kind) {
    case TKeyKind::Boolean:
      return current == "true" ? "false" : "true";
    case TKeyKind::Integer:
      // Takes the lower end unless that is the current value, then the upper one, so the result is
      // in range and differs as long as the two ends do.
      if (k.HasRange) return std::to_string(std::stoi(current) == k.Min ? k.Max : k.Min);
      // Never equals the current value, as that would need -1.5: a current 2 gives -5, and -1
      // gives -2.
      return std::to_string(-3 - std::stoi(current));
    case TKeyKind::String:
      // Backslashes, quotes and bytes beyond ASCII all have to survive the file's escaping and
      // encoding. The literal is split before the "e" because the hex escape would otherwise take
      // that letter in. The key's name makes values differ between keys, so a mix-up would show.
      return "C:\\dir \"quoted\" Gr\xC3\xB6\xC3\x9F" "e " + k.Key;
    case TKeyKind::StringList:  // sorted, as the word list comes back sorted
      // The order a, B, c is sorted without regard to case; plain byte order would put B first and
      // the list would come back changed.
      return "a;b \"1\"\nB\\2\nc" + k.Key + "\n";
    case TKeyKind::Enumeration:
      // Switches between the first and the last name, so an enumeration needs at least two for the
      // value to differ.
      return current == k.ValueNames.back() ? k.ValueNames.front() : k.ValueNames.back();
  }
  return "";
}

TEST(SettingsTest, FirstRunStoresEveryKeyOfEverySection) {
  test::TempDir dir;
  // Neither of the two directories above the file exists yet, so storing has to create them.
  std::string file = dir.File("config/VeskPlexor/settings.reg");
  std::string expected;
  {
    TSettings settings(file);
    EXPECT_EQ(settings.LoadError(), "");
    EXPECT_FALSE(fs::exists(file)) << "nothing is written before the end";
    // The dump's comment lines (the enumerations' names) are not stored.
    const std::string dump = settings.ExportText();
    // Copies the dump line by line, line feeds included, leaving out lines that start with "; ".
    // It relies on the dump ending in a line feed: without one, nl would be npos and from would
    // wrap round to 0.
    for (std::size_t from = 0, nl; from < dump.size(); from = nl + 1) {
      nl = dump.find('\n', from);
      if (dump.compare(from, 2, "; ") != 0) expected += dump.substr(from, nl - from + 1);
    }
  }
  EXPECT_EQ(test::ReadBytes(file), expected);
  // Reads through the bare store, because a TSettings would fill in the default for a missing key
  // and hide the gap.
  TRegistryStore store(file);
  ASSERT_TRUE(store.Load());
  for (const auto& k : SettingsKeys()) EXPECT_TRUE(store.ReadString(k.Section, k.Key)) << k.Section << "." << k.Key;
}

TEST(SettingsTest, EveryKeySurvivesStoreDestructionAndLoad) {
  test::TempDir dir;
  std::string file = dir.File("settings.reg");
  std::map<std::string, std::string> changed;
  {
    TSettings settings(file);
    auto defaults = AllKeyTexts(settings);
    for (const auto& k : SettingsKeys()) {
      std::string error;
      ASSERT_TRUE(SetKeyFromText(settings, k.Section, k.Key, OtherValue(k, defaults[k.Section + "." + k.Key]), error))
          << error;
    }
    changed = AllKeyTexts(settings);
    // Makes sure that each key was really changed; one still at its default would pass the reload
    // check even if it had never been stored.
    for (const auto& [key, text] : changed) EXPECT_NE(text, defaults[key]) << key;
  }
  // The first object has been destroyed by now, so these are the bytes it wrote.
  std::string firstFile = test::ReadBytes(file);
  {
    TSettings settings(file);
    EXPECT_EQ(settings.LoadError(), "");
    EXPECT_EQ(AllKeyTexts(settings), changed);
  }
  // The second object also stored itself on destruction, so this compares two writes, not one file
  // with itself.
  EXPECT_EQ(test::ReadBytes(file), firstFile) << "an unchanged cycle writes the same file";
}

// Three lives of one file: the first stores 8 and 120, the second reverts Spaces, the third reads
// the outcome. Revert drops the section from the store at once, yet the destructor writes the
// section again with its defaults, which is why the last line finds a stored "2". Returns must
// come through with its 120.
TEST(SettingsTest, RevertedSectionIsStoredWithItsDefaults) {
  test::TempDir dir;
  std::string file = dir.File("settings.reg");
  {
    TSettings settings(file);
    settings.Spaces().SpacesPerTab = 8;
    settings.Returns().MaxLineLength = 120;
  }
  {
    TSettings settings(file);
    settings.Spaces().Revert();
    EXPECT_EQ(settings.Spaces().SpacesPerTab, 2);
    EXPECT_FALSE(settings.Store().SectionExists("Spaces"));
  }
  TSettings settings(file);
  EXPECT_EQ(settings.Spaces().SpacesPerTab, 2);
  EXPECT_EQ(settings.Returns().MaxLineLength, 120);
  EXPECT_EQ(settings.Store().ReadString("Spaces", "SpacesPerTab"), "2");
}

TEST(SettingsTest, LoadsTheRegistryEditorsOwnExport) {
  test::TempDir dir;
  std::string file = dir.File("settings.reg");
  // Works on a copy, because the destructor below rewrites the file it was loaded from.
  fs::copy_file(std::string(PLEXOR_FIXTURES) + "/settings/regedit_export.reg", file);
  const std::string umlaut = "Gr\xC3\xB6\xC3\x9F" "e";
  {
    TSettings s(file);
    ASSERT_EQ(s.LoadError(), "");
    EXPECT_TRUE(s.Align().AlignAssign);
    EXPECT_TRUE(s.Align().AlignConst);
    EXPECT_EQ(s.Align().MinColumn, 4);
    EXPECT_EQ(s.Align().MaxColumn, 70);
    EXPECT_EQ(s.Capitalisation().ReservedWords, ctUpper);
    EXPECT_EQ(s.Capitalisation().Types, ctMixed);
    EXPECT_EQ(s.Capitalisation().Operators, ctLower);
    EXPECT_EQ(s.File().BackupMode, cmInPlaceWithBackup);
    EXPECT_EQ(s.File().SourceMode, fmDirectoryRecursive);
    EXPECT_EQ(s.File().Input, "C:\\Projects\\Demo \"Main\"");
    EXPECT_EQ(s.File().OutputExt, "new");
    EXPECT_EQ(s.File().ExclusionsFiles, (TStringList{"Unit1", umlaut}));
    EXPECT_EQ(s.Log().LogLevel, eLogTokens);
    EXPECT_EQ(s.Log().LogPlace, eLogSpecifiedDir);
    // The variable is kept as written and not expanded, both here and after the rewrite.
    EXPECT_EQ(s.Log().SpecifiedDirectory, "%TEMP%\\Plexor");
    EXPECT_TRUE(s.Log().LOG_TIME);
    EXPECT_EQ(s.Returns().MaxLineLength, 120) << "the other hive's value is not ours";
    EXPECT_EQ(s.Returns().Block, eAlways);
    EXPECT_EQ(s.Returns().ReturnChars, rcCrLf);
    EXPECT_TRUE(s.Returns().RemoveReturns) << "deleted value";
    EXPECT_FALSE(s.SpecificWordCaps().Enabled);
    EXPECT_EQ(s.SpecificWordCaps().Words, (TStringList{"FreeAndNil", "ShowMessage", "TStringList"}));
    EXPECT_EQ(s.UI().LastSettingsPage, "Returns");
    EXPECT_EQ(s.Indent().IndentationSpaces, 2) << "absent section";
    EXPECT_FALSE(s.Store().SectionExists("Obsolete"));
  }
  std::string rewritten = test::ReadBytes(file);
  EXPECT_EQ(rewritten.rfind("Windows Registry Editor Version 5.00\n", 0), 0u) << "rewritten as UTF-8";
  // Loads the rewritten form, to show that the umlauts and percent signs also survive this
  // program's own output.
  TSettings again(file);
  EXPECT_EQ(again.File().ExclusionsFiles, (TStringList{"Unit1", umlaut}));
  EXPECT_EQ(again.Log().SpecifiedDirectory, "%TEMP%\\Plexor");
}

TEST(SettingsTest, BrokenFilesGiveDefaultsAnErrorAndStayUntouched) {
  // A valid file whose 120 differs from the default of 90. The case cut short drops the last 12
  // bytes, which are Lines"="0" and the line end, so the text stops inside the name after
  // "Rebreak". The complete MaxLineLength line before it must then be ignored too: a broken file
  // counts as a whole.
  std::string good = RegText("[" + kRootKey + "\\Returns]\r\n\"MaxLineLength\"=\"120\"\r\n\"RebreakLines\"=\"0\"\r\n");
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"garbled", "this is not a settings file\n\x01\x02"},
      {"empty", ""},
      {"binary", std::string("\x7F" "ELF\x02\x01\x01\x00\x00", 9)},
      {"truncated in a value", good.substr(0, good.size() - 12)},
      {"truncated UTF-16", std::string("\xFF\xFEW\0i\0n\0d", 9)},
      {"wrongly typed scalar", RegText("[" + kRootKey + "\\Returns]\r\n\"MaxLineLength\"=dword:00000078\r\n")},
      {"wrongly typed list item",
       RegText("[" + kRootKey + "\\Uses]\r\n\"Find\"=\"String list\"\r\n\"Find_Count\"=\"1\"\r\n\"Find_001\"=hex:41\r\n")},
  };
  TSettings reference("");
  const std::string defaults = reference.ExportText();
  for (const auto& c : cases) {
    test::TempDir dir;
    std::string file = dir.File("settings.reg");
    test::WriteBytes(file, c.bytes);
    {
      TSettings settings(file);
      EXPECT_NE(settings.LoadError(), "") << c.what;
      EXPECT_NE(settings.LoadError().find(file), std::string::npos) << c.what << ": " << settings.LoadError();
      EXPECT_FALSE(settings.WriteOnDestroy) << c.what;
      EXPECT_EQ(settings.ExportText(), defaults) << c.what;
      settings.Write();  // an explicit write does not replace the broken file either
    }
    // Checked once the object is gone, which covers both the explicit write and the destructor.
    EXPECT_EQ(test::ReadBytes(file), c.bytes) << c.what;
  }
}

TEST(SettingsTest, ClearingTheLoadErrorAllowsReplacingTheFile) {
  test::TempDir dir;
  std::string file = dir.File("settings.reg");
  test::WriteBytes(file, "garbage");
  {
    TSettings settings(file);
    ASSERT_NE(settings.LoadError(), "");
    // Both steps are needed: clearing the error lifts the block on writing, and WriteOnDestroy has
    // to be set again because the failed load turned it off.
    settings.ClearLoadError();
    settings.WriteOnDestroy = true;
    settings.Align().MaxColumn = 50;
  }
  TSettings settings(file);
  EXPECT_EQ(settings.LoadError(), "");
  EXPECT_EQ(settings.Align().MaxColumn, 50);
}

TEST(SettingsTest, UnreadableFileIsALoadError) {
  test::TempDir dir;
  // A directory under the file's name exists but cannot be read as a file, even by root, for whom
  // permission bits would not be enough.
  fs::create_directory(dir.File("settings.reg"));
  TSettings settings(dir.File("settings.reg"));
  EXPECT_NE(settings.LoadError().find(dir.File("settings.reg")), std::string::npos);
  EXPECT_EQ(settings.Returns().MaxLineLength, 90);
}

TEST(SettingsTest, DestructorReportsAFailedStoreWithoutThrowing) {
  test::TempDir dir;
  // With a regular file where a directory is needed, the store can neither create the folder nor
  // open the file.
  test::WriteBytes(dir.File("plain"), "x");
  // The object must be constructed and destroyed while stderr is captured, hence the one-line
  // block that follows.
  testing::internal::CaptureStderr();
  { TSettings settings(dir.File("plain/settings.reg")); }
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Could not store the settings"), std::string::npos) << err;
  EXPECT_NE(err.find("plain"), std::string::npos) << err;
}

TEST(SettingsTest, NoWriteOnDestroyStoresNothing) {
  test::TempDir dir;
  {
    TSettings settings(dir.File("settings.reg"));
    settings.WriteOnDestroy = false;
  }
  EXPECT_FALSE(fs::exists(dir.File("settings.reg")));
}

TEST(SettingsTest, DefaultFileNameFollowsXdgConfigHome) {
  // Copies the value, as the pointer from getenv may go stale once setenv is called, and keeps an
  // unset variable apart from an empty one so that both can be restored.
  auto saved = [](const char* n) -> std::optional<std::string> {
    const char* v = getenv(n);
    return v ? std::optional<std::string>(v) : std::nullopt;
  };
  auto oldXdg = saved("XDG_CONFIG_HOME"), oldHome = saved("HOME");
  // Only an absolute XDG_CONFIG_HOME is used; unset, empty and relative values lead to .config
  // below HOME.
  const struct {
    const char* xdg;
    const char* home;
    std::string expected;
  } cases[] = {
      {"/cfg", "/home/u", "/cfg/VeskPlexor/settings.reg"},
      {nullptr, "/home/u", "/home/u/.config/VeskPlexor/settings.reg"},
      {"", "/home/u", "/home/u/.config/VeskPlexor/settings.reg"},
      {"relative/cfg", "/home/u", "/home/u/.config/VeskPlexor/settings.reg"},
  };
  for (const auto& c : cases) {
    c.xdg ? setenv("XDG_CONFIG_HOME", c.xdg, 1) : unsetenv("XDG_CONFIG_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(TSettings::DefaultFileName(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
  // The environment belongs to the whole process, so later tests would see the changes. The loop
  // uses non-fatal checks, and so this restoring is reached even after a mismatch.
  oldXdg ? setenv("XDG_CONFIG_HOME", oldXdg->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
  oldHome ? setenv("HOME", oldHome->c_str(), 1) : unsetenv("HOME");
}

TEST(SettingsTest, SetKeyFromTextAcceptsEachKindsForms) {
  // The expected column is the form GetKeyText gives back, not the text passed in: " $10 " is
  // hexadecimal and returns as 16, and names return in their declared case. String keys keep their
  // blanks. A list without a line feed is split at commas, dropping empty items, so "a, b,,c"
  // gives three entries; with a line feed the comma is ordinary text, so "x,y\nz" gives two.
  const struct {
    const char* section;
    const char* key;
    std::string text;
    std::string expected;
  } cases[] = {
      {"Returns", "MaxLineLength", "120", "120"},
      {"returns", "maxlinelength", " $10 ", "16"},
      {"Indent", "IndentbeginEndSpaces", "-2", "-2"},
      {"Obfuscate", "Enabled", "yes", "true"},
      {"Obfuscate", "Enabled", "Off", "false"},
      {"Obfuscate", "Enabled", "1", "true"},
      {"Clarify", "Warnings", "FALSE", "false"},
      {"Log", "LogLevel", "eLogTokens", "eLogTokens"},
      {"Log", "LogLevel", "elogerrorsonly", "eLogErrorsOnly"},
      {"Log", "LogLevel", "1", "eLogFiles"},
      {"Returns", "ReturnChars", "rcCrLf", "rcCrLf"},
      {"Capitalisation", "Types", "3", "ctLeaveAlone"},
      {"Log", "SpecifiedDirectory", " /var/log ", " /var/log "},
      {"Uses", "Remove", "a, b,,c", "a\nb\nc\n"},
      {"Uses", "Remove", "x,y\nz\r\n\n", "x,y\nz\n"},
      {"Uses", "Remove", "", ""},
      {"UI", "LastSettingsPage", "", ""},
  };
  for (const auto& c : cases) {
    TSettings settings("");
    std::string error, text;
    ASSERT_TRUE(SetKeyFromText(settings, c.section, c.key, c.text, error)) << c.section << "." << c.key << ": " << error;
    ASSERT_TRUE(GetKeyText(settings, c.section, c.key, text, error));
    EXPECT_EQ(text, c.expected) << c.section << "." << c.key << " = " << c.text;
  }
  TSettings settings("");
  std::string error;
  // Replace works from lists derived from Words, so setting the key by text has to rebuild them
  // too.
  ASSERT_TRUE(SetKeyFromText(settings, "Replace", "Words", "a;b\nc;d", error));
  EXPECT_EQ(settings.Replace().Replace("c"), "d") << "the derived lists follow";
}

TEST(SettingsTest, SetKeyFromTextNamesWhatIsValid) {
  // The mentions are fragments the message must contain: the section names for an unknown section,
  // that section's keys for an unknown key, and the accepted forms for a bad value. 99999999999
  // does not fit a 32-bit integer and must be refused rather than wrapped.
  const struct {
    const char* section;
    const char* key;
    std::string text;
    std::vector<std::string> mentions;
  } cases[] = {
      {"Retruns", "MaxLineLength", "1", {"Retruns", "Log", "Returns", "SpecificWordCaps", "UI"}},
      {"Returns", "MaxLen", "1", {"MaxLen", "MaxLineLength", "ReturnChars"}},
      {"Obfuscate", "Enabled", "maybe", {"maybe", "Obfuscate.Enabled", "true", "off"}},
      {"Returns", "MaxLineLength", "12a", {"12a", "integer"}},
      {"Returns", "MaxLineLength", "99999999999", {"integer"}},
      {"Log", "LogLevel", "3", {"eLogErrorsOnly (0)", "eLogTokens (2)"}},
      {"Log", "LogLevel", "-1", {"eLogFiles (1)"}},
      {"Returns", "Block", "eSometimes", {"eAlways", "eLeave", "eNever"}},
  };
  for (const auto& c : cases) {
    TSettings settings("");
    // The full dump is taken before and after, so a refused text that altered some other key would
    // show as well.
    std::string before = settings.ExportText();
    std::string error;
    EXPECT_FALSE(SetKeyFromText(settings, c.section, c.key, c.text, error)) << c.section << "." << c.key;
    for (const auto& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << error << " lacks " << m;
    EXPECT_EQ(settings.ExportText(), before) << "nothing changed";
  }
}

TEST(SettingsTest, ExportTextShowsTheSettingsInEffectOnly) {
  TSettings settings("");
  // Writes to the store directly, past the section objects. MaxLineLength then has two values, 70
  // in the store and 100 in effect; the export must show 100 without storing it, and must leave
  // out ListViews, which is not a settings section.
  settings.Store().WriteString("ListViews\\Main", "Width", "80");
  settings.Store().WriteString("Returns", "MaxLineLength", "70");  // stored, not yet read
  settings.Returns().MaxLineLength = 100;
  std::string text = settings.ExportText();
  EXPECT_EQ(text.find("ListViews"), std::string::npos);
  TRegistryStore back;
  ASSERT_TRUE(back.LoadFromText(text));
  EXPECT_EQ(back.ReadString("Returns", "MaxLineLength"), "100");
  EXPECT_EQ(settings.Store().ReadString("Returns", "MaxLineLength"), "70") << "the store itself is untouched";
  EXPECT_EQ(settings.Store().ReadString("ListViews\\Main", "Width"), "80");
}

TEST(SettingsTest, OtherSubkeysOfTheStoreSurviveAStore) {
  test::TempDir dir;
  std::string file = dir.File("settings.reg");
  {
    TSettings settings(file);
    // No section object knows this subkey, so it reaches the file only if storing keeps what the
    // store already holds.
    settings.Store().WriteString("ListViews\\Main", "Width", "80");
  }
  TSettings settings(file);
  EXPECT_EQ(settings.Store().ReadString("ListViews\\Main", "Width"), "80");
}

}  // namespace
}  // namespace plexor
