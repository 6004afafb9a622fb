#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace plexor {

// Holds the whole text of one unit and a movable window (the buffer) over it.
// Positions are 1-based; the window runs from ReadPos over BufferLength characters.
// Subclasses supply the text by overriding ReadFromSource and calling LoadSource.
class TCodeReader {
 public:
  using TPos = std::ptrdiff_t;

  TCodeReader() { Clear(); }
  virtual ~TCodeReader() = default;
  TCodeReader(const TCodeReader&) = delete;
  TCodeReader& operator=(const TCodeReader&) = delete;

  std::string Source;
  TPos SourceLength = 0;
  TPos ReadPos = -1;
  TPos BufferLength = 1;
  bool SourceRead = false;
  // A leading UTF-8 byte-order mark, kept out of Source so that no token holds it;
  // the writer puts it back. Empty when the text has none.
  std::string ByteOrderMark;

  // The tokens end at character n (0-based) of Source; the caller keeps the rest aside.
  void EndSourceAt(std::size_t n) {
    if (static_cast<TPos>(n) < SourceLength) SourceLength = static_cast<TPos>(n);
  }

  virtual void ReadFromSource();
  virtual void Clear();
  virtual const char* ClassName() const { return "TCodeReader"; }

  bool EndOfFile() const { return ReadPos > SourceLength; }
  bool BufferEndOfFile() const { return ReadPos + BufferLength - 1 >= SourceLength; }
  // Inline: the tokeniser calls these for every token.
  void SetBufferLength(TPos n) {
    if (!SourceRead) ReadFromSource();
    if (n <= 0) BadBufferLength();
    BufferLength = n;
  }
  void IncBuffer() {
    ++BufferLength;
    if (ReadPos + BufferLength - 1 > SourceLength) BufferLength = SourceLength - ReadPos + 1;
    if (BufferLength < 1) BufferLength = 1;
  }
  void Consume() { ++ReadPos; }
  void Consume(TPos n) {
    if (n <= 0) BadConsumeCount();
    ReadPos += n;
    BufferLength = BufferLength - n > 1 ? BufferLength - n : 1;
  }
  std::string GetBuffer() const { return BufferCharsLeft(BufferLength); }
  std::string ConsumeBuffer();
  // The n characters from ReadPos on (fewer at the end of the text), without a copy: valid
  // until the source is loaded again.
  std::string_view BufferView(TPos n) const {
    if (n <= 0 || ReadPos < 1 || ReadPos > SourceLength) return {};
    const TPos left = SourceLength - ReadPos + 1;
    return std::string_view(Source).substr(static_cast<std::size_t>(ReadPos - 1),
                                           static_cast<std::size_t>(n < left ? n : left));
  }
  std::string BufferCharsLeft(TPos n) const { return std::string(BufferView(n)); }
  std::string BufferCharsRight(TPos n) const;
  char Current() {
    if (!SourceRead) ReadFromSource();
    return CharAt(ReadPos);
  }
  char Last() const { return CharAt(ReadPos + BufferLength - 1); }
  // The character offset places after ReadPos (0 is Current), or character 0 outside the text.
  char Peek(TPos offset) const { return CharAt(ReadPos + offset); }

 protected:
  // Takes the text as the unit's source: the byte-order mark goes aside, the window
  // starts at the first character.
  void LoadSource(std::string text);

 private:
  [[noreturn]] static void BadBufferLength();
  [[noreturn]] static void BadConsumeCount();
  char CharAt(TPos pos) const {
    return (pos >= 1 && pos <= SourceLength) ? Source[static_cast<std::size_t>(pos - 1)] : '\0';
  }
};

}  // namespace plexor
