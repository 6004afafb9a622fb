/*
 * Pins how TSetBase turns typed fields into stored text and back, using a small section of its own
 * and a real TRegistryStore. Most tests put raw text into the store and read it through ReadItem
 * or ReadEnum, or write through the helpers and look at the raw text, so each direction is checked
 * apart from the other. Lists are spread over a marker, a count and numbered items, which is where
 * most edge cases lie. The tests outside the fixture cover a section that isn't fully set up and a
 * stored value of the wrong type.
 */
#include "engine/settings/set_base.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

#include "base/engine_error.h"
#include "store/registry_store.h"

namespace plexor {
namespace {

// A section with one field of each kind, to drive the typed helpers.
class TTestSection : public TSetBase {
 public:
  // The name has to match the "Test" that the fixture's Put and the raw lookups use.
  TTestSection() { SetSection("Test"); }
  int Number = 5;
  TStringList List{"default"};
  void Read() override {
    Number = ReadItem("Number", 5);
    // ReadItem empties the list even when it returns false, so the default has to be put back
    // here.
    if (!ReadItem("List", List)) List = {"default"};
  }
  void Write() override {
    WriteItem("Number", Number);
    WriteItem("List", List);
  }
};

// Gives each test a fresh store and section. The section works on the store through a pointer, so
// store is declared first and outlives it. Put writes raw text past the typed helpers, which
// allows values that WriteItem would not produce.
class SetBaseTest : public ::testing::Test {
 protected:
  SetBaseTest() { section.SetStore(&store); }
  void Put(const std::string& name, const std::string& text) { store.WriteString("Test", name, text); }
  TRegistryStore store;
  TTestSection section;
};

// A boolean follows the integer rules and any number but 0 is true, so "$A" (10) and "-1" are
// true. Words such as "true" are no numbers and give the default, as does the trailing blank in "1
// ".
TEST_F(SetBaseTest, BooleansReadAsIntegers) {
  const struct {
    std::string text;
    std::optional<bool> expected;  // nullopt: the default
  } cases[] = {{"1", true},    {"0", false}, {"2", true},      {"-1", true},     {"  1", true},
               {"$0", false},  {"$A", true}, {"yes", {}},      {"", {}},         {"true", {}},
               {"1 ", {}},     {"1.0", {}}};
  for (const auto& c : cases) {
    Put("B", c.text);
    // Both defaults are tried, because with one alone a text that falls back could look as if it
    // had been parsed.
    for (bool def : {false, true})
      EXPECT_EQ(section.ReadItem("B", def), c.expected.value_or(def)) << '"' << c.text << "\" default " << def;
  }
  for (bool def : {false, true}) EXPECT_EQ(section.ReadItem("Missing", def), def);
}

// Blanks are accepted before the number but not after it or behind the sign. Hex takes up to 32
// bits as a signed pattern, so "$FFFFFFFF" is -1, while "$100000000" needs 33 bits and gives the
// default. Decimal text must fit int: 2147483647 is read, one more is not. The default 77 is none
// of the expected numbers, so a fallback can't be mistaken for a result.
TEST_F(SetBaseTest, IntegersReadWithBlanksSignAndDollarHex) {
  const struct {
    std::string text;
    std::optional<int> expected;
  } cases[] = {
      {"42", 42},         {"  42", 42},        {"\t9", 9},
      {"-7", -7},         {"+3", 3},           {"$FF", 255},
      {"$ff", 255},       {"-$10", -16},       {"$FFFFFFFF", -1},
      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"2147483648", {}},
      {"$100000000", {}}, {"5x", {}},          {"42 ", {}},
      {"", {}},           {"-", {}},           {"$", {}},
      {"0x10", {}},       {"1e3", {}},         {"- 1", {}},
  };
  for (const auto& c : cases) {
    Put("I", c.text);
    EXPECT_EQ(section.ReadItem("I", 77), c.expected.value_or(77)) << '"' << c.text << '"';
  }
  EXPECT_EQ(section.ReadItem("Missing", 77), 77);
}

TEST_F(SetBaseTest, WrittenScalarsUseTheStoredTextForms) {
  section.WriteItem("T", true);
  section.WriteItem("F", false);
  section.WriteItem("N", -12);
  section.WriteItem("S", std::string("text"));
  section.WriteItem("C", ctLeaveAlone);
  section.WriteEnum("E", rcCrLf);
  const std::pair<const char*, const char*> expected[] = {{"T", "1"}, {"F", "0"},  {"N", "-12"},
                                                          {"S", "text"}, {"C", "3"}, {"E", "2"}};
  for (const auto& [name, text] : expected) EXPECT_EQ(store.ReadString("Test", name), text) << name;
}

TEST_F(SetBaseTest, StringsReadEmptyWhenStoredEmpty) {
  Put("S", "");
  // The default is an explicit std::string, since a bare literal would convert to bool first and
  // pick that overload. Unlike numbers and booleans, an empty stored text is a value here, and
  // only a missing one gives the default.
  EXPECT_EQ(section.ReadItem("S", std::string("def")), "");
  EXPECT_EQ(section.ReadItem("Missing", std::string("def")), "def");
}

TEST_F(SetBaseTest, EnumerationsOutsideTheirRangeGiveTheDefault) {
  const std::pair<std::string, TCapitalisationType> cases[] = {
      {"0", ctUpper}, {"3", ctLeaveAlone}, {"4", ctMixed}, {"-1", ctMixed}, {"255", ctMixed}, {"x", ctMixed}};
  for (const auto& [text, expected] : cases) {
    Put("C", text);
    EXPECT_EQ(section.ReadItem("C", ctMixed), expected) << text;
  }
  Put("R", "3");
  // The last argument is an exclusive bound: with 3, the numbers 0 to 2 are valid and a stored "3"
  // gives the default.
  EXPECT_EQ(section.ReadEnum("R", rcLinefeed, 3), rcLinefeed);
}

// The marker under the list's own name decides the result: missing or empty means false, so the
// caller can apply its default, and any earlier content is cleared in both cases. A marker without
// a count is a valid empty list.
TEST_F(SetBaseTest, ListsFollowTheMarkerCountItemScheme) {
  TStringList list{"stale"};
  EXPECT_FALSE(section.ReadItem("L", list)) << "no marker";
  EXPECT_TRUE(list.empty());

  Put("L", "");
  list = {"stale"};
  EXPECT_FALSE(section.ReadItem("L", list)) << "empty marker";
  EXPECT_TRUE(list.empty());

  Put("L", "String list");
  EXPECT_TRUE(section.ReadItem("L", list)) << "marker without count";
  EXPECT_TRUE(list.empty());

  // Of the four counted items, 002 is missing and 004 is empty, so "a" and "c" remain. "L_1" is
  // ignored because item names are padded to three digits.
  Put("L_Count", "4");
  Put("L_001", "a");
  Put("L_003", "c");
  Put("L_004", "");
  Put("L_1", "not an item name");
  EXPECT_TRUE(section.ReadItem("L", list));
  EXPECT_EQ(list, (TStringList{"a", "c"})) << "missing and empty items are skipped";
}

// Three digits are a minimum width: item 1 is stored as L_001 and item 1000 as L_1000. Reading
// must build names the same way, or the full list would not come back.
TEST_F(SetBaseTest, ListItemNamesArePaddedToThreeDigitsAndNeverCut) {
  TStringList big;
  for (int i = 1; i <= 1000; ++i) big.push_back("item" + std::to_string(i));
  section.WriteItem("L", big);
  EXPECT_EQ(store.ReadString("Test", "L"), "String list");
  EXPECT_EQ(store.ReadString("Test", "L_Count"), "1000");
  EXPECT_EQ(store.ReadString("Test", "L_001"), "item1");
  EXPECT_EQ(store.ReadString("Test", "L_099"), "item99");
  EXPECT_EQ(store.ReadString("Test", "L_999"), "item999");
  EXPECT_EQ(store.ReadString("Test", "L_1000"), "item1000");
  TStringList back;
  EXPECT_TRUE(section.ReadItem("L", back));
  EXPECT_EQ(back, big);
}

// Writing doesn't delete the items of a longer list before it, so L_003 to L_005 remain. The new
// count of 2 is what keeps them out of the result.
TEST_F(SetBaseTest, ShorterListLeavesOldItemsButReadsItsOwnCount) {
  section.WriteItem("L", TStringList{"1", "2", "3", "4", "5"});
  section.WriteItem("L", TStringList{"a", "b"});
  for (const char* name : {"L_003", "L_004", "L_005"}) EXPECT_TRUE(store.ReadString("Test", name)) << name;
  TStringList back;
  section.ReadItem("L", back);
  EXPECT_EQ(back, (TStringList{"a", "b"}));
}

// Such a list doesn't survive a round trip unchanged: three entries are written and two return.
// The gap doesn't end the reading, since "c" is still found.
TEST_F(SetBaseTest, EmptyItemIsWrittenAndDroppedOnRead) {
  section.WriteItem("L", TStringList{"a", "", "c"});
  EXPECT_EQ(store.ReadString("Test", "L_002"), "");
  TStringList back;
  section.ReadItem("L", back);
  EXPECT_EQ(back, (TStringList{"a", "c"}));
}

// The count is only an upper limit. Stepping through two thousand million names would take far too
// long, so reading has to go by the items present, and still return them in number order although
// L_002 was put in before L_001. A negative count gives an empty list, not a failure.
TEST_F(SetBaseTest, HugeStoredCountReadsTheItemsThatExist) {
  Put("L", "String list");
  Put("L_Count", "2000000000");
  Put("L_002", "b");
  Put("L_001", "a");
  Put("L_1500000000", "far");
  TStringList back;
  EXPECT_TRUE(section.ReadItem("L", back));
  EXPECT_EQ(back, (TStringList{"a", "b", "far"}));
  Put("L_Count", "-3");
  EXPECT_TRUE(section.ReadItem("L", back));
  EXPECT_TRUE(back.empty());
}

// Revert removes the section with its nested subkey and then reads again, so the fields take the
// defaults given in Read. Repeating it with nothing stored must work too.
TEST_F(SetBaseTest, RevertDeletesTheSubkeyAndReadsDefaults) {
  section.Number = 9;
  section.List = {"x", "y"};
  section.Write();
  store.WriteString("Test\\Sub", "V", "1");
  section.Revert();
  EXPECT_EQ(section.Number, 5);
  EXPECT_EQ(section.List, (TStringList{"default"}));
  EXPECT_FALSE(store.SectionExists("Test"));
  EXPECT_FALSE(store.SectionExists("Test\\Sub"));
  EXPECT_NO_THROW(section.Revert()) << "no subkey";
  EXPECT_EQ(section.Number, 5);
}

// A section needs both a store and a name before any helper runs. The first check catches the
// error by hand because it looks at the message; the last has a store but no name, which shows
// that each condition is tested separately.
TEST(SetBaseCheckTest, OperationsWithoutStoreOrNameFailNamingTheUnit) {
  TTestSection noStore;
  try {
    noStore.ReadItem("A", 1);
    ADD_FAILURE() << "no error";
  } catch (const EngineError& e) {
    EXPECT_NE(std::string(e.what()).find("KivSetBase"), std::string::npos) << e.what();
  }
  EXPECT_THROW(noStore.WriteItem("A", 1), EngineError);
  EXPECT_THROW(noStore.Revert(), EngineError);
  TRegistryStore store;
  TTestSection noName;
  noName.SetStore(&store);
  noName.SetSection("");
  TStringList list;
  EXPECT_THROW(noName.ReadItem("A", list), EngineError);
}

// Read takes Number before List, so Number is already 8 when the dword stored under List throws.
// The error reaches the caller, and fields read before it keep their new values.
TEST(SetBaseCheckTest, WronglyTypedValuePropagatesAndKeepsEarlierFields) {
  TRegistryStore store;
  ASSERT_TRUE(store.LoadFromText("Windows Registry Editor Version 5.00\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Test]\n"
                                 "\"Number\"=\"8\"\n\"List\"=dword:00000001\n"));
  TTestSection section;
  section.SetStore(&store);
  EXPECT_THROW(section.Read(), std::runtime_error);
  EXPECT_EQ(section.Number, 8);
}

}  // namespace
}  // namespace plexor
