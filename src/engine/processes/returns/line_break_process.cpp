#include "engine/processes/returns/line_break_process.h"

#include <string>

#include "engine/framework/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

bool IsNameByte(unsigned char c) { return IsLetterByte(c) || IsDigitByte(c) || c == '_'; }
bool IsSymbolByte(unsigned char c) { return c > ' ' && c < 0x7F && !IsNameByte(c); }
bool OneOf(unsigned char c, std::string_view set) { return set.find(static_cast<char>(c)) != set.npos; }

}  // namespace

bool TextsWouldJoin(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty()) return false;
  const unsigned char first = static_cast<unsigned char>(left.front());
  const unsigned char l = static_cast<unsigned char>(left.back());
  const unsigned char r = static_cast<unsigned char>(right.front());
  if (IsNameByte(l) && IsNameByte(r)) return true;
  if (IsDigitByte(l) && r == '.') return true;
  // A number that ends in its dot ("1.") takes in the digits and letters after it.
  if (IsDigitByte(first) && l == '.' && IsNameByte(r)) return true;
  // A stray "$" takes in hex digits and dots; a stray "#" takes in digits or "$".
  if (l == '$' && (IsNameByte(r) || r == '.')) return true;
  if (l == '#' && (IsDigitByte(r) || r == '$')) return true;
  // String pieces ('a' #13 'b') read as one literal.
  const unsigned char second = left.size() > 1 ? static_cast<unsigned char>(left[1]) : 0;
  const bool hashPiece = first == '#' && (IsDigitByte(second) || second == '$');
  if ((l == '\'' || hashPiece) && (r == '\'' || r == '#')) return true;
  // A run of symbols such as "+", "<>" or a stray "#" or "}" takes in the symbols that
  // follow it.
  if (IsSymbolByte(first) && !OneOf(first, ";,()[].:^@'${") && !hashPiece && l != '=' &&
      IsSymbolByte(r) && !OneOf(r, "\"#$'([{"))
    return true;
  // Pairs that read as one token or open a comment.
  static constexpr std::string_view pairs[] = {":=", "(*", "//", "..", "(.", ".)", "@@"};
  for (std::string_view p : pairs)
    if (p[0] == static_cast<char>(l) && p[1] == static_cast<char>(r)) return true;
  return false;
}

bool TLineBreakProcess::Clarifying() {
  if (!Settings) throw EngineError(std::string("No settings in ") + ClassName());  // text only on failure
  return !Settings->Obfuscate().Enabled;
}

TSetReturns& TLineBreakProcess::ReturnsSettings() {
  if (!Settings) throw EngineError(std::string("No settings in ") + ClassName());  // text only on failure
  return Settings->Returns();
}

TToken* TLineBreakProcess::TokenFrom(int start, const TTokenTypeSet& skip, int* at) {
  for (int i = 0;; ++i) {
    TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF || (i >= start && !skip.Contains(t->TokenType))) {
      if (at) *at = i;
      return t;
    }
  }
}

int TLineBreakProcess::RunEnd() {
  int end = 0;
  TokenFrom(0, TTokenTypeSet{ttReturn, ttWhiteSpace}, &end);
  return end;
}

void TLineBreakProcess::KeepOneReturnOfRun() {
  bool kept = false;
  for (int i = RunEnd() - 1; i >= 0; --i) {
    const TToken& t = *Buffer[static_cast<std::size_t>(i)];
    if (t.TokenType != ttReturn) continue;
    if (!kept)
      kept = true;  // the one nearest the next token stays
    else if (MayRemoveReturn(t))
      RemoveBufferToken(i);
  }
}

}  // namespace plexor
