// The quick reader of the usual argument lists against the full parser: the same options for
// every list it reads, and everything else left to the full parser untouched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/command_line.h"
#include "cli/plain_arguments.h"
#include "support/table.h"

namespace plexor::cli {
namespace {

// One row of a table: a label and the arguments without the program name, which TArgv puts in
// front.
struct TArgsCase {
  const char* name;
  std::vector<std::string> args;
};

// argv as main gets it.
struct TArgv {
  // Owns the bytes that pointers refers to. A copied TArgv would still point into the strings of
  // the first one, so build a new one from the arguments instead.
  std::vector<std::string> strings;
  std::vector<char*> pointers;
  explicit TArgv(const std::vector<std::string>& args) : strings{"plexor"} {
    strings.insert(strings.end(), args.begin(), args.end());
    // Runs only once strings is complete: a later insertion could move the elements and leave
    // these pointers dangling.
    for (auto& s : strings) pointers.push_back(s.data());
    // The standard ends argv with a null pointer that argc leaves out: for "--stdout a.pas" argc
    // is 3 and pointers holds four entries.
    pointers.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(strings.size()); }
  char** argv() { return pointers.data(); }
};

TEST(PlainArguments, ReadsTheUsualListsAsTheFullParserDoes) {
  // Every row must be accepted by both parsers. The numeric rows include the highest accepted
  // values, 1024 jobs and 2147483647 tokens; the rows just above them are in the next test.
  const std::vector<TArgsCase> cases{
      {"nothing: standard input", {}},
      {"a file to standard output", {"--stdout", "a.pas"}},
      {"the option after the file", {"a.pas", "--stdout"}},
      {"standard input named among files", {"-", "b.pas", "c.pas"}},
      {"short flags", {"-r", "--backup", "backup", "-y", "-q", "d"}},
      {"long flags and an attached value", {"--recursive", "--backup=inplace", "--yes", "--quiet", "d"}},
      {"mode", {"--mode", "obfuscate"}},
      {"mode attached, check", {"--mode=clarify", "--check", "x.pas"}},
      {"sets in both forms, in order", {"--set", "A.B=1", "--set=C.D=x,y", "--set", "E.F= spaced "}},
      {"a word after a set is a path", {"--set", "A.B=1", "b.pas"}},
      {"settings file and dump", {"--settings", "f.reg", "--dump-settings"}},
      {"settings file attached", {"--settings=f.reg", "--diff", "-v", "x.pas"}},
      {"settings reference", {"--settings-reference"}},
      {"jobs", {"-j", "4", "d"}},
      {"jobs at its top", {"--jobs=1024", "d"}},
      {"jobs long", {"--jobs", "1", "d"}},
      {"max tokens at its top", {"--max-tokens", "2147483647", "x.pas"}},
      {"dump tokens", {"--dump-tokens", "x.pas"}},
      {"a path with an equals sign", {"a=b.pas"}},
      {"standard input after a set", {"--set", "A.B=1", "-", "--stdout"}},
      {"a path like an option's name", {"stdout", "--mode", "clarify", "jobs"}},
  };
  test::ForEachCase(cases, [](const TArgsCase& c) {
    TArgv plainArgv(c.args);
    TOptions plain;
    ASSERT_TRUE(ParsePlainArguments(plainArgv.argc(), plainArgv.argv(), plain));
    // A second argv, because the parsers take a mutable char** and whatever the first did to its
    // own must not reach the other.
    TArgv fullArgv(c.args);
    TOptions full;
    // The full parser has to return -1 for each of these lists; any other result leaves the lambda
    // before the options are compared.
    ASSERT_EQ(ParseArguments(fullArgv.argc(), fullArgv.argv(), full), -1);
    EXPECT_TRUE(plain == full);
    // Already part of the comparison above, but EXPECT_TRUE reports only that the options differ,
    // while EXPECT_EQ prints both sides.
    EXPECT_EQ(plain.Paths, full.Paths);
    EXPECT_EQ(plain.Sets, full.Sets);
  });
}

// A refusal is not a verdict on the arguments: "--help" is refused just as "--bogus" is. What
// counts is that the result is false and the options are unchanged, so that the full parser can
// start afresh.
TEST(PlainArguments, LeavesEverythingElseToTheFullParser) {
  const std::vector<TArgsCase> cases{
      {"help", {"--help"}},
      {"short help", {"-h"}},
      {"version", {"--version"}},
      {"unknown long option", {"--bogus", "x.pas"}},
      {"unknown short option", {"-x"}},
      {"short flags together", {"-ry", "d"}},
      {"short option with its value attached", {"-j4", "d"}},
      {"a flag twice", {"--stdout", "--stdout", "x.pas"}},
      {"a value twice", {"--mode", "clarify", "--mode", "clarify"}},
      {"a mode in another case", {"--mode", "Clarify"}},
      {"an unknown backup", {"--backup", "none"}},
      {"no jobs", {"-j", "0"}},
      {"too many jobs", {"-j", "1025"}},
      {"a leading zero", {"-j", "04"}},
      {"a sign", {"-j", "+4"}},
      {"hexadecimal", {"-j", "0x10"}},
      {"too many tokens", {"--max-tokens", "2147483648"}},
      {"stdout and check", {"--stdout", "--check", "x.pas"}},
      {"dump settings and the reference", {"--dump-settings", "--settings-reference"}},
      {"quiet and verbose", {"-q", "-v"}},
      {"a value missing", {"--settings"}},
      {"a value like an option", {"--settings", "-v"}},
      {"an attached value like an option", {"--settings=-v"}},
      {"an empty value", {"--settings="}},
      {"the end of options", {"--", "a.pas"}},
      {"an empty argument", {""}},
      {"a negative number", {"-5"}},
      {"a flag with a value", {"--stdout=true", "x.pas"}},
  };
  test::ForEachCase(cases, [](const TArgsCase& c) {
    TArgv argv(c.args);
    TOptions before;
    // A path set beforehand exposes a reader that clears or extends the options before it gives
    // up; with default options, clearing would go unnoticed.
    before.Paths = {"kept"};
    TOptions options = before;
    EXPECT_FALSE(ParsePlainArguments(argv.argc(), argv.argv(), options));
    // Matters most where a good argument comes before the bad one: in "--stdout --stdout x.pas"
    // the first flag is fine by itself, yet it must leave no mark once the second is refused.
    EXPECT_TRUE(options == before);
  });
}

}  // namespace
}  // namespace plexor::cli
