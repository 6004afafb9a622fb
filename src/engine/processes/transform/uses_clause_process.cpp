/*
 * Tracks the last solid token handed on, reads unit names ahead in the buffer, and takes single
 * units or a whole clause out of the token stream. ProcessToken updates the tracking after the
 * token's own processing, so during OnProcessToken it still describes what came before. A derived
 * process calls CheckWholeClause at the word uses and RemoveUnit at a separator; clauseMayEmpty_
 * carries the first one's finding to the second until the semicolon has passed.
 */
#include "engine/processes/transform/uses_clause_process.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/settings/settings.h"
#include "engine/tokens/lexeme_rule.h"

namespace plexor {

namespace {

bool IsDirectiveComment(const TToken& token) {
  const std::string& s = token.SourceCode;
  return token.TokenType == ttComment &&
         (s.compare(0, 2, "{$") == 0 || s.compare(0, 3, "(*$") == 0);
}

}  // namespace

TUsesClauseProcess::TUsesClauseProcess() { FormatFlags.Include(eFindReplaceUses); }

void TUsesClauseProcess::OnRunStart() {
  TBufferedTokenProcessor::OnRunStart();
  ChangeCount = 0;
}

void TUsesClauseProcess::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  lastSolidType_ = ttUnknown;
  lastSolidWord_ = wUnknown;
  lastText_.clear();
  clauseMayEmpty_ = false;
}

bool TUsesClauseProcess::IsTokenInContext(const TToken& token) {
  return (token.FileSection == fsInterface || token.FileSection == fsImplementation) &&
         token.InUsesClause;
}

void TUsesClauseProcess::ProcessToken(TokenPtr& token) {
  // The tracking below only serves the process's own work.
  if (!IsEnabled) return;
  TBufferedTokenProcessor::ProcessToken(token);
  // Must follow the base call: CheckWholeClause needs the text in front of the word uses, and
  // FollowsSeparator the solid token before the current one.
  if (token) lastText_ = token->SourceCode;
  if (token && token->IsSolid()) {
    lastSolidType_ = token->TokenType;
    lastSolidWord_ = token->Word;
    if (token->TokenType == ttSemiColon) clauseMayEmpty_ = false;
  }
}

// For "System.SysUtils," at k = 1 the name is joined and last becomes 3. A unit followed by
// anything but a comma or semicolon, such as an "in" path, gives false, and so does one with a
// token that is to be left alone. name and last may have been written even then.
bool TUsesClauseProcess::UnitNameAt(int k, std::string& name, int& last) {
  TToken* first = BufferTokens(k);
  if (first->TokenType != ttWord) return false;
  name = first->SourceCode;
  last = k;
  // Dotted unit names are written without blanks around the dots.
  while (BufferTokens(last + 1)->TokenType == ttDot &&
         TextualTokens.Contains(BufferTokens(last + 2)->TokenType)) {
    name += "." + BufferTokens(last + 2)->SourceCode;
    last += 2;
  }
  for (int i = k; i <= last; ++i)
    if (IsLeftAlone(*this, *BufferTokens(i))) return false;
  int index = last + 1;
  const TToken* after = GetBufferTokenWithExclusions(index, NotSolidTokens);
  return after->TokenType == ttComma || after->TokenType == ttSemiColon;
}

void TUsesClauseProcess::PreviousSolid(const TToken& current, TTokenType& type, TWord& word) const {
  // A blank or comment does not hide the separator before it: the tracked token stands in for it.
  type = current.IsSolid() ? current.TokenType : lastSolidType_;
  word = current.IsSolid() ? current.Word : lastSolidWord_;
}

bool TUsesClauseProcess::NameStartsAfter(const TToken& current) const {
  TTokenType type;
  TWord word;
  PreviousSolid(current, type, word);
  return type == ttComma || IsUsesWord(type, word);
}

bool TUsesClauseProcess::FollowsSeparator() const {
  return lastSolidType_ == ttComma || IsUsesWord(lastSolidType_, lastSolidWord_);
}

// Looks only at the settings, not at which units the clause already names.
bool TUsesClauseProcess::InsertRefills(TFileSection section) const {
  const TSetUses& uses = Settings->Uses();
  if (section == fsInterface) return uses.InsertInterfaceEnabled && !uses.InsertInterface.empty();
  return uses.InsertImplementationEnabled && !uses.InsertImplementation.empty();
}

// First a dry run over the buffer, then the removal. current is the word uses, and the buffer
// starts right behind it. If the clause stays, current comes back unchanged and removedUnits is 0.
TokenPtr TUsesClauseProcess::CheckWholeClause(TokenPtr current, bool& dropped, int& removedUnits) {
  dropped = false;
  removedUnits = 0;
  clauseMayEmpty_ = false;
  int units = 0;
  bool hasDirective = false;
  // A local copy, so that PlansRemoval can follow the replacement through the clause without
  // changing the process's own state.
  bool replaceDone = ReplaceDone();
  bool afterSeparator = true;
  int semicolon = -1;
  for (int i = 0;; ++i) {
    TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF || !t->InUsesClause) break;
    if (t->TokenType == ttSemiColon) {
      semicolon = i;
      break;
    }
    if (IsDirectiveComment(*t)) hasDirective = true;
    if (!t->IsSolid()) continue;
    if (afterSeparator) {
      ++units;
      std::string name;
      int last = i;
      // A unit whose name cannot be read still counts in units but not in removedUnits, so it
      // keeps the clause alive.
      if (UnitNameAt(i, name, last) && PlansRemoval(name, replaceDone)) ++removedUnits;
      i = last;
      afterSeparator = false;
    } else {
      afterSeparator = t->TokenType == ttComma;
    }
  }
  // Without a semicolon the scan ran out of the clause, and nothing is dropped. Two units with one
  // planned removal also keep the clause.
  const bool empties = semicolon >= 0 && units > 0 && removedUnits == units;
  if (!empties) {
    removedUnits = 0;
    return current;
  }
  if (InsertRefills(current->FileSection)) {
    // The insertion downstream puts its units into the emptied clause.
    clauseMayEmpty_ = true;
    removedUnits = 0;
    return current;
  }
  if (hasDirective) {
    removedUnits = 0;
    return current;
  }
  bool hadReturn = false;
  // Removes semicolon + 1 tokens, always from the front: with the semicolon at index 3, four
  // tokens go.
  for (int i = 0; i <= semicolon; ++i) {
    hadReturn = hadReturn || BufferTokens(0)->TokenType == ttReturn;
    RemoveBufferToken(0);
  }
  // Obfuscated lines were broken to their length before this; a line break inside the
  // dropped clause stays, or the lines on either side would run together past it.
  int next = 0;
  const TToken* right = GetBufferTokenWithExclusions(next, TTokenTypeSet{ttWhiteSpace});
  if (hadReturn && Settings && Settings->Obfuscate().Enabled && right->TokenType != ttReturn &&
      !MustStayTogether(lastText_, right->SourceCode))
    AddTokenToFrontOfBuffer(NewReturnToken());
  dropped = true;
  current.reset();
  // The word uses is gone too, so the token behind the clause is handed on in its place.
  return RetrieveToken();
}

TokenPtr TUsesClauseProcess::RemoveUnit(TokenPtr current, int k, int last, bool& removed) {
  removed = false;
  int index = last + 1;
  const TToken* after = GetBufferTokenWithExclusions(index, NotSolidTokens);
  const bool isLast = after->TokenType == ttSemiColon;
  const bool currentIsComma = current->TokenType == ttComma;
  TTokenType prevType;
  TWord prevWord;
  PreviousSolid(*current, prevType, prevWord);
  // A unit in the middle goes with the comma after it, the last one with the comma before it:
  // "uses A, B;" without A is "uses B;", and without B the current comma goes.
  if (isLast) {
    // The only unit goes only when an insertion refills the clause; the comma before the
    // last unit must still be ours to remove.
    if (IsUsesWord(prevType, prevWord) && !clauseMayEmpty_) return current;
    if (prevType == ttComma && !currentIsComma) return current;
  }

  // Each removal moves the rest down, so index k is the next token to go, and afterwards the first
  // one behind the unit.
  for (int i = k; i <= last; ++i) RemoveBufferToken(k);
  bool commaRemoved = false;
  while (BufferTokens(k)->TokenType == ttComma || BufferTokens(k)->TokenType == ttWhiteSpace) {
    if (BufferTokens(k)->TokenType == ttComma) commaRemoved = true;
    RemoveBufferToken(k);
  }
  removed = true;
  if (isLast) {
    if (currentIsComma) {
      // The comma is the current token, not in the buffer, so it is dropped by handing on the next
      // token instead.
      current.reset();
      return RetrieveToken();
    }
    return current;
  }
  if (!commaRemoved) {
    // A comment or line break stood between the unit and its comma.
    int j = k;
    TToken* sep = GetBufferTokenWithExclusions(j, NotSolidTokens);
    if (sep->TokenType == ttComma) RemoveBufferToken(j);
  }
  return current;
}

}  // namespace plexor
