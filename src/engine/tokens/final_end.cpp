#include "engine/tokens/final_end.h"

#include <string>

#include "base/text.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"

namespace plexor {

namespace {

bool IsBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
bool IsWordByte(unsigned char c) { return IsLetterByte(c) || IsDigitByte(c) || c == '_'; }

// The places, as bytes, where "end" and a "." stand with only blanks between; stops at two.
// A cheap look before the tokens are read: most units have one, at their end.
int RawFinalEnds(std::string_view s, std::size_t& after) {
  int found = 0;
  for (std::size_t i = 0; i + 3 < s.size() && found < 2; ++i) {
    if (AsciiUpper(s[i]) != 'E' || AsciiUpper(s[i + 1]) != 'N' || AsciiUpper(s[i + 2]) != 'D') continue;
    if (i > 0 && IsWordByte(static_cast<unsigned char>(s[i - 1]))) continue;
    std::size_t j = i + 3;
    while (j < s.size() && IsBlank(static_cast<unsigned char>(s[j]))) ++j;
    if (j < s.size() && s[j] == '.') {
      ++found;
      after = j + 1;
    }
  }
  return found;
}

bool OnlyBlanksAndComments(TTokeniser& tokeniser) {
  for (;;) {
    const TokenPtr t = tokeniser.GetNextToken();
    switch (t->TokenType) {
      case ttEOF:
        return true;
      case ttReturn:
      case ttWhiteSpace:
      case ttComment:
        break;
      default:
        // A lone NUL is never written: it is no text.
        if (!(t->SourceCode.size() == 1 && t->SourceCode[0] == '\0')) return false;
    }
  }
}

}  // namespace

std::size_t TextAfterFinalEnd(std::string_view source) {
  std::size_t rawAfter = 0;
  const int raw = RawFinalEnds(source, rawAfter);
  if (raw == 0) return std::string_view::npos;
  if (raw == 1 && source.find_first_not_of(" \t\r\n\v\f", rawAfter) == std::string_view::npos)
    return std::string_view::npos;

  TStringReader reader{std::string(source)};
  TTokeniser tokeniser;
  tokeniser.Quiet = true;
  tokeniser.SetReader(&reader);
  std::size_t at = 0;
  int conditionals = 0;
  bool afterEnd = false;  // "end" and only blanks since
  bool afterAt = false;   // "@end" is an asm label
  for (;;) {
    const TokenPtr t = tokeniser.GetNextToken();
    if (t->TokenType == ttEOF) return std::string_view::npos;
    at += t->SourceCode.size();
    if (t->TokenType == ttReturn || t->TokenType == ttWhiteSpace) continue;
    if (afterEnd && t->TokenType == ttDot && conditionals == 0)
      return OnlyBlanksAndComments(tokeniser) ? std::string_view::npos : at;
    afterEnd = t->TokenType == ttReservedWord && t->Word == wEnd && !afterAt;
    afterAt = t->TokenType == ttOperator && t->Word == wAtSign;
    if (t->TokenType != ttComment) continue;
    const std::string name = DirectiveName(t->SourceCode);
    if (name == "IF" || name == "IFDEF" || name == "IFNDEF" || name == "IFOPT")
      ++conditionals;
    else if ((name == "ENDIF" || name == "IFEND") && conditionals > 0)
      --conditionals;
  }
}

}  // namespace plexor
