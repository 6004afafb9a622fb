/*
 * Gives each settings section typed access to its own part of the store, where values are kept as
 * text. The scalar reads fetch the text under section_ and fall back to the caller's default when
 * it is missing or does not parse; the typed writes turn their value into text and end in the
 * string overload. A list is spread over several values: a marker, a count and numbered items.
 * SetStore and SetSection must both have been called before items are read or written, which Check
 * asserts.
 */
#include "engine/settings/set_base.h"

#include <algorithm>
#include <climits>
#include <optional>

#include "base/engine_error.h"
#include "store/registry_store.h"
#include "base/text.h"

namespace plexor {

namespace {

// Integer text as the store has always read it: leading blanks, an optional sign, decimal
// digits or "$" and hexadecimal digits, nothing after; 32-bit range (hexadecimal up to
// $FFFFFFFF, taken as its two's complement).
std::optional<int> ParseInteger(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  bool hex = i < s.size() && s[i] == '$';
  if (hex) ++i;
  // Empty text, a lone sign or a lone "$" has no digits and is not a number.
  if (i >= s.size()) return std::nullopt;
  unsigned long long v = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return std::nullopt;
    v = v * (hex ? 16 : 10) + unsigned(d);
    // Tested after each digit, so v stays below 2^36 and cannot wrap, however long the text is.
    if (v > 0xFFFFFFFFull) return std::nullopt;
  }
  // Hexadecimal keeps its bit pattern, so "$FFFFFFFF" gives -1. Decimal reaches one further on the
  // negative side: "-2147483648" parses, "2147483648" does not.
  long long r;
  if (hex)
    r = static_cast<long long>(static_cast<int>(static_cast<unsigned>(v)));
  else if (v > (negative ? 2147483648ull : 2147483647ull))
    return std::nullopt;
  else
    r = static_cast<long long>(v);
  return static_cast<int>(negative ? -r : r);
}

// Item 7 of key "Words" is named "Words_007"; from 1000 on the number simply takes more digits.
std::string ItemName(const std::string& key, size_t i) {
  std::string n = std::to_string(i);
  if (n.size() < 3) n.insert(0, 3 - n.size(), '0');
  return key + "_" + n;
}

// This text matters only when writing: the list reader just checks that the marker is not empty.
constexpr const char* kListMarker = "String list";

}  // namespace

std::optional<int> TSetBase::TextToInteger(const std::string& text) { return ParseInteger(text); }

void TSetBase::Check() const {
  Assert(store_ != nullptr && !section_.empty(), "Assertion failure in KivSetBase: the settings section has no store or no name");
}

std::optional<std::string> TSetBase::ReadText(const std::string& key) {
  Check();
  return store_->ReadString(section_, key);
}

bool TSetBase::HasStoredSection() const {
  Check();
  return store_->SectionExists(section_);
}

// Does without Check, so it also works before SetStore and then gives an empty name.
std::string TSetBase::StoreFileName() const { return store_ ? store_->FileName() : std::string(); }

bool TSetBase::ReadItem(const std::string& key, bool def) {
  Check();
  auto text = store_->ReadString(section_, key);
  if (!text) return def;
  auto v = ParseInteger(*text);
  // Every number but 0 counts as true; text that is not a number gives the default.
  return v ? *v != 0 : def;
}

int TSetBase::ReadItem(const std::string& key, int def) {
  Check();
  auto text = store_->ReadString(section_, key);
  if (!text) return def;
  return ParseInteger(*text).value_or(def);
}

std::string TSetBase::ReadItem(const std::string& key, const std::string& def) {
  Check();
  return store_->ReadString(section_, key).value_or(def);
}

TCapitalisationType TSetBase::ReadItem(const std::string& key, TCapitalisationType def) {
  // Accepts the ordinals 0 to 3.
  return ReadEnum(key, def, 4);
}

bool TSetBase::ReadItem(const std::string& key, TStringList& list) {
  Check();
  std::string marker = ReadItem(key, std::string());
  // Cleared before the marker is tested, so the caller's old entries go even when no list is
  // stored.
  list.clear();
  if (marker.empty()) return false;
  int count = ReadItem(key + "_Count", 0);
  // A marker without a positive count still counts as a stored list, an empty one.
  if (count <= 0) return true;
  std::vector<std::string> names = store_->ValueNames(section_);
  std::vector<size_t> numbers;
  // In this branch the loop is bounded by the number of stored values: with 5 names and a count of
  // 3 it visits items 1, 2 and 3.
  if (static_cast<size_t>(count) <= names.size()) {
    for (int i = 1; i <= count; ++i) numbers.push_back(static_cast<size_t>(i));
  } else {
    // A count far beyond the stored values (a damaged file): visit the items that exist
    // rather than counting up to it.
    std::string prefix = key + "_";
    for (const auto& name : names) {
      // At most ten characters may follow the prefix, enough for any positive int and too few for
      // stoull to overflow.
      if (name.size() <= prefix.size() || name.size() > prefix.size() + 10 ||
          !SameText(std::string_view(name).substr(0, prefix.size()), prefix))
        continue;
      std::string digits = name.substr(prefix.size());
      if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
      unsigned long long n = std::stoull(digits);
      // Comparing with the rebuilt name drops other paddings of the same number, such as "Words_1"
      // or "Words_0001" beside "Words_001".
      if (n >= 1 && n <= static_cast<unsigned long long>(count) && SameText(ItemName(key, n), name))
        numbers.push_back(static_cast<size_t>(n));
    }
    // The names come in the store's order, which need not be the order of the items.
    std::sort(numbers.begin(), numbers.end());
  }
  for (size_t i : numbers) {
    std::string item = ReadItem(ItemName(key, i), std::string());
    // Missing and empty items are dropped, so the list can end up shorter than the count.
    if (!item.empty()) list.push_back(std::move(item));
  }
  return true;
}

void TSetBase::WriteItem(const std::string& key, bool value) { WriteItem(key, std::string(value ? "1" : "0")); }

void TSetBase::WriteItem(const std::string& key, int value) { WriteItem(key, std::to_string(value)); }

void TSetBase::WriteItem(const std::string& key, const std::string& value) {
  Check();
  store_->WriteString(section_, key, value);
}

void TSetBase::WriteItem(const std::string& key, TCapitalisationType value) { WriteEnum(key, value); }

void TSetBase::WriteItem(const std::string& key, const TStringList& list) {
  Check();
  WriteItem(key, std::string(kListMarker));
  // Items left by an earlier, longer list are not erased here; the smaller count keeps reads from
  // reaching them.
  WriteItem(key + "_Count", static_cast<int>(list.size()));
  for (size_t i = 0; i < list.size(); ++i) WriteItem(ItemName(key, i + 1), list[i]);
}

void TSetBase::Revert() {
  Check();
  // The erase has to come first, since Read takes whatever is still stored.
  store_->EraseSection(section_);
  Read();
}

}  // namespace plexor
