#pragma once
#include "engine/tokens/token.h"

namespace plexor {

// Where a position writer stands in the text: it gives every token its column, its line
// and its ordinal among the solid tokens of that line (comments count as solid here).
struct TPositionState {
  int Column = 0;
  int Line = 1;
  int SolidCount = 0;

  void Reset() { *this = TPositionState(); }
  [[gnu::always_inline]] void Write(TToken& token) {
    if (token.TokenType != ttReturn && token.TokenType != ttWhiteSpace) ++SolidCount;
    token.XPosition = Column;
    token.YPosition = Line;
    token.SolidTokenOnLineIndex = SolidCount;
    Column += static_cast<int>(token.SourceCode.size());
    if (token.TokenType == ttReturn) {
      ++Line;
      Column = 0;
      SolidCount = 0;
    }
  }
};

}  // namespace plexor
