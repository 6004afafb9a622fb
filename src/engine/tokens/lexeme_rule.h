#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plexor {

// The one answer to "may white space go between these two tokens, or come out from between
// them", read off the tokeniser itself, so no process can keep its own idea of what the
// compiler reads as one lexeme. Ask it before putting a blank or a line break between two
// tokens and before taking one away.

// True when the two texts, written with nothing between them, read back as other tokens
// than the two apart ("a"+"b", "1"+".", "'a'"+"#13", "//c"+"x"), or form a symbol the
// compiler reads as one ("."+"." is a range).
bool WouldRunTogether(std::string_view left, std::string_view right);

// True when a blank or a line break between the two, written touching, would change what
// the compiler reads: the two dots of a range, the digraphs "(." ".)" "(*" "*)", "@@", a
// control character ("^M", "^["), or anything the tokeniser reads differently once separated.
bool MustStayTogether(std::string_view left, std::string_view right);

// The texts of the tokens the tokeniser reads from the text, end of file left out.
std::vector<std::string> ReadLexemes(std::string_view text);

}  // namespace plexor
