#pragma once
// What formatting a whole unit must keep, whatever the layout: the program's own tokens, the
// compiler directives, and in obfuscate mode the line length. Shared by the corpus suite,
// the regression fixtures and the fuzzer, so that all three hold the engine to one rule.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "engine/tokens/final_end.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"

namespace plexor::invariants {

// The tokens of a text as they leave the token context (which tells asm blocks and the
// stretches that control comments switch off), without the end-of-file token.
inline std::vector<TokenPtr> ContextTokens(const std::string& text, TSettings& settings, TLog& log) {
  TStringReader reader(text);
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(&log);
  tokeniser.SetSettings(&settings);
  tokeniser.SetGetFileName([] { return std::string("check.pas"); });
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TTokenContext>());
  pipeline.SetSettings(&settings);
  pipeline.SetLog(&log);
  pipeline.SetGetFileName(tokeniser.GetFileName);
  pipeline.SetTokenSource(&tokeniser);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  pipeline.OnFileStart();
  std::vector<TokenPtr> tokens;
  for (;;) {
    TokenPtr t = pipeline.GetNextToken();
    if (t->TokenType == ttEOF) break;
    tokens.push_back(std::move(t));
  }
  pipeline.Flush();
  pipeline.OnFileEnd();
  return tokens;
}

// The replacements of the Replace word list ("find;replace" entries), read here rather than
// through the engine, so that a fault in its lookup shows. Words match without letter case;
// the first entry for a word wins; entries with an empty side do nothing.
class TReplacements {
 public:
  explicit TReplacements(const std::vector<std::string>& entries) {
    for (const auto& entry : entries) {
      const std::size_t semi = entry.find(';');
      if (semi == std::string::npos) continue;
      const std::string find = Trimmed(entry.substr(0, semi));
      const std::string replace = Trimmed(entry.substr(semi + 1));
      if (find.empty() || replace.empty()) continue;
      bool known = false;
      for (const auto& [f, r] : table_) known = known || SameText(f, find);
      if (!known) table_.emplace_back(find, replace);
    }
  }
  // The replacement of the word; nullptr when the list does not name it.
  const std::string* Find(std::string_view word) const {
    for (const auto& [f, r] : table_)
      if (SameText(f, word)) return &r;
    return nullptr;
  }

 private:
  static std::string Trimmed(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return std::string(s);
  }
  std::vector<std::pair<std::string, std::string>> table_;
};

// What the settings allow a conversion to change beyond layout and letter case.
struct TAllowance {
  bool obfuscate = false;     // comments may go, except directives and control comments
  bool usesEdited = false;    // units may be removed, inserted or replaced in uses clauses
  std::shared_ptr<const TReplacements> replace;  // identifiers replaced (clarify mode only)
  int maxLineLength = 0;      // above 0: obfuscated lines are rebroken to this length

  static TAllowance For(TSettings& s) {
    TAllowance a;
    a.obfuscate = s.Obfuscate().Enabled;
    const auto& u = s.Uses();
    a.usesEdited = u.RemoveEnabled || u.InsertInterfaceEnabled || u.InsertImplementationEnabled ||
                   u.FindReplaceEnabled;
    if (!a.obfuscate && s.Replace().Enabled) a.replace = std::make_shared<TReplacements>(s.Replace().Words);
    if (a.obfuscate && s.Returns().RebreakLines) a.maxLineLength = s.Returns().MaxLineLength;
    return a;
  }
};

inline bool IsLoneNul(const TToken& t) { return t.SourceCode.size() == 1 && t.SourceCode[0] == '\0'; }

// Comments that obfuscation must keep: directives, "{%" comments, control comments and
// the two comments that switch formatting off and on.
inline bool IsKeptComment(std::string_view s) {
  return s.substr(0, 2) == "{$" || s.substr(0, 3) == "(*$" || s.substr(0, 2) == "{%" ||
         s == "{(*}" || s == "{*)}" || (s.size() >= 6 && SameText(s.substr(0, 6), "//kiv:"));
}

inline std::string WithoutWhiteSpace(std::string_view s) {
  std::string r;
  for (char c : s)
    if (static_cast<unsigned char>(c) > ' ') r += c;
  return r;
}

// Whether an item of the result is the item of the source. Items are kept exactly, with
// one exception: the comment breaker splits a comment that spans lines at its line breaks,
// and after that its lines may be indented anew, their line breaks may take other
// characters, and the processes that remove line breaks may join the lines again, with or
// without the blanks of an indentation between them. So a comment that spans lines in the
// source keeps its text apart from white space.
inline bool SameItem(const std::string& source, const std::string& result) {
  if (source == result) return true;
  return source.find_first_of("\r\n") != std::string::npos && WithoutWhiteSpace(source) == WithoutWhiteSpace(result);
}

// How a solid token must come back: words (identifiers, reserved words, directives, built-in
// names and word operators) in any letter case; literals, numbers and symbols as they were.
inline std::string SolidText(const TToken& t, std::string_view text) {
  if (TextualTokens.Contains(t.TokenType)) return AsciiLowerCase(text);
  return std::string(text);
}

// The items a unit must keep, in order: its solid tokens (each replaced word of the source
// in its replacement), then a marker, then the comments that must stay.
// Uses clauses are left out when their lists may be edited, and so are lone NUL bytes,
// which the writer never writes.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

inline bool StartsWithByteOrderMark(std::string_view text) { return text.substr(0, 3) == kByteOrderMark; }

// bomSetAside: a byte-order mark from the source's text opens the result, where the reader
// sets it aside. That happens when the source has no mark of its own and only lone NUL
// bytes, which the writer drops, stand before a token that starts with one.
// replaceBefore: the tokens from there on lie after the final "end.", where nothing is replaced.
inline std::vector<std::string> Substance(const std::vector<TokenPtr>& tokens, const TAllowance& a,
                                          bool source, bool bomSetAside = false,
                                          std::size_t replaceBefore = std::string::npos) {
  std::vector<std::string> solids, comments;
  std::size_t index = 0;
  bool inUses = false;
  bool onlyNulsBefore = true;
  for (const auto& t : tokens) {
    const std::string& text = t->SourceCode;
    const bool mayBeReplaced = index++ < replaceBefore;
    if (IsLoneNul(*t)) continue;
    if (bomSetAside && onlyNulsBefore && StartsWithByteOrderMark(text)) {
      onlyNulsBefore = false;
      if (text.size() > 3) solids.push_back(SolidText(*t, std::string_view(text).substr(3)));
      continue;
    }
    onlyNulsBefore = false;
    if (t->TokenType == ttComment) {
      if (!a.obfuscate || IsKeptComment(text)) {
        // A line comment reads up to the end of its line, so the blanks that end the line,
        // which are layout, read as part of it.
        std::string_view kept = text;
        if (kept.substr(0, 2) == "//")
          while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t')) kept.remove_suffix(1);
        comments.emplace_back(kept);
      }
      continue;
    }
    if (!t->IsSolid()) continue;
    if (a.usesEdited) {
      if (t->Word == wUses) inUses = true;
      if (inUses) {
        if (t->TokenType == ttSemiColon) inUses = false;
        continue;
      }
    }
    const std::string* replacement = nullptr;
    if (source && a.replace && mayBeReplaced && t->TokenType == ttWord && !t->InAsm &&
        !t->FormatFlags.Intersects(TFormatFlags{eAllFormat, eFindReplace}))
      replacement = a.replace->Find(text);
    solids.push_back(replacement ? AsciiLowerCase(*replacement) : SolidText(*t, text));
  }
  // Control characters read as tokens of their own; the writer trims them from the end of
  // the text, which they may reach when the comments after them are removed.
  while (!solids.empty() && WithoutWhiteSpace(solids.back()).empty()) solids.pop_back();
  solids.emplace_back("<comments>");
  solids.insert(solids.end(), comments.begin(), comments.end());
  return solids;
}

// Where two item lists first differ, for a failure message.
inline std::string FirstDifference(const std::vector<std::string>& before,
                                   const std::vector<std::string>& after) {
  const auto d = std::mismatch(before.begin(), before.end(), after.begin(), after.end(), SameItem);
  if (d.first == before.end() && d.second == after.end()) return {};
  // Long items (comments) are shown from a little before their first differing character.
  std::size_t from = 0;
  if (d.first != before.end() && d.second != after.end()) {
    const auto c = std::mismatch(d.first->begin(), d.first->end(), d.second->begin(), d.second->end());
    from = static_cast<std::size_t>(c.first - d.first->begin());
    from = from > 20 ? from - 20 : 0;
  }
  auto show = [from](const std::vector<std::string>& v, std::vector<std::string>::const_iterator i) {
    if (i == v.end()) return std::string("<end>");
    std::string s = (from > 0 ? "\"..." : "\"") + i->substr(from, 60) + "\"";
    if (i != v.begin()) s += " after \"" + (i - 1)->substr(0, 30) + "\"";
    return s;
  };
  return "item " + std::to_string(d.first - before.begin()) + ": source has " +
         show(before, d.first) + ", result has " + show(after, d.second);
}

// The first line of an obfuscated result longer than the limit that is more than one token
// after its leading white space. Comments do not count; asm blocks and stretches that a
// control comment switches off keep the source's own lines; and units inserted into a
// uses clause come after the lines were broken, so with uses editing on those lines may
// run longer.
inline std::string LongLine(const std::vector<TokenPtr>& tokens, int limit, bool usesEdited) {
  int line = 1, length = 0, solids = 0;
  bool exempt = false, blankAfterSolid = false;
  const TToken* previous = nullptr;
  auto check = [&]() -> std::string {
    if (!exempt && length > limit && (solids > 1 || blankAfterSolid))
      return "line " + std::to_string(line) + " has " + std::to_string(length) + " characters";
    return {};
  };
  for (const auto& t : tokens) {
    // A comment kept over several lines ends the line it starts on.
    const bool breaks = t->TokenType == ttReturn ||
                        (t->TokenType == ttComment && t->SourceCode.find_first_of("\r\n") != std::string::npos);
    if (breaks) {
      if (auto problem = check(); !problem.empty()) return problem;
      ++line;
      length = solids = 0;
      exempt = blankAfterSolid = false;
      previous = nullptr;
      continue;
    }
    if (t->InAsm || !t->FormatFlags.Empty() || (usesEdited && t->InUsesClause)) exempt = true;
    if (t->TokenType == ttComment) continue;
    length += static_cast<int>(t->SourceCode.size());
    if (t->TokenType == ttWhiteSpace) {
      if (solids > 0) blankAfterSolid = true;
      previous = nullptr;
    } else {
      // Tokens that must stay together cannot be broken apart: they count as one.
      if (!(previous && MustStayTogether(previous->SourceCode, t->SourceCode))) ++solids;
      previous = t.get();
    }
  }
  return check();
}

// The source as the writer ends every result: without the blanks, line breaks and control
// characters at its end (they may have stood inside an unclosed string or comment).
inline std::string TrimmedEnd(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && static_cast<unsigned char>(text[end - 1]) <= ' ') --end;
  return std::string(text.substr(0, end));
}

// The source's tokens, read once for all the checks of its conversions.
inline std::vector<TokenPtr> SourceTokens(const std::string& source, TSettings& settings, TLog& log) {
  return ContextTokens(TrimmedEnd(source), settings, log);
}

// Known faults of the engine, each with a disabled test in tests/engine/regressions that
// names it. Until they are mended, sources that can meet them are held to less, so that the
// fuzzer and the corpus suite go on finding other faults; a strict check tolerates none.
enum class TKnownFault {
  None,
};

inline TKnownFault KnownFaultIn(const std::vector<TokenPtr>& /*sourceTokens*/,
                                const TAllowance& /*a*/) {
  return TKnownFault::None;
}

// How many tokens stand before the text after the final "end."; npos when there is none.
inline std::size_t TokensBeforeTail(const std::vector<TokenPtr>& tokens) {
  std::string text;
  for (const auto& t : tokens) text += t->SourceCode;
  const std::size_t tail = TextAfterFinalEnd(text);
  if (tail == std::string::npos) return std::string::npos;
  std::size_t at = 0, i = 0;
  while (i < tokens.size() && at < tail) at += tokens[i++]->SourceCode.size();
  return i;
}

// Checks a conversion's result against the tokens of its source; an empty text when it
// keeps everything it must. The settings are those of the conversion; the log takes what
// reading the texts logs.
inline std::string Check(const std::vector<TokenPtr>& sourceTokens, bool sourceHasByteOrderMark,
                         const std::string& result, TSettings& settings, TLog& log,
                         bool strict = false) {
  const TAllowance a = TAllowance::For(settings);
  const TKnownFault fault = strict ? TKnownFault::None : KnownFaultIn(sourceTokens, a);
  // The end is trimmed as in the source: an unclosed comment takes in the line break the
  // writer ends the text with.
  const auto after = ContextTokens(TrimmedEnd(result), settings, log);
  std::string problem;
  if (fault == TKnownFault::None)
    problem = FirstDifference(Substance(sourceTokens, a, true,
                                        !sourceHasByteOrderMark && StartsWithByteOrderMark(result),
                                        a.replace ? TokensBeforeTail(sourceTokens) : std::string::npos),
                              Substance(after, a, false));
  // The lines are rebroken up to the final "end."; the converter keeps what follows it.
  const std::string trimmed = TrimmedEnd(result);
  const std::size_t tail = TextAfterFinalEnd(trimmed);
  if (problem.empty() && a.maxLineLength > 0) {
    if (tail == std::string::npos)
      problem = LongLine(after, a.maxLineLength, a.usesEdited);
    else
      problem = LongLine(ContextTokens(trimmed.substr(0, tail), settings, log), a.maxLineLength, a.usesEdited);
  }
  return problem;
}

// A converter's result ends with the text after the source's final "end." as it stood (the
// chain alone formats that text as any other).
inline std::string TailKept(const std::vector<TokenPtr>& sourceTokens, const std::string& result) {
  std::string source;
  for (const auto& t : sourceTokens) source += t->SourceCode;
  const std::size_t sourceTail = TextAfterFinalEnd(source);
  if (sourceTail == std::string::npos) return {};
  const std::string trimmed = TrimmedEnd(result);
  const std::size_t tail = TextAfterFinalEnd(trimmed);
  if (tail == std::string::npos || source.compare(sourceTail, std::string::npos, trimmed, tail) != 0)
    return "the text after the final end. is not the source's";
  return {};
}

inline std::string Check(const std::string& source, const std::string& result, TSettings& settings,
                         TLog& log, bool strict = false) {
  return Check(SourceTokens(source, settings, log), StartsWithByteOrderMark(source), result, settings,
               log, strict);
}

}  // namespace plexor::invariants
