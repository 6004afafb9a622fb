/*
 * Exercises TRegistryStore, which keeps registry values in memory, reads them from the text of a
 * registry export and writes them back in the version 5 format. Most tests pass text straight to
 * LoadFromText or build a store with WriteString; the later ones go through Load and Save on files
 * in a temporary folder. Sections are named relative to kRootKey, and the empty section is that
 * key itself. The two kinds of failure are reported differently: a failed load returns false,
 * fills LastError and leaves no section behind, while a failed Save, or reading a value that is
 * not a string, throws std::runtime_error.
 */
#include "store/registry_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace plexor {
namespace {

namespace fs = std::filesystem;
using test::kRootKey;
using test::RegText;

// Gives the heading line of a key below the root, or of the root itself for an empty sub, so that
// value lines can be appended directly. Backslashes in a key path are not doubled, unlike those in
// quoted names and values.
std::string Key(const std::string& sub) { return "[" + kRootKey + (sub.empty() ? "" : "\\" + sub) + "]\r\n"; }

// Puts a zero byte after each character, so "A" becomes 41 00. That is correct UTF-16 for ASCII
// text only, so rows with other characters do not use it.
std::string Utf16Le(const std::string& ascii, bool bom) {
  std::string out = bom ? std::string("\xFF\xFE") : std::string();
  for (char c : ascii) {
    out += c;
    out += '\0';
  }
  return out;
}

struct ReadCase {
  const char* what;
  // A std::string and not a C string, because the UTF-16 rows contain zero bytes.
  std::string text;
  std::string section;
  std::string name;
  // std::nullopt means that the value does not exist, which is different from a value that exists
  // and is empty.
  std::optional<std::string> expected;
};

// Each row must load without an error, including those whose value is expected to be absent:
// foreign keys, deletions and default values are passed over, not refused.
TEST(RegistryStoreTest, ReadsValuesOfTheExportFormat) {
  const std::string returns = Key("Returns");
  // In the version 5 row the hex(2) bytes are little-endian pairs: 25,00 is "%", the list goes on
  // after the trailing backslash, and the closing 00,00 ends the string, which gives "%TMP%/x".
  // Under the REGEDIT4 header the same type has one byte for each character, so 41,42,00 is "AB".
  // Plain text under that header is ANSI, and the single byte E9 comes back as the UTF-8 pair C3
  // A9. A deletion works on what was read before it and takes the subkeys along, so removing an
  // ancestor of the root empties the store too.
  const ReadCase cases[] = {
      {"plain string", RegText(returns + "\"MaxLineLength\"=\"90\"\r\n"), "Returns", "MaxLineLength", "90"},
      {"escaped backslash and quote", RegText(Key("File") + "\"Input\"=\"C:\\\\a \\\"b\\\"\"\r\n"), "File", "Input",
       "C:\\a \"b\""},
      {"other backslashes stay", RegText(Key("File") + "\"Input\"=\"C:\\temp\"\r\n"), "File", "Input", "C:\\temp"},
      {"empty string exists", RegText(returns + "\"X\"=\"\"\r\n"), "Returns", "X", ""},
      {"key and value names ignore case",
       RegText("[hkey_current_user\\SOFTWARE\\vesk\\veskplexor\\returns]\r\n\"maxlinelength\"=\"7\"\r\n"), "Returns",
       "MaxLineLength", "7"},
      {"HKCU abbreviation", RegText("[HKCU\\Software\\Vesk\\VeskPlexor\\Returns]\n\"A\"=\"1\"\n"), "Returns", "A", "1"},
      {"other hive ignored", RegText("[HKEY_LOCAL_MACHINE\\Software\\Vesk\\VeskPlexor\\Returns]\r\n\"A\"=\"1\"\r\n"),
       "Returns", "A", std::nullopt},
      {"parent key ignored", RegText("[HKEY_CURRENT_USER\\Software\\Vesk]\r\n\"A\"=\"1\"\r\n"), "", "A", std::nullopt},
      {"sibling key ignored", RegText("[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexorX\\Returns]\r\n\"A\"=\"1\"\r\n"),
       "Returns", "A", std::nullopt},
      {"other keys' oddities are skipped",
       RegText("[HKEY_CURRENT_USER\\Software\\Other]\r\n\"A\"=\"multi\r\nline\"\r\n\"B\"=qword:1\r\n\"C\"=hex:00,\\\r\n"
               "  01\r\n" + Key("R") + "\"A\"=\"1\"\r\n"),
       "R", "A", "1"},
      {"root values", RegText(Key("") + "\"A\"=\"r\"\r\n"), "", "A", "r"},
      {"deeper subkey", RegText(Key("ListViews\\Main") + "\"Width\"=\"80\"\r\n"), "ListViews\\Main", "Width", "80"},
      {"later value wins", RegText(returns + "\"A\"=\"1\"\r\n\"A\"=\"2\"\r\n"), "Returns", "A", "2"},
      {"value deleted", RegText(returns + "\"A\"=\"1\"\r\n\"A\"=-\r\n"), "Returns", "A", std::nullopt},
      {"key deleted", RegText(returns + "\"A\"=\"1\"\r\n\r\n[-" + kRootKey + "\\Returns]\r\n"), "Returns", "A",
       std::nullopt},
      {"key deleted with its subkeys", RegText(Key("A\\B") + "\"V\"=\"1\"\r\n[-" + kRootKey + "\\A]\r\n"), "A\\B", "V",
       std::nullopt},
      {"ancestor deleted", RegText(returns + "\"A\"=\"1\"\r\n[-HKEY_CURRENT_USER\\Software\\Vesk]\r\n"), "Returns", "A",
       std::nullopt},
      {"values after a deletion are not ours", RegText("[-" + kRootKey + "\\Returns]\r\n\"A\"=\"1\"\r\n"), "Returns",
       "A", std::nullopt},
      {"default value ignored", RegText(returns + "@=\"x\"\r\n"), "Returns", "@", std::nullopt},
      {"comments, blanks and indentation", RegText("; saved\r\n\r\n  " + returns + "  \"A\" = \"1\"  \r\n"), "Returns",
       "A", "1"},
      {"carriage returns only", "Windows Registry Editor Version 5.00\r\r[" + kRootKey + "\\R]\r\"A\"=\"1\"\r", "R",
       "A", "1"},
      {"expandable string unexpanded",
       RegText(Key("Log") + "\"D\"=hex(2):25,00,54,00,4d,00,50,00,25,00,2f,00,\\\r\n  78,00,00,00\r\n"), "Log", "D",
       "%TMP%/x"},
      {"hex(1) is a string", RegText(Key("Log") + "\"D\"=hex(1):61,00,0a,00,62,00,00,00\r\n"), "Log", "D", "a\nb"},
      {"version 4 header, ANSI text", "REGEDIT4\r\n\r\n" + Key("File") + "\"Input\"=\"caf\xE9 \x80\"\r\n", "File",
       "Input", "caf\xC3\xA9 \xE2\x82\xAC"},
      {"version 4 expandable string is ANSI", "REGEDIT4\r\n\r\n" + Key("Log") + "\"D\"=hex(2):41,42,00\r\n", "Log",
       "D", "AB"},
      {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" + RegText(Key("File") + "\"Input\"=\"Gr\xC3\xB6\xC3\x9F" "e\"\r\n"),
       "File", "Input", "Gr\xC3\xB6\xC3\x9F" "e"},
      {"UTF-8 without byte-order mark", RegText(Key("File") + "\"Input\"=\"\xE2\x82\xAC\"\r\n"), "File", "Input",
       "\xE2\x82\xAC"},
      {"UTF-16LE with byte-order mark",
       Utf16Le("Windows Registry Editor Version 5.00\r\n\r\n" + Key("R") + "\"A\"=\"1\"\r\n", true), "R", "A", "1"},
      {"UTF-16LE without byte-order mark",
       Utf16Le("Windows Registry Editor Version 5.00\r\n\r\n" + Key("R") + "\"A\"=\"1\"\r\n", false), "R", "A", "1"},
  };
  for (const auto& c : cases) {
    // A new store for each row, so that no value from an earlier text can satisfy a later one.
    TRegistryStore store;
    ASSERT_TRUE(store.LoadFromText(c.text)) << c.what << ": " << store.LastError();
    EXPECT_EQ(store.ReadString(c.section, c.name), c.expected) << c.what;
  }
}

TEST(RegistryStoreTest, RejectsGarbledAndTruncatedText) {
  const std::string returns = Key("Returns");
  const struct {
    const char* what;
    // The binary row starts with a zero byte, so it is built with an explicit length of 6. From a
    // plain literal it would be an empty string.
    std::string text;
    const char* message;
  } cases[] = {
      {"empty", "", "empty"},
      {"no header", "hello\r\n" + returns, "line 1"},
      {"binary junk", std::string("\x00\x01\x02\x03\xFF\x80", 6), "header"},
      {"key without bracket", RegText("[" + kRootKey + "\\Returns\r\n"), "line 3"},
      {"truncated string", RegText(returns + "\"MaxLineLength\"=\"9"), "closing quote"},
      {"truncated name", RegText(returns + "\"MaxLine"), "closing quote"},
      {"no equals sign", RegText(returns + "\"A\"\r\n"), "="},
      {"text after the string", RegText(returns + "\"A\"=\"1\"x\r\n"), "after the closing quote"},
      {"value before any key", RegText("\"A\"=\"1\"\r\n"), "before the first key"},
      {"stray text", RegText(returns + "MaxLineLength=90\r\n"), "line 4"},
      {"unknown value form", RegText(returns + "\"A\"=qword:1\r\n"), "unknown form"},
      {"bad dword", RegText(returns + "\"A\"=dword:xyz\r\n"), "dword"},
      {"too long dword", RegText(returns + "\"A\"=dword:123456789\r\n"), "dword"},
      {"bad hex bytes", RegText(returns + "\"A\"=hex:4g,00\r\n"), "hex"},
      {"bad hex type", RegText(returns + "\"A\"=hex(z):00\r\n"), "hex"},
      {"file ends in a continuation", RegText(returns + "\"A\"=hex(2):41,00,\\\r\n"), "continued"},
      {"truncated UTF-16", Utf16Le("Windows Registry Editor Version 5.00\r\n", true) + "x", "truncated"},
  };
  for (const auto& c : cases) {
    TRegistryStore store("/some/settings.reg");
    // Written before the load to show that a failed load also drops what the store held earlier.
    store.WriteString("Returns", "Old", "1");
    EXPECT_FALSE(store.LoadFromText(c.text)) << c.what;
    EXPECT_NE(store.LastError().find("/some/settings.reg"), std::string::npos) << c.what << ": " << store.LastError();
    EXPECT_NE(store.LastError().find(c.message), std::string::npos) << c.what << ": " << store.LastError();
    // Covers the old value and also the part of the text that was read before the error. In the
    // truncated string row, the Returns heading itself was in order.
    EXPECT_FALSE(store.SectionExists("Returns")) << c.what;
  }
}

// Tries each prefix of a real export and then single damaged bytes. Whether a given text loads is
// mostly left open; what is fixed is that a refusal names the file and leaves the store empty.
TEST(RegistryStoreTest, AnyTruncationOrDamageOfAnExportIsHandled) {
  std::string bytes = test::ReadBytes(std::string(PLEXOR_FIXTURES) + "/settings/regedit_export.reg");
  // With a missing or tiny fixture, the loops below would pass having tested next to nothing.
  ASSERT_GT(bytes.size(), 1000u);
  auto check = [](const std::string& text, const std::string& what) {
    TRegistryStore store("damaged.reg");
    if (!store.LoadFromText(text)) {
      EXPECT_NE(store.LastError().find("damaged.reg"), std::string::npos) << what;
      // The empty section is the root key, so nothing at all may be left below it.
      EXPECT_FALSE(store.SectionExists("")) << what;
    }
    // LastError is empty after a successful load, so this tells the caller whether the text was
    // accepted.
    return store.LastError().empty();
  };
  for (size_t n = 0; n <= bytes.size(); ++n) {
    bool loaded = check(bytes.substr(0, n), "first " + std::to_string(n) + " bytes");
    // The fixture is UTF-16, where a character takes an even number of bytes, so an odd length
    // cuts one in half. Even lengths are not judged, since a cut at the end of a line can leave a
    // valid, shorter export.
    if (n % 2 == 1) {
      EXPECT_FALSE(loaded) << "odd length " << n;
    }
  }
  // The step is odd, so the positions 0, 3, 6, 9 fall in turn on the first and the second byte of
  // a 16-bit unit. Six replacement bytes are tried at each of them.
  for (size_t at = 0; at < bytes.size(); at += 3)
    for (char b : {'\0', '"', '\\', '[', '\n', '\xFF'}) {
      std::string damaged = bytes;
      damaged[at] = b;
      // The answer is ignored on purpose: a changed byte inside a value can still leave text that
      // loads.
      check(damaged, "byte " + std::to_string(at));
    }
}

// These types are legal in an export, so loading accepts them. The error comes only when such a
// value is asked for as a string.
TEST(RegistryStoreTest, OtherValueTypesAreRegistryErrorsNamingFileAndKey) {
  for (const std::string data : {"dword:0000005a", "hex:01,02", "hex(7):41,00,00,00,00,00", "hex(b):01"}) {
    TRegistryStore store("/home/u/settings.reg");
    ASSERT_TRUE(store.LoadFromText(RegText(Key("Returns") + "\"MaxLineLength\"=" + data + "\r\n"))) << data;
    try {
      store.ReadString("Returns", "MaxLineLength");
      // Reached only when ReadString did not throw.
      ADD_FAILURE() << data << " read as a string";
    } catch (const std::runtime_error& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("/home/u/settings.reg"), std::string::npos) << m;
      EXPECT_NE(m.find("MaxLineLength"), std::string::npos) << m;
      EXPECT_NE(m.find(kRootKey + "\\Returns"), std::string::npos) << m;
    }
  }
}

TEST(RegistryStoreTest, ExportsTheVersion5Format) {
  TRegistryStore store;
  store.WriteString("Returns", "MaxLineLength", "90");
  store.WriteString("File", "Input", "C:\\a \"b\"");
  store.WriteString("File", "Back\\slash", "x");
  // File is printed before Returns although it was written second, while the two values in File
  // keep the order in which they were written. The root key gets a heading even without values.
  // Lines end in a plain line feed, and the backslash in a value's name is doubled just like one
  // in its data.
  EXPECT_EQ(store.ExportText(),
            "Windows Registry Editor Version 5.00\n"
            "\n"
            "[" + kRootKey + "]\n"
            "\n"
            "[" + kRootKey + "\\File]\n"
            "\"Input\"=\"C:\\\\a \\\"b\\\"\"\n"
            "\"Back\\\\slash\"=\"x\"\n"
            "\n"
            "[" + kRootKey + "\\Returns]\n"
            "\"MaxLineLength\"=\"90\"\n"
            "\n");
}

TEST(RegistryStoreTest, ExportLoadsBackUnchanged) {
  // Values that a simple quoted line could spoil: quotes and backslashes need escaping, a line
  // break would end the line, and the bytes of NotUtf8 are not valid UTF-8. The long one also ends
  // in a line break.
  const std::pair<std::string, std::string> values[] = {
      {"Plain", "text"},
      {"Empty", ""},
      {"Quotes", "\"a\" \\ \\\\ \\\""},
      {"Utf8", "Gr\xC3\xB6\xC3\x9F" "e \xF0\x9F\x98\x80"},
      {"Newlines", "line 1\r\nline 2\nline 3"},
      {"NotUtf8", "caf\xE9 \xFF\xFE"},
      {"Long", std::string(300, 'x') + "\n"},
  };
  TRegistryStore store;
  // Brings in two values that are not plain strings, to see whether saving keeps their types. D
  // cannot be read as a string, so it is checked through the throw and through the exported text
  // below.
  ASSERT_TRUE(store.LoadFromText(RegText(Key("Typed") + "\"D\"=dword:0000005a\r\n\"E\"=hex(2):41,00,00,00\r\n")));
  for (const auto& [name, text] : values) store.WriteString("Sec", name, text);
  store.WriteString("Sec\\Deeper", "A", "1");

  std::string exported = store.ExportText();
  TRegistryStore back;
  ASSERT_TRUE(back.LoadFromText(exported)) << back.LastError();
  for (const auto& [name, text] : values) EXPECT_EQ(back.ReadString("Sec", name), text) << name;
  EXPECT_EQ(back.ReadString("Sec\\Deeper", "A"), "1");
  EXPECT_EQ(back.ReadString("Typed", "E"), "A");
  EXPECT_THROW(back.ReadString("Typed", "D"), std::runtime_error);
  // Exporting what was just loaded must give the same text, so saving again without a change does
  // not alter the file.
  EXPECT_EQ(back.ExportText(), exported);
  // Both values keep the form in which they came in, and the expandable string is not turned into
  // a plain one.
  EXPECT_NE(exported.find("\"D\"=dword:0000005a\n"), std::string::npos);
  EXPECT_NE(exported.find("\"E\"=hex(2):41,00,00,00\n"), std::string::npos);
}

TEST(RegistryStoreTest, EraseSectionTakesSubkeysButNotNeighbours) {
  TRegistryStore store;
  // Each value holds the name of its own section, so the checks below also notice a value that has
  // ended up under another key. In byte order "Spaces Y" lies between "Spaces" and "Spaces\Sub",
  // because a blank is 0x20 and a backslash 0x5C. A sorted list therefore does not keep a key and
  // its subkeys next to each other.
  for (const char* s : {"Spaces", "Spaces\\Sub", "Spaces\\Sub\\Deep", "SpacesX", "Spaces Y", "Returns"})
    store.WriteString(s, "A", s);
  // Spelled in lower case, as section names are matched without regard to case.
  store.EraseSection("spaces");
  for (const char* s : {"Spaces", "Spaces\\Sub", "Spaces\\Sub\\Deep"}) EXPECT_FALSE(store.SectionExists(s)) << s;
  for (const char* s : {"SpacesX", "Spaces Y", "Returns"}) EXPECT_EQ(store.ReadString(s, "A"), s) << s;
  store.EraseSection("Missing");  // nothing to delete is no error
}

TEST(RegistryStoreTest, ValuesKeepTheirOrderAndFirstSpelling) {
  TRegistryStore store;
  store.WriteString("Log", "B", "1");
  store.WriteString("Log", "a", "2");
  // Hits the value "a" written just before. Its data becomes "3", but its place behind B and its
  // lower-case name stay.
  store.WriteString("log", "A", "3");
  EXPECT_EQ(store.ValueNames("LOG"), (std::vector<std::string>{"B", "a"}));
  EXPECT_EQ(store.ReadString("Log", "a"), "3");
  store.DeleteValue("Log", "b");
  EXPECT_EQ(store.ValueNames("Log"), (std::vector<std::string>{"a"}));
}

TEST(RegistryStoreTest, LoadOfMissingFileIsEmptyAndNoError) {
  test::TempDir dir;
  TRegistryStore store(dir.File("none.reg"));
  // A settings file that does not exist yet is the normal state before the first save, so it must
  // not look like a failure.
  EXPECT_TRUE(store.Load());
  EXPECT_EQ(store.LastError(), "");
  EXPECT_FALSE(store.SectionExists("Log"));
}

TEST(RegistryStoreTest, LoadOfADirectoryFailsNamingIt) {
  test::TempDir dir;
  TRegistryStore store(dir.Path().string());
  // Something does exist at this path but cannot be read as a file, which sets this case apart
  // from a missing one.
  EXPECT_FALSE(store.Load());
  EXPECT_NE(store.LastError().find(dir.Path().string()), std::string::npos);
}

TEST(RegistryStoreTest, SaveCreatesTheFolderAndLeavesNoTemporaryFile) {
  test::TempDir dir;
  // Neither a nor b exists yet, so Save has to create both levels.
  std::string file = dir.File("a/b/settings.reg");
  TRegistryStore store(file);
  store.WriteString("Log", "LogLevel", "1");
  store.Save();
  EXPECT_EQ(test::ReadBytes(file), store.ExportText());
  // The second save replaces an existing file, where the first one created it.
  store.WriteString("Log", "LogLevel", "2");
  store.Save();
  TRegistryStore back(file);
  ASSERT_TRUE(back.Load());
  EXPECT_EQ(back.ReadString("Log", "LogLevel"), "2");
  int entries = 0;
  // The expected file counts 1 and anything else 100. A temporary file left beside it would make
  // the sum 101.
  for (const auto& e : fs::directory_iterator(dir.Path() / "a/b")) entries += e.path().filename() == "settings.reg" ? 1 : 100;
  EXPECT_EQ(entries, 1);
}

TEST(RegistryStoreTest, SaveWritesThroughALinkAndKeepsPermissions) {
  test::TempDir dir;
  std::string target = dir.File("real.reg");
  std::string link = dir.File("settings.reg");
  // The target must exist before the save, so that there are permissions to keep.
  test::WriteBytes(target, RegText(""));
  ::chmod(target.c_str(), 0640);
  fs::create_symlink(target, link);
  TRegistryStore store(link);
  store.WriteString("UI", "LastSettingsPage", "Log");
  store.Save();
  // Putting a new file in place under the link's own name would have replaced the link and left
  // the target as it was.
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(test::ReadBytes(target), store.ExportText());
  struct stat st {};
  ASSERT_EQ(::stat(target.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A file without write permission is read-only for root too, as the file converter treats
// a source file.
TEST(RegistryStoreTest, SaveLeavesAFileWithoutWritePermission) {
  // Readable by all, readable by the owner alone, and no rights at all: none of the three has a
  // write bit. Each mode gets a folder of its own.
  for (const mode_t mode : {0444, 0400, 0000}) {
    test::TempDir dir;
    std::string file = dir.File("settings.reg");
    // Not a registry export, which does no harm here because the test never loads it.
    test::WriteBytes(file, "frozen");
    ::chmod(file.c_str(), mode);
    TRegistryStore store(file);
    store.WriteString("Log", "A", "1");
    EXPECT_THROW(store.Save(), std::runtime_error) << std::oct << mode;
    ::chmod(file.c_str(), 0600);
    // The mode was set back to 0600 just above, because with mode 0000 an ordinary user could not
    // read the file for this check.
    EXPECT_EQ(test::ReadBytes(file), "frozen") << std::oct << mode;
  }
}

// A save that fails part way (here the file size limit, which root is held to as well)
// leaves the old file byte for byte and no temporary file. In a child process, so that the
// limit stays there.
TEST(RegistryStoreTest, ASaveThatFailsPartWayLeavesTheOldFile) {
  test::TempDir dir;
  const std::string file = dir.File("settings.reg");
  const std::string old = RegText(Key("Log") + "\"A\"=\"old\"\r\n");
  test::WriteBytes(file, old);
  // The file size limit holds for a whole process and could not be raised again here without
  // privileges, so the parent must not set it on itself.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // By default, passing the limit ends the process by SIGXFSZ. With that signal ignored, the
    // write fails with an error that Save can report. The 2000 values of 40 characters come to
    // more than 80,000 bytes, far above 4096, so the limit is hit in the middle of writing.
    const rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TRegistryStore store(file);
    for (int i = 0; i < 2000; ++i) store.WriteString("Log", "Value" + std::to_string(i), std::string(40, 'x'));
    // Becomes 0 only when Save throws, so a save that wrongly reports success ends the child with
    // 1. The child leaves through _exit and never returns from the test body, so it neither
    // destroys dir, which the parent still needs, nor goes on to run the remaining tests.
    int status = 1;
    try {
      store.Save();
    } catch (const std::runtime_error&) {
      status = 0;
    }
    ::_exit(status);
  }
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // Checked first because an exit status means nothing for a child that was ended by a signal.
  ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report its failure";
  EXPECT_EQ(test::ReadBytes(file), old);
  std::vector<std::string> names;
  // Lists what is in the folder now. A temporary file left over from the failed save would appear
  // as a second name.
  for (const auto& e : fs::directory_iterator(dir.Path())) names.push_back(e.path().filename().string());
  EXPECT_EQ(names, std::vector<std::string>{"settings.reg"});
}

// Save creates missing folders, and here that step is the one that fails. The error still has to
// arrive as a std::runtime_error whose text contains the path.
TEST(RegistryStoreTest, SaveFailureThrowsNamingTheFile) {
  test::TempDir dir;
  test::WriteBytes(dir.File("plain"), "x");
  std::string file = dir.File("plain/settings.reg");  // below a file: no folder can be made
  TRegistryStore store(file);
  store.WriteString("Log", "A", "1");
  try {
    store.Save();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("plain"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace plexor
