#include "engine/processes/caps/capitalisation.h"

#include "engine/processes/caps/case_change.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// The words after which a record's or class's field list (re)starts.
constexpr TWordSet FieldsStartAfter{wRecord, wClass, wObject, wVar, wPrivate, wProtected,
                                    wPublic, wPublished, wAutomated};

}  // namespace

bool TCapitalisation::GetIsEnabled() {
  return !Settings->Obfuscate().Enabled && Settings->Capitalisation().Enabled;
}

void TCapitalisation::OnFileStart() {
  TTokenProcessor::OnFileStart();
  prevType_ = ttUnknown;
  prevWord_ = wUnknown;
  enumDepth_ = 0;
  paramDepth_ = 0;
  paramColon_ = false;
}

void TCapitalisation::OnProcessToken(TokenPtr& token) {
  const TSetCaps& caps = Settings->Capitalisation();
  switch (token->TokenType) {
    case ttReservedWord:
      FixCaps(token.get(), caps.ReservedWords);
      break;
    case ttReservedWordDirective:
      // A directive word used as a name (a variable called read) keeps its case.
      if (token->IsDirective()) FixCaps(token.get(), caps.Directives);
      break;
    case ttBuiltInConstant:
      if (!IsDeclaredName(*token)) FixCaps(token.get(), caps.Constants);
      break;
    case ttBuiltInType:
      if (!IsDeclaredName(*token)) FixCaps(token.get(), caps.Types);
      break;
    case ttOperator:
      FixCaps(token.get(), caps.Operators);
      break;
    default:
      break;
  }
  Follow(*token);
}

// Run-time type information and published names keep the spelling of the declaration,
// so recasing these would change the program.
bool TCapitalisation::IsDeclaredName(const TToken& t) const {
  if (prevType_ == ttDot) return true;
  if (enumDepth_ != 0 && t.RoundBracketLevel == enumDepth_) return true;
  // A procedural type's parameters, also of a variable's type ("F: function(Byte: Integer)").
  if (paramDepth_ != 0 && t.RoundBracketLevel == paramDepth_ && !paramColon_) return true;
  if (t.RHSColon) return false;
  if (t.InProperty) return true;
  if (t.ProcedureSection == psProcedureDefinition) {
    if (t.RoundBracketLevel == 1) return true;
    // A method's own name.
    if (t.RoundBracketLevel == 0 && t.StructuredType != stNotInStructuredType &&
        (ProcedureWords.Contains(prevWord_) || prevWord_ == wClass))
      return true;
  }
  const bool inFields = (t.StructuredType == stRecord || t.StructuredType == stClass) &&
                        t.ProcedureSection == psNotInProcedure && !t.RHSAssign && t.SquareBracketLevel == 0;
  if (!inFields) return false;
  // A field's name starts a declaration or follows another name.
  if (t.RoundBracketLevel == 0)
    return prevType_ == ttSemiColon || prevType_ == ttComma || FieldsStartAfter.Contains(prevWord_);
  // The fields of a variant part: "0: (Single: Byte; Double: Word)".
  return t.RecordCaseCount > 0 &&
         (prevType_ == ttOpenBracket || prevType_ == ttSemiColon || prevType_ == ttComma);
}

void TCapitalisation::Follow(const TToken& t) {
  if (!t.IsSolid()) return;
  // The context's bracket level counts the brackets of the whole declaration, also
  // across the semicolons between parameters and variant fields.
  const int level = t.RoundBracketLevel;
  if (t.TokenType == ttOpenBracket) {
    // "= (" or "of (" in a type opens an enumeration, so does ": (" outside a variant part.
    if (enumDepth_ == 0 && (t.DeclarationSection == dsType || t.RHSColon) &&
        t.ProcedureSection != psProcedureBody &&
        (prevWord_ == wEquals || prevWord_ == wOf || (prevType_ == ttColon && t.RecordCaseCount == 0)))
      enumDepth_ = level;
    // A procedure type's parameters.
    if (paramDepth_ == 0 && (prevWord_ == wProcedure || prevWord_ == wFunction)) {
      paramDepth_ = level;
      paramColon_ = false;
    }
  } else if (t.TokenType == ttCloseBracket) {
    if (level < enumDepth_) enumDepth_ = 0;
    if (level < paramDepth_) paramDepth_ = 0;
  } else if (t.TokenType == ttSemiColon) {
    if (level == 0) enumDepth_ = paramDepth_ = 0;
    if (level == paramDepth_) paramColon_ = false;
  } else if (t.TokenType == ttColon && level == paramDepth_) {
    paramColon_ = true;
  }
  prevType_ = t.TokenType;
  prevWord_ = t.Word;
}

void TCapitalisation::FixCaps(TToken* token, TCapitalisationType caps) {
  if (!token || token->SourceCode.empty()) return;
  ApplyCapitalisation(token->SourceCode, caps);
}

}  // namespace plexor
