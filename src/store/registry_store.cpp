/*
 * Holds settings as a tree of sections with named values and converts it from and to the text of
 * Windows registry files. Load reads the bytes and passes them to LoadFromText; Parse decodes
 * them, then applies each line in order through Ensure, SetValue, DeleteValue and Erase. Save goes
 * the other way, from ExportText to a temporary file that is renamed over the old one. Sections
 * and values are looked up by folded names, while the spelling first seen is kept for output. A
 * section's index holds positions in its values, so the two must change together.
 */
#include "store/registry_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "base/text.h"

namespace plexor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kHeader5 = "Windows Registry Editor Version 5.00";
constexpr std::string_view kHeader4 = "REGEDIT4";
// The components below the user's hive, in path order; PlaceOfKey compares them with parts 1 to 3
// of a key path.
const char* const kRootComponents[] = {"Software", "Vesk", "VeskPlexor"};

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameText(s.substr(0, prefix.size()), prefix);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A value line of the file: spaces and tabs around it are no part of it.
constexpr std::string_view kBlanks = " \t";

// The digit's value, or -1 for any other character, which callers use as their validity test.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// ---- text encodings -------------------------------------------------------------------------

// Windows-1252 to UTF-8; the five unassigned bytes map to the C1 controls, as Windows does.
std::string AnsiToUtf8(std::string_view s) {
  // Indexed by the byte minus 0x80. From 0xA0 up, Windows-1252 agrees with Latin-1, so there the
  // byte is its own code point: 0xE9 becomes U+00E9.
  static const char16_t k80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                   0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                   0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                   0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string out;
  out.reserve(s.size());
  for (unsigned char c : s) {
    if (c < 0x80)
      out += char(c);
    else if (c < 0xA0)
      AppendUtf8(out, k80[c - 0x80]);
    else
      AppendUtf8(out, c);
  }
  return out;
}

// Bytes that may be UTF-8 or ANSI, as text of a REGEDIT4 file or its hex(2) data.
std::string NarrowToUtf8(std::string_view s) { return IsValidUtf8(s) ? std::string(s) : AnsiToUtf8(s); }

// UTF-16 to UTF-8. A lone low surrogate U+DC80..U+DCFF stands for the raw byte 0x80..0xFF, so
// strings that were not valid UTF-8 survive a write and a read; other lone surrogates become
// U+FFFD.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  std::string out;
  // An odd last byte is ignored here. DecodeFile refuses such a file beforehand, but hex data of a
  // value can reach this point with one.
  size_t n = bytes.size() / 2;
  auto unit = [&](size_t k) -> char16_t {
    unsigned char a = static_cast<unsigned char>(bytes[2 * k]);
    unsigned char b = static_cast<unsigned char>(bytes[2 * k + 1]);
    return bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a);
  };
  for (size_t k = 0; k < n; ++k) {
    char16_t u = unit(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n && unit(k + 1) >= 0xDC00 && unit(k + 1) <= 0xDFFF) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The
      // extra step of k passes over the second half.
      AppendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (unit(k + 1) - 0xDC00));
      ++k;
    } else if (u >= 0xDC80 && u <= 0xDCFF) {
      // Undoes the mapping of Utf8ToUtf16Le: U+DCE9 becomes the single byte 0xE9 again.
      out += char(u - 0xDC00);
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

// UTF-8 to UTF-16LE bytes; a byte that is not part of valid UTF-8 becomes U+DC00 + byte.
std::string Utf8ToUtf16Le(std::string_view s) {
  std::string out;
  auto put = [&](char16_t u) {
    out += char(u & 0xFF);
    out += char(u >> 8);
  };
  for (size_t i = 0; i < s.size();) {
    char32_t cp = 0;
    size_t n = Utf8SequenceLength(s, i, &cp);
    if (n == 0) {
      // Byte 0xE9 standing alone becomes U+DCE9, written as E9 DC. Only one byte is consumed, so
      // decoding picks up again at the very next one.
      put(char16_t(0xDC00 + static_cast<unsigned char>(s[i])));
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      // Splits a code point above U+FFFF into a pair: U+1F600 leaves 0xF600, whose upper bits give
      // D83D and whose lower ten give DE00.
      cp -= 0x10000;
      put(char16_t(0xD800 + (cp >> 10)));
      put(char16_t(0xDC00 + (cp & 0x3FF)));
    } else {
      put(char16_t(cp));
    }
    i += n;
  }
  return out;
}

// The file's bytes as UTF-8 text.
bool DecodeFile(std::string_view b, std::string& text, std::string& error) {
  auto byte = [&](size_t i) { return static_cast<unsigned char>(b[i]); };
  bool utf16 = false, bigEndian = false;
  if (b.size() >= 2 && byte(0) == 0xFF && byte(1) == 0xFE) {
    utf16 = true;
    b.remove_prefix(2);
  } else if (b.size() >= 2 && byte(0) == 0xFE && byte(1) == 0xFF) {
    utf16 = bigEndian = true;
    b.remove_prefix(2);
  } else if (b.size() >= 2 && byte(0) != 0 && byte(1) == 0) {
    // The header begins with an ASCII character, which in this encoding is followed by a zero
    // byte; narrow text has no such byte there.
    utf16 = true;  // UTF-16LE that lost its byte-order mark
  }
  if (utf16) {
    if (b.size() % 2 != 0) {
      error = "the UTF-16 text is truncated (odd number of bytes)";
      return false;
    }
    text = Utf16ToUtf8(b, bigEndian);
    return true;
  }
  if (b.size() >= 3 && byte(0) == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) {
    // The mark settles the encoding, so the rest is taken as it stands. Without a mark, bytes that
    // are not valid UTF-8 are read as Windows-1252.
    text.assign(b.substr(3));
    return true;
  }
  text = NarrowToUtf8(b);
  return true;
}

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '\\') {
      if (i > start) parts.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// AboveRoot is an ancestor of our root. Its values do not concern us, but deleting it takes our
// whole tree along, which is why it is told apart from Outside.
enum class KeyPlace { Outside, AboveRoot, Inside };

// Where a key path of the file lies relative to our root; for Inside, the path below the root.
KeyPlace PlaceOfKey(std::string_view keyPath, std::string& relative) {
  auto parts = SplitPath(keyPath);
  if (parts.empty() || !(SameText(parts[0], "HKEY_CURRENT_USER") || SameText(parts[0], "HKCU")))
    return KeyPlace::Outside;
  // Stops at the shorter of the two paths, so an ancestor passes this check and is sorted out by
  // its number of parts below.
  for (size_t i = 1; i < parts.size() && i <= 3; ++i)
    if (!SameText(parts[i], kRootComponents[i - 1])) return KeyPlace::Outside;
  // The hive and three root components make four parts. A path with A\B after them has six and
  // gives the relative path A\B; the root itself gives an empty one.
  if (parts.size() < 4) return KeyPlace::AboveRoot;
  relative.clear();
  for (size_t i = 4; i < parts.size(); ++i) {
    if (!relative.empty()) relative += '\\';
    relative += parts[i];
  }
  return KeyPlace::Inside;
}

// Reads a quoted text starting after its opening quote; only \\ and \" are escapes.
bool ParseQuoted(std::string_view s, size_t& pos, std::string& out) {
  while (pos < s.size()) {
    char c = s[pos];
    // A backslash before any other character is an ordinary one, so C:\new is read unchanged.
    if (c == '\\' && pos + 1 < s.size() && (s[pos + 1] == '\\' || s[pos + 1] == '"')) {
      out += s[pos + 1];
      pos += 2;
    } else if (c == '"') {
      ++pos;
      return true;
    } else {
      out += c;
      ++pos;
    }
  }
  return false;
}

// The inverse of ParseQuoted: it escapes the same two characters and no others.
std::string Quote(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Items have one or two digits: "1,ff," gives the bytes 01 and FF. An empty list is valid and
// gives no bytes, but an empty item in the middle, as in "1,,2", is refused.
bool ParseHexBytes(std::string_view list, std::string& bytes) {
  bytes.clear();
  list = Trim(list, kBlanks);
  if (list.empty()) return true;
  size_t start = 0;
  for (size_t i = 0; i <= list.size(); ++i) {
    if (i < list.size() && list[i] != ',') continue;
    std::string_view item = Trim(list.substr(start, i - start), kBlanks);
    start = i + 1;
    if (item.empty()) {
      if (i == list.size()) break;  // a trailing comma
      return false;
    }
    if (item.size() > 2) return false;
    int v = 0;
    for (char c : item) {
      int d = HexDigit(c);
      if (d < 0) return false;
      v = v * 16 + d;
    }
    bytes += char(v);
  }
  return true;
}

// Text of a string held as hex bytes, cut at its terminating NUL.
std::string HexStringText(const std::string& bytes, bool version5) {
  // Files of version 5 hold such strings as UTF-16LE, those of REGEDIT4 as narrow text.
  std::string text = version5 ? Utf16ToUtf8(bytes, false) : NarrowToUtf8(bytes);
  auto nul = text.find('\0');
  if (nul != std::string::npos) text.erase(nul);
  return text;
}

// Writes bytes as comma-separated pairs and breaks lines in the form ParseValueLine joins again.
// prefixLength is what the line holds already. With a prefix of 8, each byte and its comma add 3,
// so the line breaks after 23 bytes, at column 77; the lines after it start at 2 and take 25.
void AppendHexData(std::string& out, size_t prefixLength, const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  size_t column = prefixLength;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    out += digits[b >> 4];
    out += digits[b & 15];
    column += 2;
    if (i + 1 < bytes.size()) {
      out += ',';
      ++column;
      if (column > 76) {
        out += "\\\n  ";
        column = 2;
      }
    }
  }
}

// An empty type means a plain string. For hex types other than hex(1) and hex(2), text holds the
// raw bytes; for a dword it holds eight lower-case digits.
struct ParsedValue {
  std::string name;
  std::string type;
  std::string text;
  bool isDefault = false;
  bool remove = false;
};

bool Reject(std::string& why, const char* what) {
  why = what;
  return false;
}

// Parses the value line lines[i], and the lines a hex value continues on; i ends on the last
// line used.
bool ParseValueLine(const std::vector<std::string_view>& lines, size_t& i, bool version5, ParsedValue& v,
                    std::string& why) {
  std::string_view line = Trim(lines[i], kBlanks);
  // Position 0 is the opening quote or the @; Parse calls this for no other line.
  size_t pos = 1;
  v.isDefault = line.front() == '@';
  if (!v.isDefault && !ParseQuoted(line, pos, v.name)) return Reject(why, "a value name without its closing quote");
  while (pos < line.size() && IsBlank(line[pos])) ++pos;
  if (pos >= line.size() || line[pos] != '=') return Reject(why, "a value without \"=\"");
  std::string_view data = Trim(line.substr(pos + 1), kBlanks);

  if (!data.empty() && data.front() == '"') {
    size_t p = 1;
    if (!ParseQuoted(data, p, v.text)) return Reject(why, "a string value without its closing quote");
    if (!Trim(data.substr(p), kBlanks).empty()) return Reject(why, "text after the closing quote of a string value");
  } else if (data == "-") {
    // The form "Name"=- asks for the value to be deleted.
    v.remove = true;
  } else if (StartsWithNoCase(data, "dword:")) {
    std::string_view digits = Trim(data.substr(6), kBlanks);
    if (digits.empty() || digits.size() > 8) return Reject(why, "a bad dword value");
    for (char c : digits)
      if (HexDigit(c) < 0) return Reject(why, "a bad dword value");
    v.type = "dword";
    // Padded to the eight digits that ExportText writes back as they are: 1F becomes 0000001f.
    v.text.assign(8 - digits.size(), '0');
    for (char c : digits) v.text += AsciiLower(c);
  } else if (StartsWithNoCase(data, "hex")) {
    size_t p = 3;
    std::string type = "hex";
    if (p < data.size() && data[p] == '(') {
      size_t close = data.find(')', p);
      if (close == std::string_view::npos || close == p + 1) return Reject(why, "a bad hex value type");
      unsigned long kind = 0;
      for (size_t k = p + 1; k < close; ++k) {
        int d = HexDigit(data[k]);
        // Checked before the next digit is added: at most 0xFFFFFFF times 16 plus 15 is
        // 0xFFFFFFFF, so the type stays within 32 bits.
        if (d < 0 || kind > 0xFFFFFFF) return Reject(why, "a bad hex value type");
        kind = kind * 16 + unsigned(d);
      }
      std::ostringstream t;
      // Written anew to get one spelling: hex(02) becomes hex(2), which the comparisons here and
      // in ReadString and ExportText rely on.
      t << "hex(" << std::hex << kind << ")";
      type = t.str();
      p = close + 1;
    }
    if (p >= data.size() || data[p] != ':') return Reject(why, "a bad hex value");
    std::string list(data.substr(p + 1));
    while (!list.empty() && list.back() == '\\') {
      list.pop_back();
      // Moves the caller's line index too, so Parse goes on after the last continued line and does
      // not read hex data as a line of its own.
      if (++i >= lines.size()) return Reject(why, "the file ends inside a continued hex value");
      list += Trim(lines[i], kBlanks);
    }
    std::string raw;
    if (!ParseHexBytes(list, raw)) return Reject(why, "bad hex data");
    if (type == "hex(1)") {
      v.text = HexStringText(raw, version5);  // REG_SZ written as hex: a string
    } else if (type == "hex(2)") {
      v.type = type;
      v.text = HexStringText(raw, version5);
    } else {
      v.type = type;
      v.text = raw;
    }
  } else {
    return Reject(why, "a value of unknown form");
  }
  return true;
}

std::string ErrnoText() { return std::strerror(errno); }

}  // namespace

// ---- keys and values ----------------------------------------------------------------------------

std::string TRegistryStore::NormalisePath(const std::string& section) {
  // Splitting and joining removes leading, trailing and doubled separators but keeps the case;
  // Fold takes care of that.
  std::string out;
  for (auto part : SplitPath(section)) {
    if (!out.empty()) out += '\\';
    out += part;
  }
  return out;
}

// Case-folded, with the separator below every other byte so a key sorts before its subkeys'
// neighbours.
std::string TRegistryStore::Fold(std::string_view s) {
  std::string out(s);
  // With the plain backslash, a-b would sort between a and a\b, because the hyphen is the lower
  // byte. As \x01 the separator keeps a\b directly behind a, and Erase can stop early.
  for (char& c : out) c = (c == '\\') ? '\x01' : AsciiLower(c);
  return out;
}

std::string TRegistryStore::Label() const { return fileName_.empty() ? std::string("(settings in memory)") : fileName_; }

// The result points into the section's vector of values, so it holds only until that section is
// changed.
const TRegistryStore::Value* TRegistryStore::Find(const std::string& section, const std::string& name) const {
  auto it = sections_.find(Fold(NormalisePath(section)));
  if (it == sections_.end()) return nullptr;
  auto v = it->second.index.find(Fold(name));
  return v == it->second.index.end() ? nullptr : &it->second.values[v->second];
}

TRegistryStore::Section& TRegistryStore::Ensure(const std::string& section) {
  std::string path = NormalisePath(section);
  std::string prefix;
  Section* result = nullptr;
  // Creates a section or finds the one there. An existing section keeps the spelling of its name,
  // even if p differs in case.
  auto add = [&](const std::string& p) -> Section& {
    auto [it, inserted] = sections_.try_emplace(Fold(p));
    if (inserted) it->second.name = p;
    return it->second;
  };
  // The root comes first, then each ancestor: A\B makes sure of the root, A and A\B. Thus no
  // section is without its parents when the tree is written.
  result = &add(prefix);
  for (auto part : SplitPath(path)) {
    if (!prefix.empty()) prefix += '\\';
    prefix += part;
    result = &add(prefix);
  }
  return *result;
}

void TRegistryStore::Erase(const std::string& section) {
  std::string path = NormalisePath(section);
  // An empty path means the root, so everything goes, the root's own values included.
  if (path.empty()) {
    sections_.clear();
    return;
  }
  std::string key = Fold(path);
  // The separator limits the match to real subkeys: erasing a removes a and a\b, while ab sorts
  // above this prefix and ends the loop.
  std::string below = key + '\x01';
  for (auto it = sections_.lower_bound(key); it != sections_.end();) {
    if (it->first == key || it->first.compare(0, below.size(), below) == 0)
      it = sections_.erase(it);
    else if (it->first > below)
      break;
    else
      ++it;
  }
}

void TRegistryStore::SetValue(const std::string& section, Value value) {
  Section& s = Ensure(section);
  std::string key = Fold(value.name);
  auto it = s.index.find(key);
  if (it != s.index.end()) {
    // An overwritten value keeps its place and the first spelling of its name, so a changed
    // setting does not move in the file.
    Value& old = s.values[it->second];
    old.type = std::move(value.type);
    old.text = std::move(value.text);
    return;
  }
  // The size before the push is the position the new value gets, so this line must come first.
  s.index.emplace(key, s.values.size());
  s.values.push_back(std::move(value));
}

std::optional<std::string> TRegistryStore::ReadString(const std::string& section, const std::string& name) const {
  const Value* v = Find(section, name);
  if (!v) return std::nullopt;
  // An expandable string, hex(2), is returned as text with nothing expanded. Any other type
  // throws, so a caller can tell a wrong type from a missing value, which gives nullopt.
  if (!v->type.empty() && v->type != "hex(2)") {
    std::string path = NormalisePath(section);
    throw std::runtime_error("Registry error in the settings file " + Label() + ": the value \"" + v->name +
                             "\" of the key [" + RootPath + (path.empty() ? "" : "\\") + path + "] has the type " +
                             v->type + ", not a string");
  }
  return v->text;
}

void TRegistryStore::WriteString(const std::string& section, const std::string& name, const std::string& value) {
  // The empty type makes this a plain string, even when the value had another type before.
  SetValue(section, Value{name, "", value});
}

void TRegistryStore::DeleteValue(const std::string& section, const std::string& name) {
  auto it = sections_.find(Fold(NormalisePath(section)));
  if (it == sections_.end()) return;
  Section& s = it->second;
  auto v = s.index.find(Fold(name));
  if (v == s.index.end()) return;
  s.values.erase(s.values.begin() + static_cast<std::ptrdiff_t>(v->second));
  // Every value behind the erased one has moved up by one, so the index is built again.
  s.index.clear();
  for (size_t i = 0; i < s.values.size(); ++i) s.index.emplace(Fold(s.values[i].name), i);
}

bool TRegistryStore::SectionExists(const std::string& section) const {
  return sections_.count(Fold(NormalisePath(section))) != 0;
}

std::vector<std::string> TRegistryStore::ValueNames(const std::string& section) const {
  std::vector<std::string> names;
  auto it = sections_.find(Fold(NormalisePath(section)));
  if (it != sections_.end())
    for (const auto& v : it->second.values) names.push_back(v.name);
  return names;
}

void TRegistryStore::EraseSection(const std::string& section) { Erase(section); }

// ---- reading ----------------------------------------------------------------------------------

bool TRegistryStore::Parse(std::string_view bytes, std::string& error) {
  std::string text;
  if (!DecodeFile(bytes, text, error)) return false;
  auto lines = SplitLines(text, TLineBreaks::Drop);

  size_t i = 0;
  // Reads i when called. For a bad continued value that is the line parsing had reached, not the
  // one the value began on.
  auto fail = [&](const std::string& what) {
    error = "line " + std::to_string(i + 1) + ": " + what;
    return false;
  };
  while (i < lines.size() && Trim(lines[i], kBlanks).empty()) ++i;
  if (i == lines.size()) {
    error = "the file is empty (no \"" + std::string(kHeader5) + "\" header)";
    return false;
  }
  bool version5;
  std::string_view header = Trim(lines[i], kBlanks);
  if (header == kHeader5)
    version5 = true;
  else if (header == kHeader4)
    version5 = false;
  else
    return fail("not a registry file (expected the header \"" + std::string(kHeader5) + "\" or \"" +
                std::string(kHeader4) + "\")");

  bool inKey = false;   // a key line was seen
  bool ours = false;    // the current key lies below our root
  std::string current;  // the current key's path below the root
  for (++i; i < lines.size(); ++i) {
    std::string_view line = Trim(lines[i], kBlanks);
    if (line.empty() || line.front() == ';') continue;

    if (line.front() == '[') {
      if (line.back() != ']') return fail("a key line without its closing \"]\"");
      std::string_view path = line.substr(1, line.size() - 2);
      bool deletion = !path.empty() && path.front() == '-';
      if (deletion) path.remove_prefix(1);
      std::string relative;
      KeyPlace place = PlaceOfKey(path, relative);
      inKey = true;
      // Stays false after a deletion line, so values listed under a deleted key are skipped like
      // those of foreign keys.
      ours = false;
      if (deletion) {
        // Deletions act on what earlier lines have built up; keys that follow may fill the tree
        // again.
        if (place == KeyPlace::AboveRoot) sections_.clear();
        if (place == KeyPlace::Inside) Erase(relative);
      } else if (place == KeyPlace::Inside) {
        ours = true;
        current = relative;
        // A key without values must exist too, for SectionExists and for the export.
        Ensure(current);
      }
      continue;
    }

    bool foreign = inKey && !ours;
    if (line.front() != '"' && line.front() != '@') {
      if (foreign) continue;  // whatever other keys hold is not ours to judge
      return fail("neither a key nor a value");
    }
    if (!inKey) return fail("a value before the first key");
    ParsedValue v;
    std::string why;
    if (!ParseValueLine(lines, i, version5, v, why)) {
      // A malformed value under a foreign key does not stop the load; under one of ours it does.
      if (foreign) continue;
      return fail(why);
    }
    // An unnamed default value of our keys must be well formed, but it is not stored.
    if (foreign || v.isDefault) continue;
    if (v.remove)
      DeleteValue(current, v.name);
    else
      SetValue(current, Value{v.name, v.type, v.text});
  }
  return true;
}

bool TRegistryStore::LoadFromText(std::string_view bytes) {
  lastError_.clear();
  sections_.clear();
  std::string error;
  if (!Parse(bytes, error)) {
    // Parse stores values as it goes, so a failure halfway would otherwise leave part of the file
    // in the store.
    sections_.clear();
    lastError_ = "Cannot load the settings file " + Label() + ": " + error;
    return false;
  }
  return true;
}

bool TRegistryStore::Load() {
  lastError_.clear();
  sections_.clear();
  if (fileName_.empty()) return true;
  std::error_code ec;
  auto status = fs::status(fileName_, ec);
  // A missing file is an empty store and no error. This is tested before ec, which may be set for
  // a missing file as well.
  if (status.type() == fs::file_type::not_found) return true;
  if (ec) {
    lastError_ = "Cannot read the settings file " + fileName_ + ": " + ec.message();
    return false;
  }
  if (fs::is_directory(status)) {
    lastError_ = "Cannot read the settings file " + fileName_ + ": it is a directory";
    return false;
  }
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) {
    lastError_ = "Cannot read the settings file " + fileName_ + ": " + ErrnoText();
    return false;
  }
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed read ends the iterators just as the end of the file does; without this test a cut-off
  // file would be parsed as if whole.
  if (in.bad()) {
    lastError_ = "Cannot read the settings file " + fileName_ + ": " + ErrnoText();
    return false;
  }
  return LoadFromText(bytes);
}

// ---- writing ----------------------------------------------------------------------------------

std::string TRegistryStore::ExportText() const {
  // Output has the version 5 header whatever the input had, so hex strings are written as
  // UTF-16LE.
  std::string out(kHeader5);
  out += "\n\n";
  auto writeKey = [&](const std::string& path, const Section* s) {
    out += '[';
    out += RootPath;
    if (!path.empty()) out += "\\" + path;
    out += "]\n";
    if (s) {
      for (const Value& v : s->values) {
        std::string prefix = Quote(v.name) + "=";
        out += prefix;
        if (v.type.empty()) {
          // A CR, LF or NUL has no escape in a quoted string, and invalid UTF-8 would make the
          // reader take the whole file for Windows-1252.
          bool plain = IsValidUtf8(v.text) && v.text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
          if (plain) {
            out += Quote(v.text);
          } else {  // a string that would break the line or the file's encoding
            out += "hex(1):";
            // The 7 is the length of "hex(1):". The two zero bytes are the UTF-16 terminator,
            // which HexStringText cuts off on reading.
            AppendHexData(out, prefix.size() + 7, Utf8ToUtf16Le(v.text) + std::string(2, '\0'));
          }
        } else if (v.type == "dword") {
          out += "dword:" + v.text;
        } else {
          out += v.type + ":";
          // A hex(2) value is held as text and needs encoding and its terminator again; other
          // types already hold their bytes.
          std::string bytes = v.type == "hex(2)" ? Utf8ToUtf16Le(v.text) + std::string(2, '\0') : v.text;
          AppendHexData(out, prefix.size() + v.type.size() + 1, bytes);
        }
        out += '\n';
      }
    }
    out += '\n';
  };
  // The root key is written even when no section exists, so an empty store still gives a file that
  // Parse accepts.
  auto root = sections_.find("");
  writeKey("", root == sections_.end() ? nullptr : &root->second);
  for (const auto& [key, s] : sections_)
    if (!key.empty()) writeKey(s.name, &s);
  return out;
}

void TRegistryStore::Save() {
  if (fileName_.empty()) return;
  std::error_code ec;
  fs::path target = fileName_;
  // Write through a symbolic link, so a linked settings file stays linked.
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  // A settings file the user cannot write stays as it is, as any read-only file would; so does
  // one without any write permission, even for root, who could write it but was told not to.
  struct stat current {};
  if (::stat(target.c_str(), &current) == 0) {
    if ((current.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
      throw std::runtime_error("Cannot write the settings file " + fileName_ + ": it is read-only");
    if (::access(target.c_str(), W_OK) != 0)
      throw std::runtime_error("Cannot write the settings file " + fileName_ + ": " + ErrnoText());
  }
  fs::path dir = target.parent_path();
  // A bare file name has no parent, and its folder is the current one.
  if (dir.empty()) dir = ".";
  fs::create_directories(dir, ec);
  if (ec) throw std::runtime_error("Cannot create the folder " + dir.string() + " for the settings file: " + ec.message());

  std::string text = ExportText();
  // The temporary file lies in the target's own folder because rename cannot cross file systems.
  // mkstemp replaces the six X in place, so tmp then holds the real name.
  std::string tmp = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tmp.data());
  if (fd < 0) throw std::runtime_error("Cannot write the settings file " + fileName_ + ": " + ErrnoText());
  struct stat old {};
  // mkstemp gives access to the owner alone; this restores the permissions the old file had.
  if (::stat(target.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  auto failWith = [&](const std::string& what) {
    // Taken first, since close and unlink may change errno.
    std::string reason = ErrnoText();
    ::close(fd);
    ::unlink(tmp.c_str());
    throw std::runtime_error("Cannot write the settings file " + fileName_ + ": " + what + reason);
  };
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal came before anything was written, so the same bytes are tried again. A short
      // write is no error either: the loop goes on with the rest.
      if (errno == EINTR) continue;
      failWith("");
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  // The data must be on disk before the rename, or a crash could leave the settings' name on an
  // incomplete file.
  if (::fsync(fd) != 0) failWith("");
  // Does not use failWith, which would close the descriptor a second time.
  if (::close(fd) != 0) {
    std::string reason = ErrnoText();
    ::unlink(tmp.c_str());
    throw std::runtime_error("Cannot write the settings file " + fileName_ + ": " + reason);
  }
  // The rename replaces the target in one step, so a reader finds either the old settings or the
  // new ones, and a failure leaves the old file as it was.
  if (::rename(tmp.c_str(), target.c_str()) != 0) {
    std::string reason = ErrnoText();
    ::unlink(tmp.c_str());
    throw std::runtime_error("Cannot write the settings file " + fileName_ + ": " + reason);
  }
}

}  // namespace plexor
