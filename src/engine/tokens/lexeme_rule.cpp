#include "engine/tokens/lexeme_rule.h"

#include <unordered_map>
#include <utility>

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

// A lexeme's text and type: a word reads as a name after a dot ("R.End"), so joining two
// texts may change a type and leave the texts as they were.
using TLexeme = std::pair<std::string, TTokenType>;

std::vector<TLexeme> ReadTyped(std::string_view text) {
  thread_local TProbe probe;
  probe.reader.SetText(std::string(text));
  probe.tokeniser.OnFileStart();
  std::vector<TLexeme> out;
  for (;;) {
    TokenPtr token = probe.tokeniser.GetNextToken();
    if (token->TokenType == ttEOF) break;
    out.emplace_back(std::move(token->SourceCode), token->TokenType);
  }
  return out;
}

bool ReadsAs(std::string_view text, const std::vector<TLexeme>& expected) {
  return ReadTyped(text) == expected;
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
  std::vector<TLexeme> apart = ReadTyped(left);
  const std::vector<TLexeme> second = ReadTyped(right);
  apart.insert(apart.end(), second.begin(), second.end());
  return !ReadsAs(std::string(left) + std::string(right), apart);
}

bool StayTogether(std::string_view left, std::string_view right) {
  if (IsCompilerPair(left.back(), right.front())) return true;
  // "^M" is a control character; "^ M" is not. After an operand "^" is a dereference and
  // may be followed by anything, but the text alone cannot tell the two apart.
  if (left == "^" && IsControlLetter(right.front())) return true;
  const std::vector<TLexeme> first = ReadTyped(left);
  const std::vector<TLexeme> second = ReadTyped(right);
  // Touching texts that read back as other texts are better apart. Their types may differ
  // from those read alone: "R.End" touching is a member, and a gap would make it a word again.
  const std::vector<TLexeme> touching = ReadTyped(std::string(left) + std::string(right));
  if (touching.size() != first.size() + second.size()) return false;
  for (std::size_t i = 0; i < touching.size(); ++i)
    if (touching[i].first != (i < first.size() ? first[i] : second[i - first.size()]).first) return false;
  for (const char* gap : {" ", "\n"}) {
    std::vector<TLexeme> apart(touching.begin(), touching.begin() + static_cast<std::ptrdiff_t>(first.size()));
    apart.emplace_back(gap, *gap == ' ' ? ttWhiteSpace : ttReturn);
    apart.insert(apart.end(), touching.begin() + static_cast<std::ptrdiff_t>(first.size()), touching.end());
    if (!ReadsAs(std::string(left) + gap + std::string(right), apart)) return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> ReadLexemes(std::string_view text) {
  std::vector<std::string> out;
  for (auto& lexeme : ReadTyped(text)) out.push_back(std::move(lexeme.first));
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
