#include "engine/processes/align/align_vars.h"

#include "engine/settings/settings.h"

namespace plexor {

namespace {
constexpr TTokenTypeSet NotTypeTokens{ttReturn, ttWhiteSpace, ttComment, ttSemiColon, ttColon};
}

bool TAlignVars::GetIsEnabled() { return !Settings->Obfuscate().Enabled && Settings->Align().AlignVars; }

bool TAlignVars::IsTokenInContext(const TToken& token) {
  return token.DeclarationSection == dsVar && InterfaceRuleHolds(token);
}

// Only the first type token after each colon is aligned.
void TAlignVars::OnTokenRead(const TToken& token) {
  if (token.TokenType == ttColon) {
    FoundState = eBefore;
  } else if (!NotTypeTokens.Contains(token.TokenType) && (FoundState == eBefore || FoundState == eUnknown)) {
    FoundState = eOn;
  } else if (FoundState == eOn) {
    FoundState = eAfter;
  } else if (FoundState == eUnknown) {
    FoundState = eBefore;
  }
}

bool TAlignVars::TokenEndsStatement(const TToken& token) {
  if (token.DeclarationSection != dsVar) return true;
  return token.TokenType == ttSemiColon || token.TokenType == ttEOF || ReturnEndsStatement(token);
}

// Fields of records declared among the variables are left alone, and so are the field
// names of a record constant's brackets ("V: TRec = (A: 1; Bee: 2)"): they are values. Its
// closing bracket is no type either, though a block may start there.
bool TAlignVars::TokenIsAligned(const TToken& token) {
  return token.RHSColon && (FoundState == eOn || FoundState == eUnknown) &&
         !NotTypeTokens.Contains(token.TokenType) && token.RecordNestingLevel <= 0 &&
         token.RoundBracketLevel == 0 && token.TokenType != ttCloseBracket;
}

}  // namespace plexor
