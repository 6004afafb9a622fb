#include "engine/tokens/lexeme_rule.h"

#include <string>
#include <unordered_map>

#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"

namespace plexor {

namespace {

// Pairs of characters the compiler reads as one symbol although the tokeniser gives each
// its own token.
bool IsCompilerPair(char a, char b) {
  switch (a) {
    case '.': return b == '.' || b == ')';
    case '(': return b == '.' || b == '*';
    case '*': return b == ')';
    case '@': return b == '@';
    default: return false;
  }
}

// The characters that follow "^" in a control character constant.
bool IsControlLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '@' && c <= '_');
}

bool IsBlankOrBreak(std::string_view text) {
  return text.find_first_not_of(" \t\v\f\r\n") == std::string_view::npos;
}

// Each thread keeps one reader and tokeniser for its probes.
struct TProbe {
  TStringReader reader;
  TTokeniser tokeniser;
  TProbe() {
    tokeniser.Quiet = true;
    tokeniser.SetReader(&reader);
  }
};

// The lexemes of each of two token texts. The same texts come by again and again, so each
// thread keeps them for short texts; both answers stay valid until the next call.
struct TLexemePair {
  const std::vector<std::string>& left;
  const std::vector<std::string>& right;
};
TLexemePair LexemesOf(std::string_view left, std::string_view right) {
  constexpr std::size_t kLongest = 64;
  constexpr std::size_t kMostKept = 1 << 12;
  thread_local std::unordered_map<std::string, std::vector<std::string>> kept;
  thread_local std::vector<std::string> longLeft, longRight;
  thread_local std::string key;
  // Cleared before either lookup, never between them; adding to the map keeps the
  // references it gave out.
  if (kept.size() >= kMostKept) kept.clear();
  auto one = [](std::string_view text, std::vector<std::string>& aside) -> const std::vector<std::string>& {
    if (text.size() > kLongest) return aside = ReadLexemes(text);
    key.assign(text);
    if (auto it = kept.find(key); it != kept.end()) return it->second;
    return kept.emplace(key, ReadLexemes(text)).first->second;
  };
  const std::vector<std::string>& first = one(left, longLeft);
  return {first, one(right, longRight)};
}

TProbe& Probe() {
  thread_local TProbe probe;
  return probe;
}

// True when the text reads back as the lexemes of `left`, then `gap` (none when empty),
// then those of `right`. Read and compared one token at a time: most texts differ early.
bool ReadsAs(std::string text, const std::vector<std::string>& left, std::string_view gap,
             const std::vector<std::string>& right) {
  TProbe& probe = Probe();
  probe.reader.SetText(std::move(text));
  probe.tokeniser.TokenCount = 0;
  const std::size_t gaps = gap.empty() ? 0 : 1;
  const std::size_t total = left.size() + gaps + right.size();
  for (std::size_t i = 0;; ++i) {
    const TokenPtr token = probe.tokeniser.GetNextToken();
    if (token->TokenType == ttEOF) return i == total;
    if (i == total) return false;
    const std::string_view expected =
        i < left.size() ? std::string_view(left[i]) : i < left.size() + gaps ? gap : right[i - left.size() - gaps];
    if (token->SourceCode != expected) return false;
  }
}

// The same few pairs come by millions of times a run: each thread keeps its answers for
// short texts. The key holds the question, the left text's length, then both texts.
template <typename Answer>
bool Remembered(char question, std::string_view left, std::string_view right, Answer answer) {
  constexpr std::size_t kLongest = 64;
  constexpr std::size_t kMostKept = 1 << 16;
  if (left.size() + right.size() > kLongest) return answer(left, right);
  thread_local std::unordered_map<std::string, bool> kept;
  thread_local std::string key;
  key.assign(1, question);
  key += static_cast<char>(left.size());
  key += left;
  key += right;
  if (auto it = kept.find(key); it != kept.end()) return it->second;
  const bool result = answer(left, right);
  if (kept.size() >= kMostKept) kept.clear();
  kept.emplace(key, result);
  return result;
}

bool RunTogether(std::string_view left, std::string_view right) {
  if (IsCompilerPair(left.back(), right.front())) return true;
  const TLexemePair lexemes = LexemesOf(left, right);
  return !ReadsAs(std::string(left) + std::string(right), lexemes.left, {}, lexemes.right);
}

bool StayTogether(std::string_view left, std::string_view right) {
  if (IsCompilerPair(left.back(), right.front())) return true;
  // "^M" is a control character; "^ M" is not. After an operand "^" is a dereference and
  // may be followed by anything, but the text alone cannot tell the two apart.
  if (left == "^" && IsControlLetter(right.front())) return true;
  const TLexemePair lexemes = LexemesOf(left, right);
  // Touching texts that read back as other tokens are better apart.
  if (!ReadsAs(std::string(left) + std::string(right), lexemes.left, {}, lexemes.right)) return false;
  for (const char* gap : {" ", "\n"})
    if (!ReadsAs(std::string(left) + gap + std::string(right), lexemes.left, gap, lexemes.right)) return true;
  return false;
}

}  // namespace

std::vector<std::string> ReadLexemes(std::string_view text) {
  TProbe& probe = Probe();
  probe.reader.SetText(std::string(text));
  probe.tokeniser.TokenCount = 0;  // counted per text: a count over a whole run could overflow
  std::vector<std::string> out;
  for (;;) {
    TokenPtr token = probe.tokeniser.GetNextToken();
    if (token->TokenType == ttEOF) break;
    out.push_back(std::move(token->SourceCode));
  }
  return out;
}

bool WouldRunTogether(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty() || IsBlankOrBreak(left) || IsBlankOrBreak(right))
    return false;
  return Remembered('j', left, right, RunTogether);
}

bool MustStayTogether(std::string_view left, std::string_view right) {
  if (left.empty() || right.empty() || IsBlankOrBreak(left) || IsBlankOrBreak(right))
    return false;
  return Remembered('s', left, right, StayTogether);
}

}  // namespace plexor
