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
  roundDepth_ = 0;
  enumDepth_ = 0;
  paramDepth_ = 0;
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
  if (enumDepth_ != 0 && roundDepth_ == enumDepth_) return true;
  if (t.RHSColon) return false;
  if (t.InProperty) return true;
  if (t.ProcedureSection == psProcedureDefinition && t.RoundBracketLevel == 1) return true;
  if (paramDepth_ != 0 && roundDepth_ == paramDepth_) return true;
  const bool inFields = (t.StructuredType == stRecord || t.StructuredType == stClass) &&
                        t.ProcedureSection == psNotInProcedure && !t.RHSAssign &&
                        t.RoundBracketLevel == 0 && t.SquareBracketLevel == 0;
  // A field's name starts a declaration or follows another name.
  return inFields && (prevType_ == ttSemiColon || prevType_ == ttComma || FieldsStartAfter.Contains(prevWord_));
}

void TCapitalisation::Follow(const TToken& t) {
  if (!t.IsSolid()) return;
  if (t.TokenType == ttOpenBracket) {
    ++roundDepth_;
    // "= (" or "of (" in a type opens an enumeration.
    if (enumDepth_ == 0 && (t.DeclarationSection == dsType || t.RHSColon) &&
        (prevWord_ == wEquals || prevWord_ == wOf))
      enumDepth_ = roundDepth_;
    // A procedure type's parameters.
    if (paramDepth_ == 0 && (prevWord_ == wProcedure || prevWord_ == wFunction))
      paramDepth_ = roundDepth_;
  } else if (t.TokenType == ttCloseBracket) {
    if (roundDepth_ == enumDepth_) enumDepth_ = 0;
    if (roundDepth_ == paramDepth_) paramDepth_ = 0;
    if (roundDepth_ > 0) --roundDepth_;
  } else if (t.TokenType == ttSemiColon) {
    roundDepth_ = 0;
    enumDepth_ = 0;
    paramDepth_ = 0;
  }
  prevType_ = t.TokenType;
  prevWord_ = t.Word;
}

void TCapitalisation::FixCaps(TToken* token, TCapitalisationType caps) {
  if (!token || token->SourceCode.empty()) return;
  ApplyCapitalisation(token->SourceCode, caps);
}

}  // namespace plexor
