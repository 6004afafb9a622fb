/*
 * Warns at the words Real and Real48 where the declaration section is dsVar; in any other section
 * they pass without a warning. Each word has its own message.
 */
#include "engine/processes/warnings/warn_real_type.h"

namespace plexor {

void TWarnRealType::OnProcessToken(TokenPtr& token) {
  if (token->DeclarationSection != dsVar) return;
  if (token->Word == wReal)
    LogWarning(*token,
               "Real type used. This type is obsolete and is seldom useful. See the help for details");
  else if (token->Word == wReal48)
    LogWarning(*token,
               "Real48 type used. This type is obsolete and is seldom useful. See the help for details");
}

}  // namespace plexor
