#include "engine/processes/spacing/would_join.h"

#include "engine/tokens/token.h"

namespace plexor {

namespace {

bool IsWordChar(unsigned char c) { return IsLetterByte(c) || IsDigitByte(c) || c == '_'; }

// What the tokeniser reads as a punctuation character: printable, no letter or digit.
bool IsPunctuationChar(unsigned char c) {
  return c > 32 && c < 127 && !IsLetterByte(c) && !IsDigitByte(c);
}

// Characters that never continue a run of punctuation characters.
bool EndsPunctuationRun(unsigned char c) {
  switch (c) {
    case '"': case '#': case '$': case '\'': case '(': case '[': case '_': case '{':
    case ')': case ']': case ';': case ',': case '.':  // as the tokeniser stops there
      return true;
    default:
      return false;
  }
}

// A token read as a run of punctuation characters ("+", "<=", "*-"), which would take
// further punctuation characters that touch it.
bool IsPunctuationRun(TTokenType type, std::string_view text) {
  if (text.empty()) return false;
  const auto first = static_cast<unsigned char>(text.front());
  if (type == ttPunctuation) return true;
  return type == ttOperator && IsPunctuationChar(first) && first != '^' && first != '@';
}

}  // namespace

bool WouldJoin(TTokenType leftType, std::string_view leftText, TTokenType rightType,
               std::string_view rightText) {
  (void)rightType;
  if (leftText.empty() || rightText.empty()) return false;
  const auto last = static_cast<unsigned char>(leftText.back());
  const auto first = static_cast<unsigned char>(rightText.front());

  if (IsWordChar(last) && IsWordChar(first)) return true;
  if (leftType == ttNumber) {
    if (IsWordChar(first) || first == '.') return true;
    if ((last == 'e' || last == 'E') && first == '-') return true;
  }
  if (leftType == ttLiteralString && (first == '\'' || first == '#')) return true;
  if (last == '(' && first == '*') return true;
  if (last == '/' && first == '/') return true;
  if (last == ':' && first == '=') return true;
  if (IsPunctuationRun(leftType, leftText) && IsPunctuationChar(first) &&
      !EndsPunctuationRun(first) && last != '=')
    return true;
  return false;
}

}  // namespace plexor
