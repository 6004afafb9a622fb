/*
 * Turns a file's bytes into the UTF-8 text the base reader loads, or into a reason for refusing
 * them. SetSourceText and ReadFromSource both go through PascalText, which looks at the byte-order
 * mark, decodes UTF-16 and then looks for binary content. Those helpers report through a reason
 * string, where empty means success, so callers test the reason and not the returned text. A
 * reason found by SetSourceText waits in refusal_ until ReadFromSource throws it. Encode reverses
 * DecodeUtf16 for writing back.
 */
#include "engine/convert/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/engine_error.h"
#include "base/text.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

std::string TFileReader::ReadBytes(const std::string& name) {
  // One open, one fstat and one read for the whole file. Non-blocking, so that a pipe of
  // that name is refused below rather than waited on; reads of a regular file never block.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // Saved first, since the stat below may overwrite errno. The stat separates a missing or
    // non-regular file from a regular one that cannot be opened.
    const int error = errno;
    struct stat st {};
    Assert(::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode), "No file " + name);
    Assert(false, "Could not open the file " + name + ": " + std::strerror(error));
  }
  // Closes the descriptor on every way out, including the assertions below when they raise.
  struct TCloser {
    int fd;
    ~TCloser() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  Assert(::fstat(fd, &st) == 0 && S_ISREG(st.st_mode), "No file " + name);
  Assert(st.st_size > 0, "The file " + name + " is empty");
  std::string text(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t done = 0;
  // A read may return fewer bytes than asked for, so it continues at done. A result of 0 means the
  // file shrank after fstat; the loop then stops and the size check below reports it.
  while (done < text.size()) {
    const ssize_t n = ::read(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  Assert(done == text.size(), "Could not read all of the file " + name);
  return text;
}

namespace {

// Control characters no Pascal text holds outside its comments and strings. Tab, the line
// breaks, vertical tab and form feed are white space; Ctrl-Z ends old DOS files.
bool IsForeignControl(unsigned char c) {
  return c < 0x20 && c != '\t' && c != '\n' && c != '\v' && c != '\f' && c != '\r' && c != 0x1A;
}

}  // namespace

namespace {

// Why 8-bit text is not Pascal text, or empty when it is.
std::string NotEightBitPascal(std::string_view bytes) {
  // A cheap scan first: text without such a byte is accepted without being split into tokens.
  bool any = false;
  for (char c : bytes) any = any || IsForeignControl(static_cast<unsigned char>(c));
  if (!any) return {};
  // Only what stands outside comments and strings counts: read the tokens.
  int line = 1;
  for (const std::string& lexeme : ReadLexemes(bytes)) {
    const auto first = static_cast<unsigned char>(lexeme.front());
    // Outside comments and strings such a byte is a lexeme of its own; inside them it is part of a
    // longer lexeme and passes.
    if (lexeme.size() == 1 && IsForeignControl(first))
      return "holds binary content (byte " + std::to_string(first) + " on line " +
             std::to_string(line) + ", outside comments and strings)";
    for (char c : lexeme) {
      // A "\r\n" pair is one line break, a lone "\r" or "\n" one each.
      if (c == '\n') ++line;
    }
    if (lexeme == "\r") ++line;
  }
  return {};
}

}  // namespace

TFileReader::TEncoding TFileReader::EncodingOf(std::string_view bytes) {
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') return TEncoding::Utf16LE;
  if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') return TEncoding::Utf16BE;
  return TEncoding::Bytes;
}

std::string TFileReader::DecodeUtf16(std::string_view bytes, TEncoding encoding, std::string& why) {
  why.clear();
  // Checked before unit reads two bytes at a time, so that i + 1 stays in range.
  if (bytes.size() % 2 != 0) {
    why = "is not valid UTF-16 text (an odd number of bytes)";
    return {};
  }
  const bool little = encoding == TEncoding::Utf16LE;
  auto unit = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return little ? (b << 8 | a) : (a << 8 | b);
  };
  std::string text;
  // Only a first guess of 1.5 bytes per unit: 1000 bytes reserve 750. A unit can need three bytes,
  // and the string then grows.
  text.reserve(bytes.size() / 2 * 3 / 2);
  for (std::size_t i = 0; i < bytes.size(); i += 2) {
    char32_t cp = unit(i);
    // A high surrogate followed by a low one makes a single code point: D83D DE00 gives 0x10000 +
    // (0x3D << 10) + 0x200 = 0x1F600. The extra step of i skips the low half, which would
    // otherwise be taken for an unpaired one.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 2 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      why = "is not valid UTF-16 text (an unpaired surrogate at byte " + std::to_string(i) + ")";
      return {};
    }
    AppendUtf8(text, cp);
  }
  return text;
}

std::string TFileReader::Encode(std::string_view text, TEncoding encoding, std::string& why) {
  why.clear();
  if (encoding == TEncoding::Bytes) return std::string(text);
  const bool little = encoding == TEncoding::Utf16LE;
  std::string bytes;
  // Enough for valid text: sequences of one to three bytes become two bytes, and four bytes stay
  // four.
  bytes.reserve(text.size() * 2);
  auto put = [&](char32_t u) {
    const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
    bytes += little ? low : high;
    bytes += little ? high : low;
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    const std::size_t n = Utf8SequenceLength(text, i, &cp);
    // Length 0 marks a malformed sequence. Returning here also keeps the loop from standing still,
    // as i advances by n.
    if (n == 0) {
      why = "is not valid UTF-8 text at byte " + std::to_string(i) + ", so it cannot be written as UTF-16";
      return {};
    }
    // Beyond 16 bits the code point is split into a surrogate pair: 0x1F600 leaves 0xF600, whose
    // upper bits give D83D and whose low ten bits give DE00.
    if (cp >= 0x10000) {
      put(0xD800 + ((cp - 0x10000) >> 10));
      put(0xDC00 + ((cp - 0x10000) & 0x3FF));
    } else {
      put(cp);
    }
    i += n;
  }
  return bytes;
}

std::string TFileReader::PascalText(std::string bytes, std::string& why) {
  const TEncoding encoding = EncodingOf(bytes);
  if (encoding != TEncoding::Bytes) {
    // The binary check runs on the decoded text, because the zero bytes of plain letters in UTF-16
    // would count as control characters.
    std::string text = DecodeUtf16(bytes, encoding, why);
    if (why.empty()) why = NotEightBitPascal(text);
    return why.empty() ? text : std::string();
  }
  why = NotEightBitPascal(bytes);
  return why.empty() ? std::move(bytes) : std::string();
}

std::string TFileReader::NotPascalText(std::string_view bytes) {
  const TEncoding encoding = EncodingOf(bytes);
  if (encoding == TEncoding::Bytes) return NotEightBitPascal(bytes);
  std::string why;
  const std::string text = DecodeUtf16(bytes, encoding, why);
  return why.empty() ? NotEightBitPascal(text) : why;
}

void TFileReader::SetSourceText(std::string bytes) {
  std::string text = PascalText(std::move(bytes), refusal_);
  if (refusal_.empty()) LoadSource(std::move(text));
}

void TFileReader::ReadFromSource() {
  if (SourceRead) return;
  // With a refusal pending the file is not read again; its bytes were already judged in
  // SetSourceText.
  if (refusal_.empty()) {
    std::string text = PascalText(ReadBytes(SourceFileName), refusal_);
    if (refusal_.empty()) {
      LoadSource(std::move(text));
      return;
    }
  }
  // Copied and cleared before the throw, so that a later call reads the file afresh instead of
  // repeating an old reason.
  const std::string why = refusal_;
  refusal_.clear();
  throw EngineError("The file " + SourceFileName + " " + why + ": left as it is");
}

void TFileReader::Clear() {
  TCodeReader::Clear();
  SourceFileName.clear();
  refusal_.clear();
}

}  // namespace plexor
