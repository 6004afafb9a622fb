#pragma once
#include <cstddef>
#include <string_view>

namespace plexor::lsp {

// A place in a document as the protocol counts it: 0-based lines (ended by CR LF, LF or
// CR) and characters in UTF-16 code units.
struct TTextPosition {
  int Line = 0;
  int Character = 0;
};

// The place just after the last character.
TTextPosition EndPosition(std::string_view text);
// The byte offset of a place; a character past a line's end means the line's end, a line
// past the last means the end of the text.
std::size_t ByteOffset(std::string_view text, TTextPosition position);

}  // namespace plexor::lsp
