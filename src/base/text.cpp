/*
 * Implements byte-wise text helpers: ASCII case changes, trimming, line splitting and UTF-8
 * decoding and encoding. Trimming and splitting return views into the caller's bytes, which must
 * outlive them, while the case functions return new strings. Utf8SequenceLength holds the validity
 * rules that IsValidUtf8 applies along a whole text. GetLastDir alone looks at the file system.
 */
#include "base/text.h"

#include <filesystem>
#include <system_error>

namespace plexor {

std::string AsciiLowerCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiLower(c);
  return r;
}

std::string AsciiUpperCase(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = AsciiUpper(c);
  return r;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  return s;
}

std::string_view TrimLeft(std::string_view s, std::string_view bytes) {
  // No position found means that the text is empty or holds nothing but the given bytes, so the
  // result is empty.
  const std::size_t b = s.find_first_not_of(bytes);
  return b == std::string_view::npos ? std::string_view{} : s.substr(b);
}

std::string_view TrimRight(std::string_view s, std::string_view bytes) {
  const std::size_t e = s.find_last_not_of(bytes);
  return e == std::string_view::npos ? std::string_view{} : s.substr(0, e + 1);
}

std::string_view Trim(std::string_view s, std::string_view bytes) { return TrimRight(TrimLeft(s, bytes), bytes); }

std::vector<std::string_view> SplitLines(std::string_view text, TLineBreaks breaks) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n' && text[i] != '\r') continue;
    const std::size_t end = i;
    // Stepping over the line feed makes CR LF one break. With Drop, "a\r\n\rb" gives "a", an empty
    // line and "b".
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(text.substr(start, (breaks == TLineBreaks::Keep ? i + 1 : end) - start));
    start = i + 1;
  }
  // A text that ends in a break gets no extra empty line, and an empty text has no lines.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The index must lie inside the text. When the result is 0, *cp is left as it was.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, char32_t* cp) {
  auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) {
    if (cp) *cp = c;
    return 1;
  }
  std::size_t n;
  char32_t v, min;
  if ((c & 0xE0) == 0xC0) {
    // The minimum is the smallest code point that needs this length; it exposes overlong forms,
    // such as C0 80, which decodes to 0.
    n = 2, v = c & 0x1F, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3, v = c & 0x0F, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4, v = c & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    // Each following byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    v = (v << 6) | (b(i + k) & 0x3F);
  }
  if (v < min || v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) return 0;
  if (cp) *cp = v;
  return n;
}

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t n = Utf8SequenceLength(s, i);
    if (n == 0) return false;
    i += n;
  }
  return true;
}

// Only the range of the lead byte counts: 0xC0 gives 2, though Utf8SequenceLength accepts no
// sequence that starts with it.
std::size_t Utf8LeadLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0 && lead < 0xF0) return 3;
  if (lead >= 0xC0 && lead < 0xE0) return 2;
  return 1;
}

// The value is not checked: for valid UTF-8 the caller must pass at most U+10FFFF and no
// surrogate.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string GetLastDir(const std::string& path) {
  if (path.empty()) return {};
  std::string p = path;
  std::error_code ec;
  // An existing file is cut back to its folder first: /a/b/c.pas becomes /a/b and gives "b". A
  // path that does not exist is taken as a folder.
  if (std::filesystem::exists(p, ec) && !std::filesystem::is_directory(p, ec)) {
    auto pos = p.rfind('/');
    if (pos == std::string::npos) return {};
    p.erase(pos);
  }
  auto pos = p.rfind('/');
  if (pos == std::string::npos) return {};
  return p.substr(pos + 1);
}

}  // namespace plexor
