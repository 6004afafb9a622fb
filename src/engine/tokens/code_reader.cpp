/*
 * Keeps one unit's text in memory and moves a window over it. The text is loaded lazily: the first
 * access that finds SourceRead false calls ReadFromSource, whose override hands the text to
 * LoadSource. From then on callers size the window, copy its text and consume it, which moves
 * ReadPos forward.
 */
#include "engine/tokens/code_reader.h"

#include <algorithm>

#include "base/engine_error.h"

namespace plexor {

void TCodeReader::ReadFromSource() {
  throw EngineError(std::string(ClassName()) + " must override TCodeReader.ReadFromSource");
}

void TCodeReader::Clear() {
  Source.clear();
  ByteOrderMark.clear();
  SourceLength = 0;
  ReadPos = -1;
  BufferLength = 1;
  SourceRead = false;
}

void TCodeReader::LoadSource(std::string text) {
  static constexpr char kBom[] = "\xEF\xBB\xBF";
  ByteOrderMark.clear();
  // The mark is cut off before SourceLength is taken, so position 1 is the first character after
  // it. A text shorter than three bytes cannot match.
  if (text.compare(0, 3, kBom) == 0) {
    ByteOrderMark.assign(kBom, 3);
    text.erase(0, 3);
  }
  Source = std::move(text);
  SourceLength = static_cast<TPos>(Source.size());
  ReadPos = 1;
  BufferLength = 1;
  SourceRead = true;
}

void TCodeReader::SetBufferLength(TPos n) {
  if (!SourceRead) ReadFromSource();
  Assert(n > 0, "TCodeReader.SetBufferLength: the length must be above 0");
  BufferLength = n;
}

void TCodeReader::Consume(TPos n) {
  Assert(n > 0, "TCodeReader.Consume: the count must be above 0");
  ReadPos += n;
  // The window's right end stays where it is as long as a character is left: ReadPos 5 with length
  // 4 becomes 7 with length 2 after Consume(2).
  BufferLength = std::max<TPos>(1, BufferLength - n);
}

std::string TCodeReader::BufferCharsLeft(TPos n) const {
  if (n <= 0 || ReadPos < 1 || ReadPos > SourceLength) return {};
  const TPos count = std::min(n, SourceLength - ReadPos + 1);
  return Source.substr(static_cast<std::size_t>(ReadPos - 1), static_cast<std::size_t>(count));
}

std::string TCodeReader::GetBuffer() const { return BufferCharsLeft(BufferLength); }

std::string TCodeReader::ConsumeBuffer() {
  std::string text = GetBuffer();
  Consume(BufferLength);
  SetBufferLength(1);
  return text;
}

// With ReadPos 5 and length 4, n = 2 starts at 7 and gives characters 7 and 8. A start outside the
// text gives one NUL, not an empty string.
std::string TCodeReader::BufferCharsRight(TPos n) const {
  Assert(n <= BufferLength, "TCodeReader.BufferCharsRight: wider than the buffer");
  const TPos start = ReadPos + BufferLength - n;
  if (n <= 0) return {};
  if (start < 1 || start > SourceLength) return std::string(1, '\0');
  const TPos count = std::min(n, SourceLength - start + 1);
  return Source.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(count));
}

}  // namespace plexor
