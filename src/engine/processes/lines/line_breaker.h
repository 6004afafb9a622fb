#pragma once
#include <vector>

#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/int_list.h"

namespace plexor {

// Splits lines that reach the maximum length. At each line break it scores every place on
// the next line where a break could go and takes the best; the new line break is examined
// in its turn, so a long line is split until the rest is short enough.
//
// A line is measured once: the breaks that the examinations at the new line breaks will
// choose are worked out together at the line's first line break, and each new line break
// is put in when the one before it is handed on. Only the places near the front of each
// rest are scored, because the position score falls steadily beyond the best width and
// no token's adjustments can lift a place further on above the best one found; so a very
// long line costs time in proportion to its length.
class TLineBreaker : public TBufferedTokenProcessor {
 public:
  TLineBreaker() {
    FormatFlags.Include(eLineBreaking);
    ContextTypes = {ttReturn};
  }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  void OnFileStart() override;
  const char* ClassName() const override { return "TLineBreaker"; }

  // The score of a break in front of token `tokenIndex`, which starts at `column`.
  int PositionScore(int tokenIndex, long long column) const;
  // Adjusts the scores around the token at `index` by what the token is.
  void ScoreToken(const TToken& token, int index, TIntList& scores) const;
  // Renumbers the columns of the buffered tokens from `first` to `last`.
  void FixPos(int first, int last);

  // The scores of the places examined last: those near the front of the line, up to where
  // no later place can score as well.
  TIntList Scores;
  // Index of the first solid token of the line examined, -1 when it has none.
  int FirstSolidIndex = -1;
  // Read from the settings once per run.
  int MaxLineLength = 90;

 private:
  // What the token adds to the score of a break in front of it and behind it.
  static void Adjustments(const TToken& token, int& before, int& after);
  bool CanBreakBefore(const TToken& token) const;
  // Whether a line break put in front of `next` will itself be handed to OnProcessToken:
  // it takes its context from `next` as it leaves the buffer, and then the usual rules
  // apply.
  bool WillExamineReturnBefore(const TToken& next);
  // The first column from which the position score never rises again, for the line
  // examined.
  long long PeakColumn() const;
  // The best place on the rest of the line from token `start` (`count` tokens), as an index
  // into the rest; -1 for an empty rest.
  int BestBreak(int start, int count);
  // Works out every break of the line of `count` tokens and `length` characters in front,
  // renumbers the columns of the moved tokens and puts in the first line break.
  void PlanBreaks(int count, long long length);
  // Puts a new line break in front of buffer index `index`; returns it.
  const TToken* InsertReturnAt(int index);

  // Per token of the line planned: its column, the adjustments to the place behind it,
  // the largest of those from it to the end of the line, and the first solid token from it
  // on (-1 when none).
  std::vector<long long> columns_;
  std::vector<int> adjust_;
  std::vector<int> bestAhead_;
  std::vector<int> nextSolid_;
  // The planned breaks, as indices of the first moved token on the line planned; the next
  // one goes in when `expectedReturn_`, the line break put in last, is handed on.
  std::vector<int> breaks_;
  std::size_t nextBreak_ = 0;
  bool lastReturnExamined_ = false;
  const TToken* expectedReturn_ = nullptr;
  std::vector<TokenPtr> moving_;
};

}  // namespace plexor
