#pragma once
#include "engine/tokens/token.h"

namespace plexor {

// True for a word the token context places where a name is declared that the compiled
// program keeps as it is spelt (run-time type information, published tables): a type's
// name, an enumeration value or a procedure type's parameter, a property, a field (also
// of a variant part), a method and its parameters. Recasing such a word changes the
// object code.
inline bool IsDeclaredNameByContext(const TToken& t) {
  // An attribute's arguments are values: "[Stored(True)]".
  if (t.Marks.Contains(cmAttribute)) return false;
  // Inside the brackets of a declared type (a procedural type's parameters, also of a
  // variable or field, "F: function(Data: Pointer)"; an enumeration), not in a typed
  // constant's value. The "=" of "TFoo = record" still stands on a record's first field.
  if (t.RoundBracketLevel > 0 && t.DeclarationSection != dsNotInDeclaration && !t.RHSAssign &&
      (t.ProcedureSection == psNotInProcedure || t.ProcedureSection == psProcedureDeclarations) &&
      (!t.RHSEquals || t.StructuredType != stNotInStructuredType))
    return true;
  if (t.RHSColon || t.RHSAssign) return false;
  if (t.InProperty) return t.SquareBracketLevel == 0;
  if (t.DeclarationSection == dsType && t.StructuredType == stNotInStructuredType &&
      t.ProcedureSection == psNotInProcedure)
    return t.RoundBracketLevel == 0 ? !t.RHSEquals : t.RHSEquals && t.RoundBracketLevel == 1;
  if (t.StructuredType == stNotInStructuredType || t.ClassDefinitionSection == cdHeritage)
    return false;
  if (t.ProcedureSection == psProcedureDefinition) return t.RoundBracketLevel <= 1;
  // Inside brackets only the fields of a variant part: "0: (Single: Byte)".
  return t.ProcedureSection == psNotInProcedure && (t.RoundBracketLevel == 0 || t.RecordCaseCount > 0) &&
         t.SquareBracketLevel == 0;
}

}  // namespace plexor
