#include "engine/processes/returns/remove_returns_before_end.h"

#include "engine/settings/settings.h"

namespace plexor {

bool TRemoveReturnsBeforeEnd::GetIsEnabled() { return Clarifying() && ReturnsSettings().RemoveReturns; }

bool TRemoveReturnsBeforeEnd::IsTokenInContext(const TToken& token) {
  return token.ProcedureSection == psProcedureBody;
}

void TRemoveReturnsBeforeEnd::OnProcessToken(TokenPtr& /*token*/) {
  // The current return stays: exactly one line break before the "end".
  const int end = RunEnd();
  if (Buffer[static_cast<std::size_t>(end)]->Word != wEnd) return;
  for (int i = end - 1; i >= 0; --i)
    if (const TToken& t = *Buffer[static_cast<std::size_t>(i)]; t.TokenType == ttReturn && MayRemoveReturn(t))
      RemoveBufferToken(i);
}

}  // namespace plexor
