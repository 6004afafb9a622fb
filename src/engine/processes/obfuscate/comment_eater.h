#pragma once
#include <string>

#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Obfuscation: removes comments, with the line breaks right after them. Compiler
// directives, control comments and the comments a program's uses clause needs stay.
class TCommentEater : public TBufferedTokenProcessor {
 public:
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override;
  void OnProcessToken(TokenPtr& token) override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnFileStart() override;
  const char* ClassName() const override { return "TCommentEater"; }

  static bool MustLeaveComment(const TToken& token);

 private:
  // Whether the comment stays: the later lines of a comment split over several lines go
  // or stay with its first line, whatever their own text looks like.
  bool Keeps(const TToken& comment) const;
  void NoteComment(const TToken& comment, bool kept);

  bool openString_ = false;   // an unclosed string literal runs to the end of this line
  bool openComment_ = false;  // the last comment went on over a line break
  bool openKept_ = false;
  // The last token handed on, so that eating a comment never runs two tokens together.
  std::string lastText_;
};

}  // namespace plexor
