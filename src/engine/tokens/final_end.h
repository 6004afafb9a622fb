#pragma once
#include <cstddef>
#include <string_view>

namespace plexor {

// Where the text after a unit's final "end." starts, when that text holds more than blanks,
// line breaks and comments; npos otherwise. The compiler reads nothing past that "end.", so
// what follows (old code, notes, a second "end.") is no program to format: it is kept as it
// stands. The final "end." is the first "end" followed, past blanks and line breaks only, by
// a ".", outside every "{$IF...}" block: an "end." inside one may be one build's end of the
// unit while another build goes on.
std::size_t TextAfterFinalEnd(std::string_view source);

}  // namespace plexor
