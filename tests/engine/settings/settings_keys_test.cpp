// The key table: defaults, ranges and names hold the same for the sections' reads, for
// --set and for the dump.
#include <gtest/gtest.h>

#include <string>

#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"
#include "temp_dir.h"

namespace plexor {
namespace {

// Uses a non-fatal check, so when the lookup fails the caller goes on and its own comparison then
// runs on whatever text was left.
std::string KeyText(TSettings& settings, const TKeyInfo& k) {
  std::string text, error;
  EXPECT_TRUE(GetKeyText(settings, k.Section, k.Key, text, error)) << error;
  return text;
}

// Builds a settings file with one value, stored as a quoted string even for integers. The text
// goes in without escaping, so callers must not pass quotes or backslashes. The result also serves
// as the expected bytes when a test checks that the file was left alone.
std::string Stored(const std::string& section, const std::string& key, const std::string& text) {
  return "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\" + section +
         "]\n\"" + key + "\"=\"" + text + "\"\n";
}

TEST(SettingsKeysTest, FreshSettingsHoldEveryKeysTableDefault) {
  TSettings settings("");
  for (const auto& k : SettingsKeys()) EXPECT_EQ(KeyText(settings, k), k.Default) << k.Section << "." << k.Key;
  EXPECT_TRUE(settings.BadValues().empty());
}

// Each integer key's ends are taken and one beyond either end is refused, by --set and by a
// settings file alike; a refused file value gives the default, one message names the file
// and the key, and the file is left as it is.
TEST(SettingsKeysTest, EveryIntegerKeysRangeHoldsForSetAndForAFile) {
  test::TempDir dir;
  int ranged = 0;
  for (const auto& k : SettingsKeys()) {
    if (k.Kind != TKeyKind::Integer) continue;
    ASSERT_TRUE(k.HasRange) << k.Section << "." << k.Key << ": every integer key has a range";
    ++ranged;
    // The lookup by section and key has to agree with the row being walked, since the four values
    // tried below come from the row alone.
    ASSERT_EQ(KeyBounds(k.Section, k.Key)->Min, k.Min);
    ASSERT_EQ(KeyBounds(k.Section, k.Key)->Max, k.Max);
    // A range of 0 to 8 would give -1, 0, 8 and 9, of which only the middle two fit. The table
    // must keep its ends clear of the integer type's own limits, or stepping one beyond them would
    // overflow.
    for (const int value : {k.Min - 1, k.Min, k.Max, k.Max + 1}) {
      const bool fits = value >= k.Min && value <= k.Max;
      const std::string text = std::to_string(value);
      TSettings set("");
      std::string error;
      EXPECT_EQ(SetKeyFromText(set, k.Section, k.Key, text, error), fits) << k.Key << "=" << text;
      // The object is fresh, so finding the default after a refusal shows that the refused text
      // did not reach the setting.
      EXPECT_EQ(KeyText(set, k), fits ? text : k.Default) << k.Key;
      if (!fits) {
        EXPECT_NE(error.find("from " + std::to_string(k.Min) + " to " + std::to_string(k.Max)), std::string::npos)
            << error;
      }

      // Section, key and value together give each case its own file, so no round reads what an
      // earlier one wrote.
      const std::string file = dir.File(k.Section + k.Key + text + ".reg");
      test::WriteBytes(file, Stored(k.Section, k.Key, text));
      {
        TSettings loaded(file);
        // Otherwise the destructor would store the settings at the closing brace and the byte
        // comparison below would see a rewritten file.
        loaded.WriteOnDestroy = false;
        EXPECT_EQ(KeyText(loaded, k), fits ? text : k.Default) << file;
        // Fatal on purpose, because the first message is indexed just below.
        ASSERT_EQ(loaded.BadValues().size(), fits ? 0u : 1u) << file;
        if (!fits) {
          const std::string& message = loaded.BadValues()[0];
          EXPECT_NE(message.find(file), std::string::npos) << message;
          EXPECT_NE(message.find(k.Section + "." + k.Key), std::string::npos) << message;
          EXPECT_NE(message.find("the default " + k.Default + " is used"), std::string::npos) << message;
        }
      }
      // Compared after the block has closed, so that a write made during destruction would be
      // noticed as well.
      EXPECT_EQ(test::ReadBytes(file), Stored(k.Section, k.Key, text));
    }
  }
  // The loop passes over other kinds in silence, so the count shows that it really tested
  // something. It has to be changed together with the table when an integer key is added or
  // removed.
  EXPECT_EQ(ranged, 16);
}

TEST(SettingsKeysTest, BadFileValuesOfEachKindGiveTheDefaultAndOneMessageEach) {
  test::TempDir dir;
  struct Case {
    std::string section, key, stored;
    bool bad;
    std::string expected;  // the value in effect
  };
  // A value can be unusual without being bad. "$50" is hexadecimal, 5 * 16 = 80, and a leading
  // blank is dropped, both without a message. A stored 2 counts as true for a Boolean. Ordinals
  // outside the enumeration, such as 9 or -1, are reported and the default takes over.
  const Case cases[] = {
      {"Returns", "MaxLineLength", "abc", true, "90"},
      {"Returns", "MaxLineLength", " 100", false, "100"},
      {"Returns", "MaxLineLength", "$50", false, "80"},
      {"Capitalisation", "ReservedWords", "9", true, "ctLower"},
      {"Capitalisation", "ReservedWords", "0", false, "ctUpper"},
      {"Capitalisation", "ReservedWords", "ctMixed", false, "ctMixed"},
      {"File", "BackupMode", "inplace", false, "cmInPlace"},
      {"File", "BackupMode", "-1", true, "cmSeperateOutput"},
      {"Obfuscate", "Enabled", "2", false, "true"},
      {"Obfuscate", "Enabled", "yes", false, "true"},
      {"Obfuscate", "Enabled", "maybe", true, "false"},
      {"File", "OutputExt", "", true, "out"},
      {"File", "OutputExt", "a/b", true, "out"},
      {"File", "OutputExt", "orig", false, "orig"},
  };
  for (const Case& c : cases) {
    const std::string file = dir.File("case.reg");
    test::WriteBytes(file, Stored(c.section, c.key, c.stored));
    TSettings loaded(file);
    loaded.WriteOnDestroy = false;
    EXPECT_EQ(KeyText(loaded, *FindKeyInfo(c.section, c.key)), c.expected) << c.key << "=" << c.stored;
    EXPECT_EQ(loaded.BadValues().size(), c.bad ? 1u : 0u) << c.key << "=" << c.stored;
    // Read again: the messages are those of the last read, not piled up.
    loaded.Read();
    EXPECT_EQ(loaded.BadValues().size(), c.bad ? 1u : 0u);
  }
}

TEST(SettingsKeysTest, EnumerationsTakeNamesAliasesAndOrdinals) {
  // For refused texts the mode column holds the default, which an untouched object keeps. Since
  // "output" leads to that same mode, only the ok column tells acceptance from refusal there.
  // "BACKUP" shows that case does not matter, and "3" is one past the last ordinal.
  const struct {
    std::string key, text;
    bool ok;
    TBackupMode mode;
  } cases[] = {
      {"BackupMode", "inplace", true, cmInPlace},  {"BackupMode", "BACKUP", true, cmInPlaceWithBackup},
      {"BackupMode", "output", true, cmSeperateOutput}, {"BackupMode", "cmInPlace", true, cmInPlace},
      {"BackupMode", "1", true, cmInPlaceWithBackup},  {"BackupMode", "3", false, cmSeperateOutput},
      {"BackupMode", "copy", false, cmSeperateOutput},
  };
  for (const auto& c : cases) {
    TSettings settings("");
    std::string error;
    EXPECT_EQ(SetKeyFromText(settings, "File", c.key, c.text, error), c.ok) << c.text;
    EXPECT_EQ(settings.File().BackupMode, c.mode) << c.text;
    if (!c.ok) {
      EXPECT_NE(error.find("cmInPlace (0), cmInPlaceWithBackup (1), cmSeperateOutput (2), inplace, backup, output"),
                std::string::npos)
          << error;
    }
  }
}

TEST(SettingsKeysTest, TheDumpNamesEachEnumerationAndReadsBackAsItIs) {
  test::TempDir dir;
  TSettings settings("");
  settings.Returns().ReturnChars = rcCrLf;
  const std::string dump = settings.ExportText();
  // An enumeration is dumped as its ordinal, with the name on a comment line of its own below,
  // which the reader has to pass over.
  EXPECT_NE(dump.find("\"ReturnChars\"=\"2\"\n; rcCrLf\n"), std::string::npos);
  EXPECT_NE(dump.find("\"BackupMode\"=\"2\"\n; cmSeperateOutput\n"), std::string::npos);
  // The pattern runs from one value straight into the next key, so a comment line between them, or
  // a changed key order, would break the match.
  EXPECT_NE(dump.find("\"MaxLineLength\"=\"90\"\n\"RemoveBadReturns\""), std::string::npos) << "integers get no comment";
  test::WriteBytes(dir.File("dump.reg"), dump);
  TSettings again(dir.File("dump.reg"));
  again.WriteOnDestroy = false;
  EXPECT_EQ(again.LoadError(), "");
  // Comparing the second dump with the first covers the values, their order and the comment lines
  // at once.
  EXPECT_EQ(again.ExportText(), dump);
}

}  // namespace
}  // namespace plexor
