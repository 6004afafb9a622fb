#pragma once
#include <string_view>

#include "engine/framework/buffered_token_processor.h"

namespace plexor {

class TSetReturns;

// The look-ahead and line-break helpers that the return and blank-line processes share.
class TLineBreakProcess : public TBufferedTokenProcessor {
 public:
  const char* ClassName() const override { return "TLineBreakProcess"; }

 protected:
  // True when the run is in clarify mode (the settings must be there).
  bool Clarifying();
  TSetReturns& ReturnsSettings();

  // The first buffered token at or after `start` whose type is not in `skip`. Never reads
  // beyond an end-of-file token: one met on the way is the answer. `at` gets its index.
  TToken* TokenFrom(int start, const TTokenTypeSet& skip, int* at = nullptr);
  // Index of the first buffered token that is neither a return nor white space.
  int RunEnd();
  // Of the returns between here and RunEnd, keeps the last and frees the others.
  void KeepOneReturnOfRun();
  // After a line break was taken out: the run of white space at `index` was the indent of
  // the joined line, not a gap between its neighbours. It becomes one blank, or none when
  // `blankBefore` says a blank already stands in front of the join.
  void NarrowJoinedIndent(int index, bool blankBefore);
};

}  // namespace plexor
