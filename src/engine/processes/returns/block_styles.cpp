#include "engine/processes/returns/block_styles.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TBlockStyles::GetIsEnabled() {
  if (!Clarifying()) return false;
  const TSetReturns& r = ReturnsSettings();
  Block = r.Block;
  BlockBegin = r.BlockBegin;
  Label = r.Label;
  LabelBegin = r.LabelBegin;
  EndElse = r.EndElse;
  return true;
}

void TBlockStyles::OnFileStart() {
  TLineBreakProcess::OnFileStart();
  LastWord = wUnknown;
  WordBeforeLast = wUnknown;
}

void TBlockStyles::ProcessToken(TokenPtr& token) {
  TLineBreakProcess::ProcessToken(token);
  if (token && token->IsSolid()) {
    WordBeforeLast = LastWord;
    LastWord = token->Word;
  }
}

bool TBlockStyles::IsTokenInContext(const TToken& token) {
  static constexpr TWordSet blockWords{wDo, wElse, wEnd, wThen};
  if (blockWords.Contains(token.Word)) return true;
  // The colon after a statement label or a case label; not the one of an exception handler.
  return token.TokenType == ttColon && token.ProcedureSection == psProcedureBody &&
         token.RoundBracketLevel == 0 && WordBeforeLast != wOn;
}

TBlockNewLineStyle TBlockStyles::GetStyle(const TToken& token) {
  const TToken* s = TokenFrom(0, NotSolidTokens);
  if (token.Word == wEnd) return s->Word == wElse ? EndElse : eLeave;
  if (token.TokenType == ttColon) return s->Word == wBegin ? LabelBegin : Label;
  // An "else if" is always joined.
  if (token.Word == wElse && s->Word == wIf) return eNever;
  return s->Word == wBegin ? BlockBegin : Block;
}

void TBlockStyles::EnsureReturnAfter(const TToken& token) {
  const TToken* t = TokenFrom(0, TTokenTypeSet{ttWhiteSpace});
  if (t->TokenType != ttReturn && t->TokenType != ttComment) InsertReturnInBuffer(token);
}

void TBlockStyles::NoReturnAfter() {
  // A comment stops the removal; the space goes in front of it. So does a line break that
  // must stay, which then needs no space before it.
  for (;;) {
    const TToken* t = BufferTokens(0);
    if (t->TokenType == ttReturn && !MayRemoveReturn(*t)) return;
    if (t->TokenType != ttReturn && t->TokenType != ttWhiteSpace) break;
    RemoveBufferToken(0);
  }
  AddTokenToFrontOfBuffer(NewToken(ttWhiteSpace));
}

void TBlockStyles::OnProcessToken(TokenPtr& token) {
  switch (GetStyle(*token)) {
    case eAlways:
      EnsureReturnAfter(*token);
      break;
    case eNever:
      NoReturnAfter();
      break;
    case eLeave:
      break;
  }
}

}  // namespace plexor
