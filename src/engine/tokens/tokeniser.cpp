#include "engine/tokens/tokeniser.h"

#include "base/engine_error.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

using TPos = TCodeReader::TPos;

bool IsReturnChar(unsigned char c) { return c == '\r' || c == '\n'; }
bool IsWhiteSpaceChar(unsigned char c) { return c == '\t' || c == '\v' || c == '\f' || c == ' '; }
bool IsHexDigit(unsigned char c) {
  return IsDigitByte(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
bool IsWordStart(unsigned char c) { return IsLetterByte(c) || c == '_'; }
bool IsDigitOrSeparator(unsigned char c) { return IsDigitByte(c) || c == '_'; }
bool IsBinaryDigit(unsigned char c) { return c == '0' || c == '1' || c == '_'; }
bool IsOctalDigit(unsigned char c) { return (c >= '0' && c <= '7') || c == '_'; }
bool IsWordChar(unsigned char c) { return IsLetterByte(c) || IsDigitByte(c) || c == '_'; }
// As the C locale classifies bytes: the printable ASCII characters that are neither
// letters, digits nor space. Bytes of 0x80 and above are letters here.
bool IsPunctuationChar(unsigned char c) {
  return c > ' ' && c < 0x7F && !IsLetterByte(c) && !IsDigitByte(c);
}
// Characters that start a token of their own, so a punctuation run stops before them. The
// single-character tokens among them keep a type list's ">" apart: "TArray<Integer>);".
bool StopsPunctuation(unsigned char c) {
  switch (c) {
    case '"': case '#': case '$': case '\'': case '(': case '[': case '_': case '{':
    case ')': case ']': case ';': case ',': case '.':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string TTokeniser::Take(TPos n) {
  std::string text(Reader->BufferView(n));
  Reader->Consume(n);
  Reader->SetBufferLength(1);
  return text;
}

template <typename Pred>
TPos TTokeniser::RunLength(TPos from, Pred pred) const {
  TPos i = from;
  while (pred(static_cast<unsigned char>(Reader->Peek(i)))) ++i;
  return i - from;
}

TokenPtr TTokeniser::GetNextToken() {
  Assert(Reader != nullptr, "TTokeniser.GetNextToken: no reader");
  Reader->SetBufferLength(1);
  TokenPtr token = NewToken();
  TToken& t = *token;
  if (!(TryEndOfFile(t) || TryReturn(t) || TryCurlyComment(t) || TrySlashComment(t) ||
        TryBracketStarComment(t) || TryWhiteSpace(t) || TryMultiLineString(t) ||
        TryLiteralString(t) || TryWord(t) || TryEscapedWord(t) || TryNumber(t) || TryHexNumber(t) ||
        TryPrefixedNumber(t) || TrySingleChar(t) || TryAssign(t) || TryColon(t) ||
        TryHatOrAt(t) || TryPunctuation(t)))
    TakeUnknown(t);
  LogToken(t);
  FollowToken(t);
  ++TokenCount;
  return token;
}

void TTokeniser::FollowToken(const TToken& token) {
  // "(." is the compiler's "[": the dot after it names no member.
  memberDot_ = token.TokenType == ttDot && previousType_ != ttDot && previousType_ != ttOpenBracket;
  previousType_ = token.TokenType;
  if (token.TokenType == ttWhiteSpace || token.TokenType == ttReturn || token.TokenType == ttComment) return;
  afterOperatorWord_ = afterClass_ && token.TokenType == ttWord && SameText(token.SourceCode, "operator");
  afterClass_ = token.TokenType == ttReservedWord && token.Word == wClass;
}

void TTokeniser::TypeAsName(TToken& token) const {
  // One dot: a range's two dots ("Low(A)..High(A)") name no member.
  if (!memberDot_ && !afterOperatorWord_) return;
  // Only words: "X.>" or "operator +" keep their symbols.
  if (token.TokenType == ttReservedWord || (token.TokenType == ttOperator && IsWordStart(
                                                static_cast<unsigned char>(token.SourceCode[0])))) {
    token.TokenType = ttWord;
    token.Word = wUnknown;
  }
}

void TTokeniser::OnFileStart() {
  NestedComments = false;
  memberDot_ = false;
  previousType_ = ttUnknown;
  afterOperatorWord_ = afterClass_ = false;
}

void TTokeniser::OnFileEnd() {
  if (Log) Log->LogMessage(std::to_string(TokenCount) + " tokens found");
  TokenCount = 0;
}

bool TTokeniser::TryEndOfFile(TToken& token) {
  if (!Reader->EndOfFile()) return false;
  token.TokenType = ttEOF;
  token.SourceCode.clear();
  return true;
}

bool TTokeniser::TryReturn(TToken& token) {
  const unsigned char c = Reader->Current();
  if (!IsReturnChar(c)) return false;
  const unsigned char next = Reader->Peek(1);
  // A pair of different return characters is one line break; two alike are two.
  token.SourceCode = Take(IsReturnChar(next) && next != c ? 2 : 1);
  token.TokenType = ttReturn;
  return true;
}

bool TTokeniser::TryCurlyComment(TToken& token) {
  if (Reader->Current() != '{') return false;
  // Line breaks inside stay part of the comment; with no closing brace it runs to the end.
  if (NestedComments && Reader->Peek(1) != '$') {
    int depth = 1;
    while (!Reader->BufferEndOfFile()) {
      Reader->IncBuffer();
      const char c = Reader->Last();
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) break;
    }
  } else {
    while (Reader->Last() != '}' && !Reader->BufferEndOfFile()) Reader->IncBuffer();
  }
  token.SourceCode = Reader->ConsumeBuffer();
  token.TokenType = ttComment;
  token.CommentStyle = eCurly;
  CheckMode(token);
  return true;
}

void TTokeniser::CheckMode(const TToken& token) {
  const std::string& s = token.SourceCode;
  const std::size_t start = s[0] == '{' ? 1 : 2;
  if (s.size() <= start + 5 || s[start] != '$' || !SameText(std::string_view(s).substr(start + 1, 4), "mode") ||
      IsWordChar(static_cast<unsigned char>(s[start + 5])))
    return;
  std::size_t i = start + 5;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  std::size_t j = i;
  while (j < s.size() && IsWordChar(static_cast<unsigned char>(s[j]))) ++j;
  const std::string_view mode = std::string_view(s).substr(i, j - i);
  NestedComments = SameText(mode, "objfpc") || SameText(mode, "fpc");
}

bool TTokeniser::TrySlashComment(TToken& token) {
  if (Reader->Current() != '/' || Reader->Peek(1) != '/') return false;
  Reader->SetBufferLength(2);
  while (!IsReturnChar(Reader->Last()) && !Reader->BufferEndOfFile()) Reader->IncBuffer();
  // The line break ends the comment but is not part of it.
  if (IsReturnChar(Reader->Last())) Reader->SetBufferLength(Reader->BufferLength - 1);
  token.SourceCode = Reader->ConsumeBuffer();
  token.TokenType = ttComment;
  token.CommentStyle = eDoubleSlash;
  return true;
}

bool TTokeniser::TryBracketStarComment(TToken& token) {
  if (Reader->Current() != '(' || Reader->Peek(1) != '*') return false;
  Reader->SetBufferLength(2);
  // Only the window's end is tested, so "(*)" is already complete.
  int depth = 1;
  const bool nested = NestedComments && Reader->Peek(2) != '$';
  for (;;) {
    if (Reader->BufferEndOfFile()) break;
    Reader->IncBuffer();
    const char before = Reader->Peek(Reader->BufferLength - 2);
    const char c = Reader->Last();
    // "(*" opens a level only past the opening pair: "(*)" holds none.
    if (nested && before == '(' && c == '*' && Reader->BufferLength > 3) {
      ++depth;
      continue;
    }
    if (before == '*' && c == ')' && --depth == 0) break;
  }
  token.SourceCode = Reader->ConsumeBuffer();
  token.TokenType = ttComment;
  token.CommentStyle = eBracketStar;
  CheckMode(token);
  return true;
}

bool TTokeniser::TryWhiteSpace(TToken& token) {
  const TPos n = RunLength(0, IsWhiteSpaceChar);
  if (n == 0) return false;
  token.SourceCode = Take(n);
  token.TokenType = ttWhiteSpace;
  return true;
}

bool TTokeniser::TryLiteralString(TToken& token) {
  std::string text;
  bool found = false;
  for (;;) {
    const char c = Reader->Current();
    bool piece = false;
    if (c == '\'')
      piece = TryQuotedPiece(text);
    else if (c == '#')
      piece = TryHashPiece(text);
    if (!piece) break;
    found = true;
  }
  if (!found) return false;
  token.SourceCode = std::move(text);
  token.TokenType = ttLiteralString;
  return true;
}

bool TTokeniser::TryQuotedPiece(std::string& text) {
  Reader->SetBufferLength(1);
  for (;;) {
    if (Reader->BufferEndOfFile()) break;
    Reader->IncBuffer();
    const char c = Reader->Last();
    if (IsReturnChar(c)) break;
    if (c == '\'') {
      if (Reader->BufferEndOfFile()) break;
      Reader->IncBuffer();
      if (Reader->Last() != '\'') break;  // a doubled quote stays inside the string
    }
  }
  // The piece ends at its last quote; what follows is left for the next tokens,
  // so an unterminated string yields only its opening quote.
  TPos end = Reader->BufferLength - 1;
  while (end > 0 && Reader->Peek(end) != '\'') --end;
  text += Take(end + 1);
  return true;
}

bool TTokeniser::TryHashPiece(std::string& text) {
  TPos digits = 0;
  TPos length = 0;
  if (Reader->Peek(1) == '$') {
    digits = RunLength(2, IsHexDigit);
    length = 2 + digits;
  } else {
    digits = RunLength(1, IsDigitByte);
    length = 1 + digits;
  }
  // Without a digit nothing is taken: the "#" (and a "$") stay for the next tokens.
  if (digits == 0) return false;
  text += Take(length);
  return true;
}

bool TTokeniser::TryWord(TToken& token) {
  if (!IsWordStart(static_cast<unsigned char>(Reader->Current()))) return false;
  token.SourceCode = Take(1 + RunLength(1, IsWordChar));
  TypeOfWord(token.SourceCode, token.TokenType, token.Word);
  TypeAsName(token);
  return true;
}

bool TTokeniser::TryNumber(TToken& token) {
  if (!IsDigitByte(static_cast<unsigned char>(Reader->Current()))) return false;
  // "_" separates digit groups (1_000_000); a range's dots stay in ("1..10").
  TPos n = RunLength(0, [](unsigned char c) { return IsDigitOrSeparator(c) || c == '.'; });
  const char e = Reader->Peek(n);
  // After a range's dots an "E" starts the upper bound's name ("1..ENEMIES"), not an exponent.
  const bool range = n >= 2 && Reader->Peek(n - 1) == '.' && Reader->Peek(n - 2) == '.';
  if ((e == 'E' || e == 'e') && !range) {
    ++n;
    // The exponent's sign belongs to the number: "1.5E+3" is one lexeme.
    const char sign = Reader->Peek(n);
    if (sign == '-' || (sign == '+' && IsDigitByte(static_cast<unsigned char>(Reader->Peek(n + 1)))))
      ++n;
    n += RunLength(n, IsDigitOrSeparator);
  }
  token.SourceCode = Take(n);
  token.TokenType = ttNumber;
  return true;
}

bool TTokeniser::TryHexNumber(TToken& token) {
  if (Reader->Current() != '$') return false;
  token.SourceCode = Take(
      1 + RunLength(1, [](unsigned char c) { return IsHexDigit(c) || c == '.' || c == '_'; }));
  token.TokenType = ttNumber;
  return true;
}

bool TTokeniser::TryPrefixedNumber(TToken& token) {
  // "%" takes binary digits, "&" octal ones; alone either stays punctuation.
  const char c = Reader->Current();
  TPos digits = 0;
  if (c == '%')
    digits = RunLength(1, IsBinaryDigit);
  else if (c == '&')
    digits = RunLength(1, IsOctalDigit);
  if (digits == 0 || Reader->Peek(1) == '_') return false;
  token.SourceCode = Take(1 + digits);
  token.TokenType = ttNumber;
  return true;
}

bool TTokeniser::TryEscapedWord(TToken& token) {
  // "&begin" is an identifier spelt like a reserved word: one plain word, never a keyword.
  if (Reader->Current() != '&' || !IsWordStart(static_cast<unsigned char>(Reader->Peek(1))))
    return false;
  token.SourceCode = Take(2 + RunLength(2, IsWordChar));
  token.TokenType = ttWord;
  token.Word = wUnknown;
  return true;
}

bool TTokeniser::TryMultiLineString(TToken& token) {
  // An odd run of three or more quotes that ends its line opens a text block; it closes at
  // the same run of quotes first on a later line. Without that close it is read as before.
  if (Reader->Current() != '\'') return false;
  const TPos quotes = RunLength(0, [](unsigned char c) { return c == '\''; });
  if (quotes < 3 || quotes % 2 == 0) return false;
  TPos i = quotes + RunLength(quotes, IsWhiteSpaceChar);
  if (!IsReturnChar(static_cast<unsigned char>(Reader->Peek(i)))) return false;
  const TPos left = Reader->SourceLength - Reader->ReadPos + 1;
  while (i < left) {
    if (!IsReturnChar(static_cast<unsigned char>(Reader->Peek(i)))) {
      ++i;
      continue;
    }
    while (IsReturnChar(static_cast<unsigned char>(Reader->Peek(i)))) ++i;
    const TPos start = i + RunLength(i, IsWhiteSpaceChar);
    const TPos run = RunLength(start, [](unsigned char c) { return c == '\''; });
    if (run == quotes) {
      token.SourceCode = Take(start + run);
      token.TokenType = ttLiteralString;
      return true;
    }
    i = start + run;
  }
  return false;
}

bool TTokeniser::TrySingleChar(TToken& token) {
  TTokenType type;
  switch (Reader->Current()) {
    case ';': type = ttSemiColon; break;
    case ',': type = ttComma; break;
    case '(': type = ttOpenBracket; break;
    case ')': type = ttCloseBracket; break;
    case '[': type = ttOpenSquareBracket; break;
    case ']': type = ttCloseSquareBracket; break;
    case '.': type = ttDot; break;
    default: return false;
  }
  token.SourceCode = Take(1);
  token.TokenType = type;
  return true;
}

bool TTokeniser::TryAssign(TToken& token) {
  if (Reader->Current() != ':' || Reader->Peek(1) != '=') return false;
  token.SourceCode = Take(2);
  token.TokenType = ttAssign;
  return true;
}

bool TTokeniser::TryColon(TToken& token) {
  if (Reader->Current() != ':') return false;
  token.SourceCode = Take(1);
  token.TokenType = ttColon;
  return true;
}

bool TTokeniser::TryHatOrAt(TToken& token) {
  const char c = Reader->Current();
  if (c != '^' && c != '@') return false;
  token.SourceCode = Take(1);
  token.TokenType = ttOperator;
  token.Word = c == '^' ? wHat : wAtSign;
  return true;
}

bool TTokeniser::TryPunctuation(TToken& token) {
  if (!IsPunctuationChar(static_cast<unsigned char>(Reader->Current()))) return false;
  TPos n = 1;
  for (;;) {
    const unsigned char c = Reader->Peek(n);
    if (!IsPunctuationChar(c) || StopsPunctuation(c) || Reader->Peek(n - 1) == '=') break;
    // ">:" is never one symbol: a type list closes before an assignment ("TArray<Byte>:=nil").
    if (c == ':' && Reader->Peek(n - 1) == '>') break;
    // "%" and "&" that start a number or a name start a token of their own.
    const auto after = static_cast<unsigned char>(Reader->Peek(n + 1));
    if ((c == '%' && IsBinaryDigit(after) && after != '_') ||
        (c == '&' && (IsOctalDigit(after) || IsWordStart(after))))
      break;
    ++n;
  }
  token.SourceCode = Take(n);
  TTokenType type;
  TWord word;
  TypeOfWord(token.SourceCode, type, word);
  if (type == ttOperator) {
    token.TokenType = ttOperator;
    token.Word = word;
  } else {
    token.TokenType = ttPunctuation;
  }
  return true;
}

void TTokeniser::TakeUnknown(TToken& token) {
  token.SourceCode = Take(1);
  token.TokenType = ttUnknown;
}

void TTokeniser::LogToken(const TToken& token) {
  if (Quiet) return;
  Assert(Log != nullptr, "TTokeniser.LogToken: no log");
  if (token.TokenType == ttPunctuation)
    Log->LogError("Unknown punctuation token found: \"" + token.SourceCode + "\" in " +
                  OriginalFileName());
  if (Settings && Settings->Log().LogLevel == eLogTokens) {
    if (token.TokenType == ttReturn || token.TokenType == ttWhiteSpace)
      Log->LogMessage(TokenTypeToString(token.TokenType) + ", length " +
                      std::to_string(token.SourceCode.size()));
    else
      Log->LogMessage(TokenTypeToString(token.TokenType) + ": " + token.SourceCode);
  }
}

}  // namespace plexor
