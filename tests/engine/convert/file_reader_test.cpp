// Text that is not 8-bit Pascal text is refused and its file left as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <string>
#include <vector>

#include "engine/convert/file_converter.h"
#include "engine/convert/file_reader.h"
#include "base/engine_error.h"
#include "support/format.h"
#include "temp_tree.h"

namespace plexor {
namespace {

using test::TTempTree;

TEST(FileReader, TellsPascalTextFromOtherBytes) {
  struct Case {
    std::string bytes;
    std::string why;  // empty: Pascal text
  };
  const std::vector<Case> cases = {
      {"unit a; end.", ""},
      {"\xEF\xBB\xBFunit a; end.", ""},
      {"unit a;\r\n\t\v\f end.\x1A", ""},  // blanks, line breaks, the DOS end mark
      {"unit a; { \x01\x00 } const s = 'a\x02b'; end.", ""},
      {std::string("unit a; // \x00\nend.", 17), ""},
      {"\xFF\xFEu\0n\0", "is UTF-16 text"},
      {"\xFE\xFF\0u\0n", "is UTF-16 text"},
      {std::string("unit a;\nend.\n\0\0", 15),
       "holds binary content (byte 0 on line 3, outside comments and strings)"},
      {"unit a;\r\n\r\n x\x03", "holds binary content (byte 3 on line 3, outside comments and strings)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.why, TFileReader::NotPascalText(c.bytes)) << c.bytes;
}

TEST(FileReader, ReadsEveryByteOrSaysWhyNot) {
  TTempTree t;
  const std::string bytes = std::string("unit a;\0\r\n", 10) + std::string(70000, 'x') + "\xFF end.";
  EXPECT_EQ(TFileReader::ReadBytes(t.Write("whole.pas", bytes)), bytes);

  const std::string empty = t.Write("empty.pas", "");
  const std::string folder = t.Write("folder/inside.pas", "x");
  const std::string pipe = (std::filesystem::path(empty).parent_path() / "pipe.pas").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string locked = t.Write("locked.pas", "unit a; end.");
  ::chmod(locked.c_str(), 0);
  const bool root = ::geteuid() == 0;  // root reads it anyway
  const std::pair<std::string, std::string> cases[] = {
      {empty + ".missing", "No file " + empty + ".missing"},
      {std::filesystem::path(folder).parent_path().string(),
       "No file " + std::filesystem::path(folder).parent_path().string()},
      {pipe, "No file " + pipe},  // refused without waiting for a writer
      {empty, "The file " + empty + " is empty"},
      {locked, root ? "" : "Could not open the file " + locked + ": Permission denied"},
  };
  for (const auto& [name, error] : cases) {
    if (error.empty()) continue;
    try {
      TFileReader::ReadBytes(name);
      ADD_FAILURE() << name << ": no error";
    } catch (const EngineError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
}

TEST(FileReader, RefusedFilesAreLeftAsTheyWereInEveryMode) {
  TSettings settings{""};
  test::TTestLogPlace place{settings};
  for (const char* fixture : {"utf16.pas", "binary.pas"}) {
    const std::string bytes =
        TTempTree::Read(std::string(PLEXOR_FIXTURES) + "/lexemes/" + fixture);
    ASSERT_FALSE(bytes.empty());
    for (bool obfuscate : {false, true}) {
      for (TBackupMode mode : {cmInPlace, cmInPlaceWithBackup, cmSeperateOutput}) {
        SCOPED_TRACE(std::string(fixture) + (obfuscate ? " obfuscated" : " clarified") +
                     " in mode " + std::to_string(mode));
        TTempTree t;
        const std::string source = t.Write(fixture, bytes);
        settings.Obfuscate().Enabled = obfuscate;
        settings.File().SourceMode = fmSingleFile;
        settings.File().BackupMode = mode;
        settings.File().Input = source;
        std::vector<std::string> status;
        TFileConverter converter;
        converter.SetSettings(&settings);
        converter.OnStatusMessage = [&](const std::string& s) { status.push_back(s); };
        converter.Convert();
        EXPECT_EQ(converter.FailedCount, 1);
        EXPECT_EQ(TTempTree::Read(source), bytes);
        bool named = false;
        for (const auto& s : status)
          named = named || (s.find("The file " + source) != std::string::npos &&
                            s.find("not 8-bit Pascal text") != std::string::npos);
        EXPECT_TRUE(named);
      }
    }
  }
}

}  // namespace
}  // namespace plexor
