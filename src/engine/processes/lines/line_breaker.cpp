#include "engine/processes/lines/line_breaker.h"

#include <algorithm>
#include <climits>

#include "engine/framework/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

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
  if (token.TokenType != ttReturn) return false;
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

void TLineBreaker::ScoreToken(const TToken& token, int index, TIntList& scores) const {
  int before = 0;
  int after = 0;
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

TokenPtr TLineBreaker::OnProcessToken(TokenPtr token) {
  int n = 0;
  long long length = 0;
  int firstSolid = -1;
  for (;; ++n) {  // ends at the end-of-file token at the latest
    const TToken* t = BufferTokens(n);
    if (t->TokenType == ttReturn || t->TokenType == ttEOF) break;
    length += static_cast<long long>(t->SourceCode.size());
    if (firstSolid < 0 && t->TokenType != ttWhiteSpace) firstSolid = n;
  }
  if (length < MaxLineLength) return token;

  FirstSolidIndex = firstSolid;
  Scores.Clear();
  long long column = 0;
  for (int j = 0; j < n; ++j) {
    Scores.Add(PositionScore(j, column));
    column += static_cast<long long>(BufferTokens(j)->SourceCode.size());
  }
  for (int j = 0; j < n; ++j) ScoreToken(*BufferTokens(j), j, Scores);

  const int b = Scores.IndexOfMax();
  if (b >= firstSolid && b < n - 1) {
    const TToken* moved = BufferTokens(b + 1);
    if (length - moved->XPosition > 2 && CanBreakBefore(*moved)) {
      InsertTokenInBuffer(b + 1, NewReturnToken());
      FixPos(b + 1, n);
    }
  }
  return token;
}

}  // namespace plexor
