/*
 * Drives the two word-list transforms, one giving listed words a fixed case and one replacing
 * words, through tables of cases. A case holds a description, the input, the expected output, the
 * expected log lines and a function that adjusts the settings. The helpers Caps and Replace build
 * such functions, and the rows go to VerifyLoggedCases. One test leaves the tables and compares
 * two whole runs, as its input is made from the built-in word list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/obfuscate/obfuscate_settings.h"
#include "engine/transform/chain_run.h"

namespace plexor::test {
namespace {

void RunCases(const std::vector<TLoggedCase>& cases) { VerifyLoggedCases(cases); }

// The words are captured by value, since the returned function runs after this call has ended. An
// empty argument leaves the settings' own list in place, so Caps() tests the default list and
// cannot set an empty one.
std::function<void(TSettings&)> Caps(std::vector<std::string> words = {}) {
  return [words](TSettings& s) {
    s.SpecificWordCaps().Enabled = true;
    if (!words.empty()) s.SpecificWordCaps().Words = words;
  };
}

// An entry has the form find;replacement. SplitWords comes after Words has been assigned, so that
// it works on the entries of this case and not on what the settings held before.
std::function<void(TSettings&)> Replace(std::vector<std::string> pairs) {
  return [pairs](TSettings& s) {
    s.Replace().Enabled = true;
    s.Replace().Words = pairs;
    s.Replace().SplitWords();
  };
}

// Here read and write are directives of a property. The text serves as input and as expected
// output at once, so recasing either word fails the case.
const std::string kClass =
    "type\r\n  TFoo = class\r\n    property Name: string read FName write FName;\r\n  end;\r\n";

TEST(SpecificWordCaps, GivesListedWordsTheCaseOfTheList) {
  RunCases({
      {"two changes are counted", "x := tobject.create;", "x := TObject.Create;",
       {"Specific word caps: 2 changes were made"}, Caps()},
      {"one change names the old and the new text", "s := inttostr(1);", "s := IntToStr(1);",
       {"Specific word caps: One change was made: inttostr - IntToStr"}, Caps()},
      {"a word already written as listed is neither changed nor counted", "x := TObject.Create;",
       "x := TObject.Create;", {}, Caps()},
      {"a word used as a directive keeps its case", kClass, kClass, {}, Caps()},
      {"the same word elsewhere is recased", "Read(x);", "Read(x);", {}, Caps()},
      {"the same word elsewhere is recased", "read(x);", "Read(x);",
       {"Specific word caps: One change was made: read - Read"}, Caps()},
      {"a built-in type naming a variable's type keeps its case",
       "var\r\n  i: integer;\r\nbegin\r\n  i := integer(c);\r\nend.",
       "var\r\n  i: integer;\r\nbegin\r\n  i := Integer(c);\r\nend.",
       {"Specific word caps: One change was made: integer - Integer"}, Caps({"Integer"})},
      {"of several entries alike the last one wins", "foo;", "Foo;",
       {"Specific word caps: One change was made: foo - Foo"}, Caps({"FOO", "Foo"})},
      {"strings and comments are left alone", "s := 'tobject'; { tobject }",
       "s := 'tobject'; { tobject }", {}, Caps()},
      {"off while obfuscating", "tobject;", "tobject;", {},
       [](TSettings& s) {
         s.SpecificWordCaps().Enabled = true;
         ObfuscateLayoutOnly(s);
       }},
  });
}

// The default list is a table the compiler builds; any other list is built at run start.
// Both give every built-in word its listed spelling, whatever case it came in.
TEST(SpecificWordCaps, TheBuiltInTableAndAListBuiltAtRunStartAgree) {
  std::string source;
  std::string expected;
  // Each word goes into the source in lower case and into the expected text as listed, so TObject
  // gives x := tobject; and x := TObject;.
  for (const std::string& word : TSetAnyWordCaps::SortedBuiltInWords()) {
    source += "x := " + AsciiLowerCase(word) + ";\r\n";
    expected += "x := " + word + ";\r\n";
  }
  TSettings builtIn("");
  ClarifyNothing(builtIn);
  Caps()(builtIn);
  TSettings listed("");
  ClarifyNothing(listed);
  TStringList words = TSetAnyWordCaps::SortedBuiltInWords();
  words.push_back("");  // no longer the default list, but no other word
  Caps(words)(listed);
  EXPECT_TRUE(SameText(expected, RunChainCapturing(source, builtIn).text));
  EXPECT_TRUE(SameText(expected, RunChainCapturing(source, listed).text));
}

// The entries are neither sorted nor of one length, and ab, abc and abcd share a beginning. The
// unlisted abcd stays as it is, so a match covers a whole word and not a prefix.
TEST(SpecificWordCaps, ListedWordsOfEveryLengthAreFound) {
  RunCases({{"words of several lengths, unsorted", "ab abc alpha zeta abcd;", "AB ABC Alpha Zeta abcd;",
             {"Specific word caps: 4 changes were made"}, Caps({"Zeta", "ABC", "Alpha", "AB"})}});
}

TEST(Replace, ReplacesWholeIdentifiers) {
  RunCases({
      {"a find entry matches whatever its case; the replacement keeps its own",
       "x := foo(Bar);", "x := NewFoo(Bar);", {"Replace: 1 changes were made"},
       Replace({"FOO;NewFoo"})},
      {"strings, comments and reserved words are never replaced",
       "begin s := 'foo'; { foo } end;", "begin s := 'foo'; { foo } end;", {},
       Replace({"foo;x", "begin;x"})},
      {"the replacement may hold several words and punctuation", "x := old;",
       "x := a.b(1);", {"Replace: 1 changes were made"}, Replace({"old;a.b(1)"})},
      {"a replacement reading as the word itself still counts", "same; same;", "same; same;",
       {"Replace: 2 changes were made"}, Replace({"same;same"})},
      {"an empty list replaces and logs nothing", "x := foo;", "x := foo;", {}, Replace({})},
      {"off unless enabled", "x := foo;", "x := foo;", {},
       [](TSettings& s) {
         s.Replace().Words = {"foo;bar"};
         s.Replace().SplitWords();
       }},
  });
}

// The first word comes before the control comment and is changed, the second comes after it and is
// not, so the switch takes effect from its place in the text onward.
TEST(WordLists, ControlCommentsSwitchThemOff) {
  RunCases({
      {"caps", "tobject;\r\n//kiv:capsspecificword=off\r\ntobject;\r\n",
       "TObject;\r\n//kiv:capsspecificword=off\r\ntobject;\r\n",
       {"Specific word caps: One change was made: tobject - TObject"}, Caps()},
      {"replace", "foo;\r\n//kiv:findreplace=off\r\nfoo;\r\n",
       "bar;\r\n//kiv:findreplace=off\r\nfoo;\r\n", {"Replace: 1 changes were made"},
       Replace({"foo;bar"})},
  });
}

}  // namespace
}  // namespace plexor::test
