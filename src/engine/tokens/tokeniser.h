#pragma once
#include "engine/framework/token_source.h"
#include "engine/tokens/code_reader.h"

namespace plexor {

class TLog;

// Cuts the reader's text into tokens, one per call. Every byte lands in exactly one
// token, so joining the texts up to the end-of-file token gives the input back.
class TTokeniser : public TTokenSource {
 public:
  TCodeReader* Reader = nullptr;  // not owned
  TLog* Log = nullptr;            // not owned
  int TokenCount = 0;
  // Logs nothing, needs no log: for reading short texts back (the lexeme rule).
  bool Quiet = false;

  void SetReader(TCodeReader* reader) { Reader = reader; }
  void SetLog(TLog* log) { Log = log; }

  TokenPtr GetNextToken() override;
  void OnFileStart() override;
  void OnFileEnd() override;
  // Free Pascal's own modes ("{$mode objfpc}", "{$mode fpc}") nest comments of one kind:
  // "{ a { b } c }" is one comment there, as the compiler reads it; Delphi's never do.
  bool NestedComments = false;
  const char* ClassName() const override { return "TTokeniser"; }

 private:
  bool TryEndOfFile(TToken& token);
  bool TryReturn(TToken& token);
  bool TryCurlyComment(TToken& token);
  bool TrySlashComment(TToken& token);
  bool TryBracketStarComment(TToken& token);
  bool TryWhiteSpace(TToken& token);
  bool TryLiteralString(TToken& token);
  bool TryQuotedPiece(std::string& text);
  bool TryHashPiece(std::string& text);
  bool TryWord(TToken& token);
  bool TryNumber(TToken& token);
  bool TryHexNumber(TToken& token);
  bool TryPrefixedNumber(TToken& token);
  bool TryEscapedWord(TToken& token);
  bool TryMultiLineString(TToken& token);
  bool TrySingleChar(TToken& token);
  bool TryAssign(TToken& token);
  bool TryColon(TToken& token);
  bool TryHatOrAt(TToken& token);
  bool TryPunctuation(TToken& token);
  void TakeUnknown(TToken& token);
  void CheckMode(const TToken& token);

  // Takes the next n characters as text and moves past them.
  std::string Take(TCodeReader::TPos n);
  template <typename Pred>
  TCodeReader::TPos RunLength(TCodeReader::TPos from, Pred pred) const;
  void LogToken(const TToken& token);
  // A reserved word that names a member ("TParallel.For", "R.End") or a Delphi operator
  // ("class operator In") is a name there.
  void TypeAsName(TToken& token) const;
  void FollowToken(const TToken& token);

  bool memberDot_ = false;          // the token before is a dot that may name a member
  TTokenType previousType_ = ttUnknown;
  bool afterOperatorWord_ = false;  // the solid tokens before were "class operator"
  bool afterClass_ = false;         // the solid token before was "class"
};

}  // namespace plexor
