/*
 * Takes listed units out of uses clauses and counts them. At the word uses, CheckWholeClause may
 * drop the clause in one go; otherwise the same token goes on to the check for a single unit
 * behind it.
 */
#include "engine/processes/transform/uses_clause_remove.h"

#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace plexor {

void TUsesClauseRemove::FinalSummary() {
  TUsesClauseProcess::FinalSummary();
  if (ChangeCount > 0 && Log)
    Log->LogMessage("Uses clause removal: " + std::to_string(ChangeCount) + " removals were made");
}

bool TUsesClauseRemove::GetIsEnabled() { return Settings && Settings->Uses().RemoveEnabled; }

bool TUsesClauseRemove::MatchesSearch(const std::string& text) const {
  return StringListIndexOf(Settings->Uses().Remove, text) >= 0;
}

bool TUsesClauseRemove::PlansRemoval(const std::string& name, bool& replaceDone) {
  (void)replaceDone;
  // Every listed name is planned for removal, with no replacement to keep a unit.
  return MatchesSearch(name);
}

void TUsesClauseRemove::OnProcessToken(TokenPtr& token) {
  if (IsUsesWord(token->TokenType, token->Word)) {
    bool dropped = false;
    int removed = 0;
    token = CheckWholeClause(std::move(token), dropped, removed);
    if (dropped) {
      // A dropped clause counts by its units: three listed units add three.
      ChangeCount += removed;
      return;
    }
  }
  if (!NameStartsAfter(*token)) return;
  int k = 0;
  GetBufferTokenWithExclusions(k, NotSolidTokens);
  std::string name;
  int last = k;
  if (!UnitNameAt(k, name, last) || !MatchesSearch(name)) return;
  bool removed = false;
  token = RemoveUnit(std::move(token), k, last, removed);
  // RemoveUnit may leave the unit in place, so only a real removal is counted.
  if (removed) ++ChangeCount;
}

}  // namespace plexor
