#include "engine/processes/align/align_statements.h"

#include <algorithm>
#include <string>

#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

void TAlignStatements::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  ResetState();
}

void TAlignStatements::OnProcessToken(TokenPtr& token) {
  if (!IsAlignedHere(*BufferTokens(0))) return;
  current_ = token.get();
  AlignTheBlock();
  current_ = nullptr;
}

void TAlignStatements::AlignTheBlock() {
  ResetState();
  TToken* tok = BufferTokens(0);
  Assert(IsAlignedHere(*tok), std::string(ClassName()) + ": the block does not start with an aligned token");
  OnTokenRead(*tok);
  int alignCol = tok->XPosition;
  int refCol = alignCol;

  int i = 0;
  do {
    ++i;
    tok = BufferTokens(i);
    OnTokenRead(*tok);
  } while (!TokenEndsStatement(*tok) && tok->TokenType != ttEOF);
  if (tok->TokenType == ttEOF) return;

  ++i;
  const TSetAlign& align = Settings->Align();
  const int minColumn = align.MinColumn;
  const int maxColumn = align.MaxColumn;
  const int maxVariance = align.MaxVariance;
  int blockEnd = 0;
  bool hasAligned = false;
  for (;;) {
    tok = BufferTokens(i);
    OnTokenRead(*tok);
    if (tok->TokenType == ttEOF) break;
    if (IsAlignedHere(*tok)) {
      hasAligned = true;
      int col = tok->XPosition;
      if (col >= minColumn) refCol = std::min(col, refCol);
      col = std::max(col, minColumn);
      if (col > alignCol && col < maxColumn && col <= refCol + maxVariance) alignCol = col;
      if (col + maxVariance < alignCol) alignCol = col;
    }
    if (tok->TokenType == ttComment) hasAligned = true;  // a comment keeps the block going
    if (TokenEndsStatement(*tok)) {
      if (!hasAligned) break;  // that statement is not part of the block
      blockEnd = i;
      hasAligned = false;
    }
    ++i;
  }

  ProcessFromIndex = BufferTokens(blockEnd)->TokenIndex;
  if (blockEnd > 0) IndentAll(blockEnd, alignCol);
  ResetState();
}

void TAlignStatements::IndentAll(int count, int column) {
  ResetState();
  for (int i = 0; i <= count; ++i) {
    TToken* tok = BufferTokens(i);
    OnTokenRead(*tok);
    // The padding goes only where a blank may stand: never inside what the compiler reads
    // as one lexeme.
    const TToken* left = i > 0 ? BufferTokens(i - 1) : current_;
    if (IsAlignedHere(*tok) && tok->XPosition < column &&
        !(left && MustStayTogether(left->SourceCode, tok->SourceCode))) {
      TokenPtr space = NewToken(ttWhiteSpace);
      space->SourceCode.assign(static_cast<std::size_t>(column - tok->XPosition), ' ');
      InsertTokenInBuffer(i, std::move(space));
      // Continue after the moved token.
      ++i;
      ++count;
    }
  }
}

bool TAlignStatements::ReturnEndsStatement(const TToken& token) {
  return token.TokenType == ttReturn && token.SolidTokenOnLineIndex <= 1;
}

// A block may run into a stretch where control comments switch this process off; the tokens
// there are neither measured nor moved.
bool TAlignStatements::IsAlignedHere(const TToken& token) {
  return !token.FormatFlags.Intersects(FormatFlags) && TokenIsAligned(token);
}

bool TAlignStatements::InterfaceRuleHolds(const TToken& token) {
  return !Settings->Align().InterfaceOnly || token.FileSection == fsInterface;
}

}  // namespace plexor
