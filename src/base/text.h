#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Text helpers every layer shares. Text is bytes: case changes touch ASCII letters only, so
// no multi-byte character is ever damaged.
namespace plexor {

inline char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }
inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c; }
std::string AsciiLowerCase(std::string_view s);
std::string AsciiUpperCase(std::string_view s);
// Equal but for ASCII letter case.
bool SameText(std::string_view a, std::string_view b);

// Blanks and control characters (every byte up to the space) off both ends.
std::string_view Trim(std::string_view s);
// Only the given bytes, off the start, the end or both.
std::string_view TrimLeft(std::string_view s, std::string_view bytes);
std::string_view TrimRight(std::string_view s, std::string_view bytes);
std::string_view Trim(std::string_view s, std::string_view bytes);

// The lines of a text; "\r\n", "\n" and "\r" each end one. A last line without a break is
// a line too.
enum class TLineBreaks { Drop, Keep };
std::vector<std::string_view> SplitLines(std::string_view text, TLineBreaks breaks);

// Length of the valid UTF-8 sequence at s[i] (shortest form, no surrogates, at most
// U+10FFFF), or 0 when the bytes there are not one; *cp gets its code point.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t i, char32_t* cp = nullptr);
bool IsValidUtf8(std::string_view s);
// The length a lead byte announces, without looking further: 1 for ASCII and for a byte
// that cannot start a sequence.
std::size_t Utf8LeadLength(unsigned char lead);
void AppendUtf8(std::string& out, char32_t cp);

// The name of the folder a path names, or of the folder holding the file it names.
std::string GetLastDir(const std::string& path);

}  // namespace plexor
