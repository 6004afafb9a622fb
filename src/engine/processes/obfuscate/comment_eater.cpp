/*
 * Drops comments from the token stream together with the comments and line breaks that follow them
 * directly. IsTokenInContext picks the comments to drop, OnProcessToken clears the look-ahead and
 * puts a space or the next token in the comment's place, and ProcessToken records what was handed
 * on. That record, with the open-comment and open-string state, steers the next decision and is
 * reset for each file.
 */
#include "engine/processes/obfuscate/comment_eater.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

bool StartsWith(const std::string& s, std::string_view prefix) {
  return s.size() >= prefix.size() && std::string_view(s).substr(0, prefix.size()) == prefix;
}

}  // namespace

bool TCommentEater::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RemoveComments;
}

bool TCommentEater::MustLeaveComment(const TToken& token) {
  const std::string& text = token.SourceCode;
  // Compiler directives, in either bracket style, and "{%" comments.
  if (StartsWith(text, "{$") || StartsWith(text, "{%") || StartsWith(text, "(*$")) return true;
  // A program's uses clause names forms and resources in curly comments.
  if (token.CommentStyle == eCurly && ProgramDefSections.Contains(token.FileSection) &&
      token.InUsesClause)
    return true;
  if (text == "{(*}" || text == "{*)}") return true;
  // Control comments, whose prefix is read without regard to case.
  return StartsWith(text, "//") && text.size() >= 6 && SameText(text.substr(0, 6), "//kiv:");
}

bool TCommentEater::Keeps(const TToken& comment) const {
  return openComment_ ? openKept_ : MustLeaveComment(comment);
}

// Records whether this piece leaves its comment open. After "{ first" the next piece, "second }",
// shares the fate of the first and then closes the comment. A "//" comment counts as closed at
// once.
void TCommentEater::NoteComment(const TToken& comment, bool kept) {
  const std::string& s = comment.SourceCode;
  bool closed = true;
  if (comment.CommentStyle == eCurly)
    closed = !s.empty() && s.back() == '}';
  else if (comment.CommentStyle == eBracketStar)
    closed = s.size() >= 2 && s.compare(s.size() - 2, 2, "*)") == 0;
  openComment_ = !closed;
  openKept_ = kept;
}

bool TCommentEater::IsTokenInContext(const TToken& token) {
  return token.TokenType == ttComment && !Keeps(token);
}

void TCommentEater::OnProcessToken(TokenPtr& token) {
  NoteComment(*token, false);
  for (;;) {
    // The look-ahead is read afresh on each turn because removing a token moves the next one to
    // index 0.
    TToken* next = BufferTokens(0);
    if (IsLeftAlone(*this, *next)) break;
    if (next->TokenType == ttComment) {
      if (Keeps(*next)) break;
      NoteComment(*next, false);
    } else if (next->TokenType != ttReturn || openString_) {
      break;
    }
    RemoveBufferToken(0);
  }
  TToken* next = BufferTokens(0);
  // Eating the comment in "a{x}b" would leave "ab", so a space goes between; in "a{x};" nothing is
  // needed.
  if (WouldRunTogether(lastText_, next->SourceCode)) {
    // The comment was all that kept the two apart: one space takes its place.
    TokenPtr space = NewToken(ttWhiteSpace);
    space->CopyContextFrom(*token);
    space->SourceCode.assign(1, ' ');
    token = std::move(space);
    return;
  }
  token = RetrieveToken();
}

// The base call comes first: it decides on the comment while the state still describes the piece
// before it. Only then is the token that comes out noted.
void TCommentEater::ProcessToken(TokenPtr& token) {
  TBufferedTokenProcessor::ProcessToken(token);
  if (token && token->TokenType == ttReturn)
    openString_ = false;
  else if (token && token->TokenType == ttLiteralString && IsOpenString(token->SourceCode))
    openString_ = true;
  if (!IsEnabled || !token) return;
  if (token->TokenType == ttComment) NoteComment(*token, true);
  // A token with empty text separates nothing, so the text before it remains the one to compare
  // with.
  if (!token->SourceCode.empty()) {
    lastText_ = token->SourceCode;
  }
}

void TCommentEater::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  lastText_.clear();
  openComment_ = openKept_ = openString_ = false;
}

}  // namespace plexor
