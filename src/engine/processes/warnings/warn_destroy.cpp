#include "engine/processes/warnings/warn_destroy.h"

namespace plexor {

void TWarnDestroy::OnProcessToken(TokenPtr& token) {
  if (token->ProcedureSection != psProcedureBody || token->TokenType != ttDot) return;
  // Only directly after the dot: "inherited Destroy" has none, "Obj . Destroy" is let be.
  if (SameText(BufferTokens(0)->SourceCode, "destroy"))
    LogWarning(*token,
               "Destroy should not normally be called. You may want to use FreeAndNil(MyObj), or "
               "MyObj.Free, or MyForm.Release");
}

}  // namespace plexor
