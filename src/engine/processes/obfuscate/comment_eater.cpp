#include "engine/processes/obfuscate/comment_eater.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/processes/obfuscate/token_join.h"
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

bool TCommentEater::IsTokenInContext(const TToken& token) {
  return token.TokenType == ttComment && !MustLeaveComment(token);
}

TokenPtr TCommentEater::OnProcessToken(TokenPtr token) {
  for (;;) {
    TToken* next = BufferTokens(0);
    const bool eat = next->TokenType == ttReturn ||
                     (next->TokenType == ttComment && !MustLeaveComment(*next));
    if (!eat || IsLeftAlone(*this, *next)) break;
    RemoveBufferToken(0);
  }
  TToken* next = BufferTokens(0);
  if (TokensWouldJoin(lastType_, lastText_, next->TokenType, next->SourceCode)) {
    // The comment was all that kept the two apart: one space takes its place.
    TokenPtr space = NewToken(ttWhiteSpace);
    space->CopyContextFrom(*token);
    space->SourceCode = " ";
    return space;
  }
  return RetrieveToken();
}

TokenPtr TCommentEater::ProcessToken(TokenPtr token) {
  token = TBufferedTokenProcessor::ProcessToken(std::move(token));
  if (IsEnabled && token && !token->SourceCode.empty()) {
    lastType_ = token->TokenType;
    lastText_ = token->SourceCode;
  }
  return token;
}

void TCommentEater::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  lastType_ = ttReturn;
  lastText_.clear();
}

}  // namespace plexor
