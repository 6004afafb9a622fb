// The files a user hands the command: their encodings, the diff they ask for, the folders a
// tree run walks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/convert/file_reader.h"
#include "work_folder_test.h"

namespace plexor {
namespace {

using test::kMessy;
using test::TCliResult;
using test::TTempTree;
using E = TFileReader::TEncoding;

class FilesTest : public test::TWorkFolderTest {
 public:
  static std::string Encoded(const std::string& text, E encoding) {
    std::string why;
    std::string bytes = TFileReader::Encode(text, encoding, why);
    EXPECT_EQ(why, "");
    return bytes;
  }
};

// A messy unit with a byte-order mark, CRLF line breaks and characters beyond ASCII and
// beyond the 16-bit plane.
const std::string kWide = "\xEF\xBB\xBFunit Wide;\r\ninterface\r\nconst  S='Gr\xC3\xBC\xC3\x9F\xF0\x9F\x98\x80';\r\n"
                          "implementation\r\nBEGIN\r\nEND.\r\n";

TEST_F(FilesTest, Utf16FilesAreFormattedAndWrittenBackInTheirOwnEncoding) {
  const std::string formatted = Formatted(kWide);
  ASSERT_NE(formatted, kWide);
  WriteWork("plain.pas", kWide);
  const std::string plainDiff = Run({"--diff", "plain.pas"}).out;
  for (E encoding : {E::Utf16LE, E::Utf16BE}) {
    SCOPED_TRACE(encoding == E::Utf16LE ? "LE" : "BE");
    const std::string source = Encoded(kWide, encoding);
    WriteWork("wide.pas", source);

    for (const TCliResult& out : {Run({"--stdout", "wide.pas"}), Run({}, source)}) {
      EXPECT_EQ(out.status, 0) << out.err;
      EXPECT_EQ(out.out, Encoded(formatted, encoding));
    }

    // The diff shows the text, in UTF-8 as every other line of a terminal.
    const TCliResult diff = Run({"--diff", "wide.pas"});
    EXPECT_EQ(diff.status, 1) << diff.err;
    std::string expected = plainDiff;
    for (std::size_t at; (at = expected.find("plain.pas")) != std::string::npos;) expected.replace(at, 9, "wide.pas");
    EXPECT_EQ(diff.out, expected);

    const TCliResult inPlace = Run({"-y", "--backup", "backup", "wide.pas"});
    EXPECT_EQ(inPlace.status, 0) << inPlace.err;
    EXPECT_EQ(TTempTree::Read(Work("wide.pas")), Encoded(formatted, encoding));
    EXPECT_EQ(TTempTree::Read(Work("wide.bak")), source);
    std::filesystem::remove(Work("wide.bak"));

    const TCliResult check = Run({"--check", "wide.pas"});
    EXPECT_EQ(check.status, 0) << "formatted UTF-16 stays formatted: " << check.out;
  }
}

TEST_F(FilesTest, BrokenUtf16IsRefusedByNameAndLeftAsItIs) {
  const std::string wide = Encoded(kWide, E::Utf16LE);
  struct Case {
    std::string name, bytes, why;
  };
  const Case cases[] = {
      {"odd.pas", wide + "x", "is not valid UTF-16 text (an odd number of bytes)"},
      {"lone.pas", wide + "\x3D\xD8", "is not valid UTF-16 text (an unpaired surrogate at byte " +
                                          std::to_string(wide.size()) + ")"},
      {"nul.pas", wide + std::string(2, '\0'), "holds binary content"},
  };
  for (const Case& c : cases) {
    for (const char* mode : {"--stdout", "--check", "--backup=inplace"}) {
      WriteWork(c.name, c.bytes);
      const TCliResult r = Run({"-y", mode, c.name});
      EXPECT_EQ(r.status, 3) << c.name << " " << mode;
      EXPECT_EQ(r.out, "") << c.name << " " << mode;
      EXPECT_NE(r.err.find("The file " + c.name + " " + c.why), std::string::npos) << r.err;
      EXPECT_EQ(TTempTree::Read(Work(c.name)), c.bytes) << c.name << " " << mode;
    }
  }
  // Standard input is refused alike, never given back damaged.
  const TCliResult in = Run({}, cases[0].bytes);
  EXPECT_EQ(in.status, 3);
  EXPECT_EQ(in.out, "");
  EXPECT_NE(in.err.find("standard input is not valid UTF-16 text"), std::string::npos) << in.err;
}

bool Have(const char* program) {
  return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// What --diff prints turns the files into what formatting makes of them, through patch -p0
// and git apply alike: CRLF lines, a missing last line break, a byte-order mark, subfolders,
// a blank in a name.
TEST_F(FilesTest, TheDiffAppliesWithPatchAndWithGitApply) {
  if (!Have("patch") || !Have("git")) GTEST_SKIP() << "needs patch and git";
  const std::pair<std::string, std::string> files[] = {
      {"crlf.pas", "unit crlf;\r\ninterface\r\nimplementation\r\nbegin  x:=1 ; end.\r\n"},
      {"open.pas", "unit open;\ninterface\nprocedure  Foo ;\nimplementation\nend."},
      {"bom.pas", "\xEF\xBB\xBFunit bom;\ninterface\nimplementation\nend.\n"},
      {"sub/deep.pas", kMessy},
      {"with blank.pas", kMessy},
  };
  for (const char* copy : {"patched", "applied"})
    for (const auto& [name, text] : files) tree.Write(std::string(copy) + "/" + name, text);
  for (const auto& [name, text] : files) WriteWork(name, text);
  const TCliResult diff = Run({"--diff", "-r", "."});
  ASSERT_EQ(diff.status, 1) << diff.err;
  EXPECT_EQ(diff.out.find("./"), std::string::npos) << "git apply refuses ./ in a name";
  tree.Write("changes.patch", diff.out);
  const std::string patch = tree.Path("changes.patch");
  const std::string quiet = " >/dev/null 2>&1";
  EXPECT_EQ(std::system(("cd " + tree.Path("patched") + " && patch -p0 <" + patch + quiet).c_str()), 0);
  EXPECT_EQ(std::system(("cd " + tree.Path("applied") + " && git init -q . && git apply " + patch + quiet).c_str()), 0);
  for (const char* copy : {"patched", "applied"}) {
    for (const auto& [name, text] : files) {
      WriteWork("one.pas", text);
      EXPECT_EQ(TTempTree::Read(tree.Path(std::string(copy) + "/" + name)), Run({"--stdout", "one.pas"}).out)
          << copy << " " << name;
    }
  }
}

}  // namespace
}  // namespace plexor
