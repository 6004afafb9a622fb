#include "engine/processes/warnings/warn_assign_to_function_name.h"

namespace plexor {

std::string TWarnAssignToFunctionName::TopName() const {
  return FunctionNames.empty() ? std::string() : FunctionNames.back();
}

void TWarnAssignToFunctionName::PopName() {
  if (!FunctionNames.empty()) FunctionNames.pop_back();
}

void TWarnAssignToFunctionName::OnProcessToken(TokenPtr& token) {
  if (token->ClassDefinitionSection != cdNotInClassDefinition) return;
  switch (token->ProcedureSection) {
    case psNotInProcedure:
      FunctionNames.clear();
      break;
    case psProcedureDefinition: {
      if (!ProcedureWords.Contains(token->Word)) break;
      TToken* first = FirstSolidToken();
      // A procedural type ("x: procedure;", "p: function(a: Integer): Boolean") names no
      // routine: nothing to push.
      if (!TextualTokens.Contains(first->TokenType)) break;
      std::string name = first->SourceCode;
      TToken* second = NextSolidTokenAfter(first);
      if (second->TokenType == ttDot && first->TokenType == ttWord)
        name = NextSolidTokenAfter(second)->SourceCode;
      FunctionNames.push_back(name);
      break;
    }
    case psProcedureBody: {
      while (static_cast<int>(FunctionNames.size()) > token->ProcedureNestingLevel) PopName();
      // Only an assignment to the name is reported: a recursive call or a procedure's own
      // name used in its body is no assignment.
      if (token->TokenType == ttWord && !FunctionNames.empty() && token->SourceCode == TopName() &&
          FirstSolidToken()->TokenType == ttAssign)
        LogWarning(*token, "Assignment to the function name \"" + TopName() +
                               "\" is deprecated, Use assignment to \"Result\"");
      break;
    }
    default:
      break;
  }
}

}  // namespace plexor
