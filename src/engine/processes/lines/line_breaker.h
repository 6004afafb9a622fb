#pragma once
#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/int_list.h"

namespace plexor {

// Splits lines that reach the maximum length. At each line break it scores every place on
// the next line where a break could go and takes the best; the new line break is examined
// in its turn, so a long line is split until the rest is short enough.
class TLineBreaker : public TBufferedTokenProcessor {
 public:
  TLineBreaker() { FormatFlags.Include(eLineBreaking); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  TokenPtr OnProcessToken(TokenPtr token) override;
  const char* ClassName() const override { return "TLineBreaker"; }

  // The score of a break in front of token `tokenIndex`, which starts at `column`.
  int PositionScore(int tokenIndex, long long column) const;
  // Adjusts the scores around the token at `index` by what the token is.
  void ScoreToken(const TToken& token, int index, TIntList& scores) const;
  // Renumbers the columns of the buffered tokens from `first` to `last`.
  void FixPos(int first, int last);

  TIntList Scores;
  // Index of the first solid token of the line examined, -1 when it has none.
  int FirstSolidIndex = -1;
  // Read from the settings once per run.
  int MaxLineLength = 90;

 private:
  bool CanBreakBefore(const TToken& token) const;
};

}  // namespace plexor
