#include "engine/processes/returns/remove_returns_after_begin.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TRemoveReturnsAfterBegin::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveReturns; }

bool TRemoveReturnsAfterBegin::IsTokenInContext(const TToken& token) {
  return token.ProcedureSection == psProcedureBody;
}

void TRemoveReturnsAfterBegin::OnProcessToken(TokenPtr& /*token*/) {
  // The run stops at a comment: blank lines after a comment that follows "begin" stay.
  KeepOneReturnOfRun();
}

}  // namespace plexor
