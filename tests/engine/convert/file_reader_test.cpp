// Text that is not Pascal text is refused and its file left as it was; UTF-16 files are
// formatted as their UTF-8 text and written back in UTF-16.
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
  // An empty why means that the bytes are accepted. Otherwise it is the exact reason, with byte
  // positions counted from 0 and including the byte order mark.
  struct Case {
    std::string bytes;
    std::string why;  // empty: Pascal text
  };
  // std::string with a length keeps the bytes after a NUL, where the literal alone would end
  // there. As an example of a pair, the bytes 3D D8 00 DE after FF FE are the units D83D and DE00,
  // which together make U+1F600. A lone half at the end of FF FE 75 00 3D D8 is reported at byte
  // 4. In the line numbers CR LF counts as one break.
  const std::vector<Case> cases = {
      {"unit a; end.", ""},
      {"\xEF\xBB\xBFunit a; end.", ""},
      {"unit a;\r\n\t\v\f end.\x1A", ""},  // blanks, line breaks, the DOS end mark
      {"unit a; { \x01\x00 } const s = 'a\x02b'; end.", ""},
      {std::string("unit a; // \x00\nend.", 17), ""},
      {std::string("\xFF\xFEu\0n\0", 6), ""},
      {std::string("\xFE\xFF\0u\0n", 6), ""},
      {std::string("\xFF\xFE=\xD8\0\xDE", 6), ""},  // a surrogate pair
      {std::string("\xFF\xFEu\0n", 5), "is not valid UTF-16 text (an odd number of bytes)"},
      {std::string("\xFF\xFEu\0\x3D\xD8", 6), "is not valid UTF-16 text (an unpaired surrogate at byte 4)"},
      {std::string("\xFE\xFF\xD8\x3D\0u", 6), "is not valid UTF-16 text (an unpaired surrogate at byte 2)"},
      {std::string("\xFF\xFE\0\xDEu\0", 6), "is not valid UTF-16 text (an unpaired surrogate at byte 2)"},
      {std::string("\xFF\xFEu\0\0\0", 6), "holds binary content (byte 0 on line 1, outside comments and strings)"},
      {std::string("unit a;\nend.\n\0\0", 15),
       "holds binary content (byte 0 on line 3, outside comments and strings)"},
      {"unit a;\r\n\r\n x\x03", "holds binary content (byte 3 on line 3, outside comments and strings)"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.why, TFileReader::NotPascalText(c.bytes)) << c.bytes;
}

// Both directions must agree exactly, byte order mark included, because a converted file is
// written back through Encode.
TEST(FileReader, Utf16DecodesAndEncodesBackToEveryByte) {
  using E = TFileReader::TEncoding;
  // The second text has characters of one, two, three and four UTF-8 bytes. The last of them needs
  // a surrogate pair in UTF-16.
  const std::string texts[] = {"\xEF\xBB\xBFunit a;\r\nend.\r\n", "\xEF\xBB\xBFx := 'Gr\xC3\xBC\xC3\x9F\xE2\x82\xAC \xF0\x9F\x98\x80';\n"};
  for (const std::string& text : texts) {
    for (E encoding : {E::Utf16LE, E::Utf16BE}) {
      std::string why;
      const std::string bytes = TFileReader::Encode(text, encoding, why);
      ASSERT_EQ(why, "");
      EXPECT_EQ(TFileReader::EncodingOf(bytes), encoding);
      EXPECT_EQ(bytes.size() % 2, 0u);
      EXPECT_EQ(TFileReader::DecodeUtf16(bytes, encoding, why), text);
      EXPECT_EQ(why, "");
    }
  }
  std::string why;
  // Encode returns an empty string and puts the reason in why. The mark takes bytes 0 to 2 and "ok
  // " bytes 3 to 5, so the bad byte is number 6.
  EXPECT_EQ(TFileReader::Encode("\xEF\xBB\xBFok \xFF", E::Utf16LE, why), "");
  EXPECT_EQ(why, "is not valid UTF-8 text at byte 6, so it cannot be written as UTF-16");
  // Without a UTF-16 mark the text is treated as plain bytes.
  EXPECT_EQ(TFileReader::EncodingOf("unit a;"), E::Bytes);
}

// The same unit in UTF-8, UTF-16LE and UTF-16BE, CRLF, formatted in place by one worker
// and by several: each file keeps its encoding and gets the UTF-8 file's result.
TEST(FileReader, Utf16FilesAreFormattedAndKeepTheirEncoding) {
  using E = TFileReader::TEncoding;
  const std::string text =
      "\xEF\xBB\xBFunit u;\r\ninterface\r\nimplementation\r\nconst s='Gr\xC3\xBC\xC3\x9F\xF0\x9F\x98\x80';\r\nend.\r\n";
  TSettings settings{""};
  test::TTestLogPlace place{settings};
  for (int jobs : {1, 3}) {
    SCOPED_TRACE("jobs " + std::to_string(jobs));
    TTempTree t;
    std::string why;
    // The UTF-8 file is the reference: the two others must end up as its result, encoded.
    t.Write("a8.pas", text);
    t.Write("le.pas", TFileReader::Encode(text, E::Utf16LE, why));
    t.Write("be.pas", TFileReader::Encode(text, E::Utf16BE, why));
    settings.File().SourceMode = fmDirectory;
    settings.File().BackupMode = cmInPlace;
    settings.File().Input = t.Root();
    // The first round changes all three files, the second none. A new converter each time keeps
    // the first round's counts out of the second.
    for (int round = 0; round < 2; ++round) {
      TFileConverter converter;
      converter.SetSettings(&settings);
      converter.Jobs = jobs;
      converter.Convert();
      EXPECT_EQ(converter.FailedCount, 0);
      EXPECT_EQ(converter.ChangedCount, round == 0 ? 3 : 0) << "formatted UTF-16 stays formatted";
    }
    const std::string formatted = TTempTree::Read(t.Path("a8.pas"));
    // If nothing had changed, the comparisons below would hold for untouched files as well.
    ASSERT_NE(formatted, text);
    // The first line feed must directly follow a carriage return. With no CR LF at all, find gives
    // npos, adding 1 wraps to 0, and the check fails.
    EXPECT_EQ(formatted.find('\n'), formatted.find("\r\n") + 1) << "CRLF stays";
    EXPECT_EQ(TTempTree::Read(t.Path("le.pas")), TFileReader::Encode(formatted, E::Utf16LE, why));
    EXPECT_EQ(TTempTree::Read(t.Path("be.pas")), TFileReader::Encode(formatted, E::Utf16BE, why));
  }
}

TEST(FileReader, ReadsEveryByteOrSaysWhyNot) {
  TTempTree t;
  // The NUL, the byte FF, which is never valid in UTF-8, and a length beyond 65536 show that
  // ReadBytes neither stops early nor judges the content.
  const std::string bytes = std::string("unit a;\0\r\n", 10) + std::string(70000, 'x') + "\xFF end.";
  EXPECT_EQ(TFileReader::ReadBytes(t.Write("whole.pas", bytes)), bytes);

  const std::string empty = t.Write("empty.pas", "");
  // This is the file inside. The cases below take its parent path to get a directory as input.
  const std::string folder = t.Write("folder/inside.pas", "x");
  const std::string pipe = (std::filesystem::path(empty).parent_path() / "pipe.pas").string();
  // Opening a pipe for reading normally blocks until a writer comes, so a reader that did not
  // check the file type first would hang the test here.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string locked = t.Write("locked.pas", "unit a; end.");
  ::chmod(locked.c_str(), 0);
  // Permission bits do not stop root from reading, so the locked case then expects no error and
  // the loop passes over it.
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
      // ReadBytes must throw for each of these names. Returning normally, even with empty content,
      // is a failure.
      ADD_FAILURE() << name << ": no error";
    } catch (const EngineError& e) {
      EXPECT_EQ(std::string(e.what()), error);
    }
  }
}

TEST(FileReader, RefusedFilesAreLeftAsTheyWereInEveryMode) {
  TSettings settings{""};
  test::TTestLogPlace place{settings};
  // The second entry adds the bytes 3D D8 to a UTF-16 text. In little-endian order they are D83D,
  // the first half of a pair whose second half never comes.
  const std::pair<std::string, std::string> refused[] = {
      {"binary.pas", TTempTree::Read(std::string(PLEXOR_FIXTURES) + "/lexemes/binary.pas")},
      {"surrogate.pas", TTempTree::Read(std::string(PLEXOR_FIXTURES) + "/lexemes/utf16.pas") + "\x3D\xD8"},
  };
  for (const auto& [fixture, bytes] : refused) {
    // An empty file is refused for a different reason, so an empty fixture would not test what is
    // meant here.
    ASSERT_FALSE(bytes.empty());
    for (bool obfuscate : {false, true}) {
      for (TBackupMode mode : {cmInPlace, cmInPlaceWithBackup, cmSeperateOutput}) {
        SCOPED_TRACE(fixture + (obfuscate ? " obfuscated" : " clarified") +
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
        // One single message has to hold both the file's name and the statement that it was left.
        // Two messages with one part each do not count.
        bool named = false;
        for (const auto& s : status)
          named = named || (s.find("The file " + source) != std::string::npos &&
                            s.find("left as it is") != std::string::npos);
        EXPECT_TRUE(named);
      }
    }
  }
}

}  // namespace
}  // namespace plexor
