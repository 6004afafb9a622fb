#include "engine/processes/obfuscate/token_join.h"

#include "engine/tokens/token.h"

namespace plexor {

namespace {

bool IsWordByte(unsigned char c) { return IsLetterByte(c) || IsDigitByte(c) || c == '_'; }

bool IsPunctuationByte(unsigned char c) {
  return c > ' ' && c < 0x7F && !IsLetterByte(c) && !IsDigitByte(c);
}

// Characters that always start a token of their own.
bool StartsOwnToken(unsigned char c) {
  switch (c) {
    case '"': case '#': case '$': case '\'': case '(': case '[': case '_': case '{':
    case ')': case ']': case ';': case ',': case '.':  // as the tokeniser stops there
      return true;
    default:
      return false;
  }
}

// Single-character tokens: they never run on into what follows.
bool IsSingleCharToken(unsigned char c) {
  switch (c) {
    case ';': case ',': case '(': case ')': case '[': case ']': case '.': case ':': case '^':
    case '@':
      return true;
    default:
      return false;
  }
}

// True for a token the tokeniser reads as a run of punctuation (an operator such as "+" or
// "<>", a stray "#" or "}"): such a run takes in the punctuation that follows it.
bool IsPunctuationRun(TTokenType type, unsigned char first) {
  if (type == ttLiteralString || type == ttComment || type == ttNumber) return false;
  if (!IsPunctuationByte(first) || IsSingleCharToken(first)) return false;
  switch (first) {
    case '\'': case '$': case '_': case '{':
      return false;
    default:
      return true;
  }
}

}  // namespace

bool TokensWouldJoin(TTokenType beforeType, std::string_view before, TTokenType afterType,
                     std::string_view after) {
  if (before.empty() || after.empty()) return false;
  if (beforeType == ttReturn || beforeType == ttWhiteSpace) return false;
  if (afterType == ttReturn || afterType == ttWhiteSpace) return false;
  const auto first = static_cast<unsigned char>(before.front());
  const auto b = static_cast<unsigned char>(before.back());
  const auto a = static_cast<unsigned char>(after.front());
  // A "//" comment runs to the end of its line: nothing may follow it on the line.
  if (beforeType == ttComment) return before.size() >= 2 && before.substr(0, 2) == "//";
  if (afterType == ttComment) {
    // Only a comment opened by "/" could be drawn into a preceding "/" or punctuation run.
    return a == '/' && (b == '/' || (IsPunctuationRun(beforeType, first) && b != '='));
  }
  if (IsWordByte(b) && IsWordByte(a)) return true;
  if (beforeType == ttNumber && (a == '.' || ((b == 'e' || b == 'E') && a == '-'))) return true;
  if (b == '$' && (IsWordByte(a) || a == '.')) return true;
  if (b == '#' && (IsDigitByte(a) || a == '$')) return true;
  if ((beforeType == ttLiteralString || b == '\'') && (a == '\'' || a == '#')) return true;
  if (b == ':' && a == '=') return true;
  if (b == '(' && a == '*') return true;
  if (b == '/' && a == '/') return true;
  // A run of punctuation goes on until a character that starts its own token, or after "=".
  if (IsPunctuationRun(beforeType, first) && b != '=' && IsPunctuationByte(a) && !StartsOwnToken(a))
    return true;
  return false;
}

}  // namespace plexor
