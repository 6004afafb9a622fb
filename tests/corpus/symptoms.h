#pragma once
// The marks a derailed block nesting leaves on a formatted unit, read from the source's and
// the result's tokens: an indented final "end.", an indented method body heading in the
// implementation section, and two tokens run together on one line where a line break was
// taken out and the indentation of the next line stayed ("begin  Result := nil;").
#include <string>
#include <string>
#include <vector>

#include "engine/tokens/token.h"

namespace plexor::symptoms {

enum TSymptom { sFinalEndIndented, sHeadingIndented, sRunTogether, SymptomCount };

inline const char* SymptomName(int s) {
  switch (s) {
    case sFinalEndIndented:
      return "end. indented";
    case sHeadingIndented:
      return "heading indented";
    default:
      return "run together";
  }
}

namespace detail {

inline bool IsSolidCode(const TToken& t) { return t.IsSolid() && t.TokenType != ttEOF; }

// The white space that starts the token's line, or false when something else stands before it.
inline bool IndentedAtLineStart(const std::vector<TokenPtr>& tokens, std::size_t i) {
  if (i == 0) return false;
  const TToken& before = *tokens[i - 1];
  if (before.TokenType != ttWhiteSpace || before.SourceCode.empty()) return false;
  return i == 1 || tokens[i - 2]->TokenType == ttReturn;
}

}  // namespace detail

// The text of the line the token stands on, for the report.
inline std::string LineOf(const std::vector<TokenPtr>& tokens, std::size_t i) {
  std::size_t from = i;
  while (from > 0 && tokens[from - 1]->TokenType != ttReturn) --from;
  std::string line;
  for (std::size_t j = from; j < tokens.size() && tokens[j]->TokenType != ttReturn && line.size() < 100; ++j)
    line += tokens[j]->SourceCode;
  return "\"" + line.substr(0, 100) + "\"";
}

// Per symptom, empty or the first line that shows it.
inline std::vector<std::string> Find(const std::vector<TokenPtr>& source, const std::vector<TokenPtr>& result) {
  using namespace detail;
  std::vector<std::string> found(SymptomCount);

  // The final "end." and the method headings of the implementation section.
  bool implementation = false;
  std::size_t lastEnd = result.size();
  for (std::size_t i = 0; i < result.size(); ++i) {
    const TToken& t = *result[i];
    if (!IsSolidCode(t)) continue;
    if (t.TokenType == ttReservedWord && t.Word == wImplementation) implementation = true;
    if (t.Word == wEnd && i + 1 < result.size() && result[i + 1]->TokenType == ttDot) lastEnd = i;
    // "procedure TFoo.Bar" (also "class procedure", generic "TFoo<T>.Bar") at the top level:
    // a method body, which can never be nested.
    if (implementation && ProcedureWords.Contains(t.Word) && t.ProcedureNestingLevel == 0 &&
        t.StructuredType == stNotInStructuredType && !t.RHSEquals && t.RoundBracketLevel == 0 &&
        !t.FormatFlags.Contains(eAllFormat)) {
      std::size_t j = i + 1;
      auto nextSolid = [&]() -> const TToken* {
        while (j < result.size() && !result[j]->IsSolid()) ++j;
        return j < result.size() ? result[j++].get() : nullptr;
      };
      const TToken* name = nextSolid();
      const TToken* dot = nextSolid();
      std::size_t start = i;
      if (i >= 2 && result[i - 2]->Word == wClass && result[i - 1]->TokenType == ttWhiteSpace) start = i - 2;
      if (name && name->TokenType == ttWord && dot && (dot->TokenType == ttDot || dot->Word == wLessThan) &&
          IndentedAtLineStart(result, start))
        if (found[sHeadingIndented].empty()) found[sHeadingIndented] = LineOf(result, i);
    }
  }
  if (lastEnd < result.size() && IndentedAtLineStart(result, lastEnd)) found[sFinalEndIndented] = LineOf(result, lastEnd);

  // Pairs of solid tokens: a line break between them in the source, none in the result, and
  // a gap of two blanks or more. The uses-clause transforms add and remove names, so where
  // the counts differ only the tokens after the last uses clause are paired, from the end.
  std::vector<bool> brokenAfter;  // per solid token of the source: a line break follows it
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (IsSolidCode(*source[i])) {
      brokenAfter.push_back(false);
    } else if (source[i]->TokenType == ttReturn && !brokenAfter.empty()) {
      brokenAfter.back() = true;
    }
  }
  std::size_t resultSolid = 0, afterLastUses = 0;
  for (const auto& t : result)
    if (IsSolidCode(*t)) {
      ++resultSolid;
      if (t->InUsesClause) afterLastUses = resultSolid;
    }
  const bool sameCount = resultSolid == brokenAfter.size();
  const long long offset = static_cast<long long>(resultSolid) - static_cast<long long>(brokenAfter.size());
  std::size_t solid = 0;
  bool sawReturn = false, sawComment = false;
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const TToken& t = *result[i];
    if (IsSolidCode(t)) {
      const long long before = static_cast<long long>(solid) - 1 - (sameCount ? 0 : offset);
      const bool paired = solid > 0 && (sameCount || solid > afterLastUses) && before >= 0 &&
                          before < static_cast<long long>(brokenAfter.size());
      if (paired && brokenAfter[static_cast<std::size_t>(before)] && !sawReturn && !sawComment && blanks >= 2 &&
          !t.FormatFlags.Contains(eAllFormat) && found[sRunTogether].empty())
        found[sRunTogether] = LineOf(result, i);
      ++solid;
      sawReturn = sawComment = false;
      blanks = 0;
    } else if (t.TokenType == ttReturn) {
      sawReturn = true;
    } else if (t.TokenType == ttComment) {
      sawComment = true;
    } else if (t.TokenType == ttWhiteSpace) {
      blanks += t.SourceCode.size();
    }
  }
  return found;
}

}  // namespace plexor::symptoms
