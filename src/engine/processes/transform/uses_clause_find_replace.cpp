/*
 * Swaps the first matching unit of a file for the replacement text and passes later matches to
 * RemoveUnit. At the word uses, CheckWholeClause first plays the clause through with PlansRemoval,
 * and single units are handled only if the clause stays. DoneReplace links both paths: it is reset
 * for each file, not for each clause, so a replacement in the interface clause also counts for the
 * implementation clause.
 */
#include "engine/processes/transform/uses_clause_find_replace.h"

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor {

void TUsesClauseFindReplace::OnFileStart() {
  TUsesClauseProcess::OnFileStart();
  DoneReplace = false;
}

void TUsesClauseFindReplace::FinalSummary() {
  TUsesClauseProcess::FinalSummary();
  if (ChangeCount > 0 && Log)
    Log->LogMessage("Uses clause find/replace: " + std::to_string(ChangeCount) +
                    " changes were made");
}

bool TUsesClauseFindReplace::GetIsEnabled() {
  return Settings && Settings->Uses().FindReplaceEnabled;
}

bool TUsesClauseFindReplace::MatchesSearch(const std::string& text) const {
  return StringListIndexOf(Settings->Uses().Find, text) >= 0;
}

bool TUsesClauseFindReplace::PlansRemoval(const std::string& name, bool& replaceDone) {
  if (!MatchesSearch(name)) return false;
  // With no replacement units the group is simply removed.
  if (!replaceDone && !Settings->Uses().GetReplace().empty()) {
    // This sets the caller's flag, not DoneReplace, so the trial run changes no state. With Find
    // A, B and Replace C, "uses A, B;" plans A as replaced and B as removed, which leaves one
    // unit.
    replaceDone = true;
    return false;
  }
  return true;
}

void TUsesClauseFindReplace::OnProcessToken(TokenPtr& token) {
  if (IsUsesWord(token->TokenType, token->Word)) {
    bool dropped = false;
    int removed = 0;
    token = CheckWholeClause(std::move(token), dropped, removed);
    if (dropped) return;
  }
  if (!NameStartsAfter(*token)) return;
  int k = 0;
  GetBufferTokenWithExclusions(k, NotSolidTokens);
  std::string name;
  int last = k;
  if (!UnitNameAt(k, name, last) || !MatchesSearch(name)) return;

  const std::string replacement = Settings->Uses().GetReplace();
  if (!DoneReplace && !replacement.empty()) {
    DoneReplace = true;
    // All the replacement units go into the one token, comma separated.
    BufferTokens(k)->SourceCode = replacement;
    // The index stays at k + 1 because later tokens move down: for "A.B", last is k + 2 and two
    // removals take the dot and B.
    for (int i = k + 1; i <= last; ++i) RemoveBufferToken(k + 1);
    ++ChangeCount;
    return;
  }
  bool removed = false;
  token = RemoveUnit(std::move(token), k, last, removed);
}

}  // namespace plexor
