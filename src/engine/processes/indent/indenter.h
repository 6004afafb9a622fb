#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

class TSetIndent;

// Base of the indenters: turns the desired column of the first token of a line into a change
// of the white space in front of it.
class TIndenter : public TBufferedTokenProcessor {
 public:
  TIndenter() { FormatFlags.Include(eIndent); }

  // Number of spaces that should precede the token.
  virtual int GetDesiredIndent(const TToken& token) = 0;

  const char* ClassName() const override { return "TIndenter"; }

 protected:
  // Re-indents token, the token right after previous (BufferTokens(0)).
  void IndentToken(TToken& previous, TToken& token);
  void IncreaseIndent(TToken& previous, int count);
  void DecreaseIndent(TToken& previous, int count);
  // A comment is indented with the code only when it fits on one line and the key allows it.
  static bool CommentRule(const TToken& token, bool keepCommentsWithCode);
  TSetIndent& IndentSettings();
  // A removed blank line can leave two white-space tokens in front of a token; they are made
  // one, so that narrowing the white space before the token narrows all of it. Inline for
  // the common case of a token that is no white space.
  void JoinWhiteSpaceAfter(TToken& token) {
    if (token.TokenType == ttWhiteSpace) JoinWhiteSpace(token);
  }
  // False for the end of the file and for a token whose own flags switch indentation off.
  bool MayIndent(const TToken& token) const;

 private:
  void JoinWhiteSpace(TToken& token);
};

}  // namespace plexor
