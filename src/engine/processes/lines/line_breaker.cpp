#include "engine/processes/lines/line_breaker.h"

#include <algorithm>
#include <climits>

#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

namespace {

// The adjustment that rules a place out; far below any score a place can earn.
constexpr int kNoBreak = -(1 << 20);

int ClampToInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// 0.3 * d to the nearest integer, halves to the even one, in exact integer arithmetic.
long long ThreeTenthsRounded(long long d) {
  const long long q = 3 * d;
  long long r = q / 10;
  const long long rem = q % 10;
  if (rem > 5 || (rem == 5 && r % 2 != 0)) ++r;
  return r;
}

}  // namespace

bool TLineBreaker::GetIsEnabled() {
  if (!Settings) return false;
  MaxLineLength = Settings->Returns().MaxLineLength;
  return !Settings->Obfuscate().Enabled && Settings->Returns().RebreakLines;
}

bool TLineBreaker::IsTokenInContext(const TToken& token) {
  // Lines in a program's uses clause carry file paths.
  return !(token.InUsesClause && token.FileSection == fsProgram);
}

int TLineBreaker::PositionScore(int tokenIndex, long long column) const {
  const long long m = MaxLineLength;
  const long long f = FirstSolidIndex;
  const long long w = m - f;
  const long long x = column;
  if (tokenIndex < f) return -100;
  if (w > 0) {
    if (x < f + w / 2) return ClampToInt((300 * x) / w - 100);
    if (x <= m) {
      const long long inner = w / 4 - std::llabs(x - (f + (3 * w) / 4)) + 1;
      Assert(inner >= 0, "LineBreaker: negative position score");
      return ClampToInt(50 + inner / 7);
    }
  } else if (x <= m) {
    // No usable width (a maximum of 0 or 1, or below): every place inside scores alike.
    return 50;
  }
  const long long p = 50 - 5 * (x - m);
  if (p >= -100) return ClampToInt(p);
  return ClampToInt(-100 - ThreeTenthsRounded(-100 - p));
}

void TLineBreaker::Adjustments(const TToken& token, int& before, int& after) {
  before = 0;
  after = 0;
  const TWord word = token.Word;
  switch (token.TokenType) {
    case ttWhiteSpace:
      before = 10;
      after = -10;
      break;
    case ttReservedWord:
      if (word == wBegin || word == wEnd) {
        before = 10;
        after = 30;
      } else if (word == wDo || word == wOf || word == wThen) {
        before = -20;
        after = 30;
      } else if (word == wConst && token.ProcedureSection == psProcedureDefinition &&
                 token.RoundBracketLevel == 1) {
        before = 10;
        after = -10;
      }
      break;
    case ttReservedWordDirective:
      if ((word == wWrite || word == wImplements) && token.InProperty) {
        before = 20;
        after = -20;
      } else if (word == wRead && token.InProperty) {
        before = 30;
        after = -20;
      }
      break;
    case ttOperator:
      if (token.AfterOperand) {
        before = -20;
        after = 10;
      } else {
        after = -20;
      }
      break;
    case ttSemiColon:
      before = -20;
      after = 30;
      break;
    case ttColon:
      if (token.DeclarationSection == dsVar || token.ProcedureSection == psProcedureDefinition) {
        before = -10;
        after = -20;
      } else {
        before = -5;
        after = 5;
      }
      break;
    case ttComma:
    case ttAssign:
      before = -20;
      after = 20;
      break;
    case ttCloseBracket:
    case ttCloseSquareBracket:
      before = -20;
      after = 10;
      break;
    case ttDot:
      before = -20;
      after = -10;
      break;
    default:
      break;
  }
  if (token.InProcedureParamList()) {
    if (word == wArray || word == wOf) {
      before -= 10;
      after -= 10;
    } else if (word == wConst || word == wOut || word == wVar) {
      before += 10;
      after -= 10;
    }
  }
  after -= 8 * (token.RoundBracketLevel + token.SquareBracketLevel);
}

void TLineBreaker::ScoreToken(const TToken& token, int index, TIntList& scores) const {
  int before = 0;
  int after = 0;
  Adjustments(token, before, after);
  // Entries outside the list (before the first token) are dropped by ChangeValue.
  scores.ChangeValue(index - 1, before);
  scores.ChangeValue(index, after);
}

void TLineBreaker::FixPos(int first, int last) {
  int column = 0;
  for (int i = first; i <= last; ++i) {
    TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF) break;
    t->XPosition = column;
    column += static_cast<int>(t->SourceCode.size());
    if (t->TokenType == ttReturn) column = 0;
  }
}

bool TLineBreaker::CanBreakBefore(const TToken& token) const {
  // A line break is a separator in assembler, and text where line breaking is switched
  // off must keep its lines.
  return !token.InAsm && !token.FormatFlags.Intersects(FormatFlags);
}

void TLineBreaker::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  breaks_.clear();
  nextBreak_ = 0;
  expectedReturn_ = nullptr;
}

bool TLineBreaker::WillExamineReturnBefore(const TToken& next) {
  // The same copy and the same tests as when the line break is handed on.
  TokenPtr probe = NewReturnToken();
  if (next.HasContext) probe->CopyContextFrom(next);
  return WouldProcess(*probe);
}

long long TLineBreaker::PeakColumn() const {
  const long long f = FirstSolidIndex;
  const long long w = static_cast<long long>(MaxLineLength) - f;
  // Without a usable width the score is flat up to the maximum and falls after it.
  return w > 0 ? f + (3 * w) / 4 : LLONG_MIN;
}

int TLineBreaker::BestBreak(int start, int count) {
  const long long origin = columns_[static_cast<std::size_t>(start)];
  const long long peak = PeakColumn();
  Scores.Clear();
  long long best = 0;
  for (int j = 0; j < count; ++j) {
    const auto k = static_cast<std::size_t>(start + j);
    const long long column = columns_[k] - origin;
    const int position = PositionScore(j, column);
    // From here on the position score never rises, so no later place can tie the best
    // one found when even the largest adjustments ahead leave it below.
    if (j > 0 && j >= FirstSolidIndex && column >= peak &&
        static_cast<long long>(position) + bestAhead_[k] < best)
      break;
    const int score = position + adjust_[k];
    Scores.Add(score);
    if (j == 0 || score > best) best = score;
  }
  return Scores.IndexOfMax();
}

const TToken* TLineBreaker::InsertReturnAt(int index) {
  TokenPtr lineBreak = NewReturnToken();
  lineBreak->XPosition = 0;
  const TToken* inserted = lineBreak.get();
  // The tokens in front are few and the rest of a long line behind is not: move those.
  moving_.clear();
  for (int i = 0; i < index && !Buffer.empty(); ++i) {
    moving_.push_back(Buffer.pop_front());
  }
  // The blanks before the new line break would stay at the end of the line: the blank
  // removal before line breaks comes earlier in the chain.
  while (!moving_.empty() && moving_.back()->TokenType == ttWhiteSpace && CanBreakBefore(*moving_.back()))
    moving_.pop_back();
  AddTokenToFrontOfBuffer(std::move(lineBreak));
  while (!moving_.empty()) {
    AddTokenToFrontOfBuffer(std::move(moving_.back()));
    moving_.pop_back();
  }
  return inserted;
}

void TLineBreaker::PlanBreaks(int count, long long length) {
  const auto n = static_cast<std::size_t>(count);
  columns_.assign(n + 1, 0);
  adjust_.assign(n, 0);
  bestAhead_.assign(n + 1, INT_MIN);
  nextSolid_.assign(n + 1, -1);
  long long column = 0;
  for (int j = 0; j < count; ++j) {
    const TToken* t = BufferTokens(j);
    const auto k = static_cast<std::size_t>(j);
    columns_[k] = column;
    column += static_cast<long long>(t->SourceCode.size());
    int before = 0;
    int after = 0;
    Adjustments(*t, before, after);
    adjust_[k] += after;
    if (j > 0) adjust_[k - 1] += before;
    // Never between two halves of one lexeme (the dots of a range, "(." and ".)").
    if (j > 0 && MustStayTogether(BufferTokens(j - 1)->SourceCode, t->SourceCode))
      adjust_[k - 1] += kNoBreak;
    // Nor inside a method pointer's "of object".
    if (t->Word == wObject && j > 0) {
      int i = j - 1;
      while (i > 0 && BufferTokens(i)->TokenType == ttWhiteSpace) --i;
      if (BufferTokens(i)->Word == wOf)
        for (int g = i; g < j; ++g) adjust_[static_cast<std::size_t>(g)] += kNoBreak;
    }
  }
  columns_[n] = column;
  for (int j = count - 1; j >= 0; --j) {
    const auto k = static_cast<std::size_t>(j);
    bestAhead_[k] = std::max(adjust_[k], bestAhead_[k + 1]);
    nextSolid_[k] = BufferTokens(j)->TokenType != ttWhiteSpace ? j : nextSolid_[k + 1];
  }

  // Each rest is examined as the examination at its new line break would see it.
  breaks_.clear();
  nextBreak_ = 0;
  lastReturnExamined_ = false;
  int start = 0;
  for (;;) {
    const long long restLength = length - columns_[static_cast<std::size_t>(start)];
    if (start > 0 && restLength < MaxLineLength) break;
    const int restCount = count - start;
    const int solid = nextSolid_[static_cast<std::size_t>(start)];
    FirstSolidIndex = solid < 0 ? -1 : solid - start;
    const int b = BestBreak(start, restCount);
    if (b < FirstSolidIndex || b >= restCount - 1) break;
    if (adjust_[static_cast<std::size_t>(start + b)] <= kNoBreak / 2) break;
    const int moved = start + b + 1;
    const TToken* movedToken = BufferTokens(moved);
    // The first line's columns are the positions it came with; a rest's are renumbered.
    const long long movedColumn =
        start == 0 ? movedToken->XPosition
                   : columns_[static_cast<std::size_t>(moved)] -
                         columns_[static_cast<std::size_t>(start)];
    if (restLength - movedColumn <= 2 || !CanBreakBefore(*movedToken)) break;
    breaks_.push_back(moved);
    lastReturnExamined_ = WillExamineReturnBefore(*movedToken);
    if (!lastReturnExamined_) break;
    start = moved;
  }
  if (breaks_.empty()) return;

  for (std::size_t i = 0; i < breaks_.size(); ++i)
    FixPos(breaks_[i], i + 1 < breaks_.size() ? breaks_[i + 1] - 1 : count - 1);
  nextBreak_ = 1;
  const TToken* inserted = InsertReturnAt(breaks_[0]);
  expectedReturn_ = (breaks_.size() > 1 || lastReturnExamined_) ? inserted : nullptr;
}

void TLineBreaker::OnProcessToken(TokenPtr& token) {
  if (expectedReturn_) {
    const bool planned = token.get() == expectedReturn_;
    expectedReturn_ = nullptr;
    if (planned) {
      // The rest after this line break was examined with the line: put in the next break.
      if (nextBreak_ < breaks_.size()) {
        const int offset = breaks_[nextBreak_] - breaks_[nextBreak_ - 1];
        ++nextBreak_;
        const TToken* inserted = InsertReturnAt(offset);
        if (nextBreak_ < breaks_.size() || lastReturnExamined_) expectedReturn_ = inserted;
      }
      return;
    }
    breaks_.clear();
  }

  int n = 0;
  long long length = 0;
  for (;; ++n) {  // ends at the end-of-file token at the latest
    const TToken* t = BufferTokens(n);
    if (t->TokenType == ttReturn || t->TokenType == ttEOF) break;
    length += static_cast<long long>(t->SourceCode.size());
  }
  if (length < MaxLineLength) return;
  PlanBreaks(n, length);
}

}  // namespace plexor
