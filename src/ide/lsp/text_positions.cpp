#include "ide/lsp/text_positions.h"

#include "base/text.h"

namespace plexor::lsp {

namespace {

// Bytes in the UTF-8 sequence a byte starts, by its lead byte alone, and the UTF-16 units
// it makes. A byte that cannot start a sequence counts as one unit of its own.
void Sequence(unsigned char lead, std::size_t& bytes, int& units) {
  bytes = Utf8LeadLength(lead);
  units = bytes == 4 ? 2 : 1;
}

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }

}  // namespace

TTextPosition EndPosition(std::string_view text) {
  TTextPosition end;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      i += (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
      ++end.Line;
      end.Character = 0;
      continue;
    }
    std::size_t bytes;
    int units;
    Sequence(static_cast<unsigned char>(c), bytes, units);
    i += bytes;
    end.Character += units;
  }
  return end;
}

std::size_t ByteOffset(std::string_view text, TTextPosition position) {
  std::size_t i = 0;
  for (int line = 0; line < position.Line; ++line) {
    while (i < text.size() && !IsLineEnd(text[i])) ++i;
    if (i >= text.size()) return text.size();
    i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
  }
  int character = 0;
  while (i < text.size() && !IsLineEnd(text[i]) && character < position.Character) {
    std::size_t bytes;
    int units;
    Sequence(static_cast<unsigned char>(text[i]), bytes, units);
    i += bytes;
    character += units;
  }
  return i > text.size() ? text.size() : i;
}

}  // namespace plexor::lsp
