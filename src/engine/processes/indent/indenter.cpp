#include "engine/processes/indent/indenter.h"

#include <string>

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor {

void TIndenter::IndentToken(TToken& previous, TToken& token) {
  int desired = GetDesiredIndent(token);
  if (desired < 0) {
    if (Log) Log->LogError("Bad indent level of " + std::to_string(desired) + " on Token " + token.Describe());
    desired = 0;
  }
  const int current = token.XPosition;
  if (desired < current)
    DecreaseIndent(previous, current - desired);
  else if (desired > current)
    IncreaseIndent(previous, desired - current);
  // The token (and white space just put before it) must not be looked at again: positions are
  // stale until the next position process, and a second look would indent it twice.
  ProcessFromIndex = token.TokenIndex + 1;
}

void TIndenter::IncreaseIndent(TToken& previous, int count) {
  if (count <= 0) return;
  if (previous.TokenType == ttWhiteSpace) {
    // Columns here count a tab as one, so spaces put behind tabs would read as another
    // indentation once the tabs are widened again: the whole indent becomes spaces, as a
    // narrowed one does.
    if (previous.SourceCode.find('\t') != std::string::npos)
      previous.SourceCode.assign(previous.SourceCode.size(), ' ');
    previous.SourceCode.append(static_cast<std::size_t>(count), ' ');
    return;
  }
  TokenPtr space = NewToken(ttWhiteSpace);
  space->SourceCode.assign(static_cast<std::size_t>(count), ' ');
  AddTokenToFrontOfBuffer(std::move(space));
}

void TIndenter::DecreaseIndent(TToken& previous, int count) {
  // Only white space can be narrowed; anything else before the token stays as it is.
  if (previous.TokenType != ttWhiteSpace) return;
  const int length = static_cast<int>(previous.SourceCode.size()) - count;
  previous.SourceCode.assign(length > 0 ? static_cast<std::size_t>(length) : 0u, ' ');
}

bool TIndenter::CommentRule(const TToken& token, bool keepCommentsWithCode) {
  return token.TokenType != ttComment || (token.IsSingleLineComment() && keepCommentsWithCode);
}

TSetIndent& TIndenter::IndentSettings() { return Settings->Indent(); }

void TIndenter::JoinWhiteSpace(TToken& token) {
  for (;;) {
    TToken* next = BufferTokens(0);
    if (next->TokenType != ttWhiteSpace || next->FormatFlags.Intersects(FormatFlags)) return;
    token.SourceCode += next->SourceCode;
    RemoveBufferToken(0);
  }
}

bool TIndenter::MayIndent(const TToken& token) const {
  return token.TokenType != ttEOF && !token.FormatFlags.Intersects(FormatFlags);
}

}  // namespace plexor
