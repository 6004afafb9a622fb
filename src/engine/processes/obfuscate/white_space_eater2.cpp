/*
 * Removes white space between tokens that stay distinct without it. For each token, OnProcessToken
 * looks at the space behind it and the token after that; the space goes only if NeedSpaceBetween
 * finds no need for it and the two texts would not run together.
 */
#include "engine/processes/obfuscate/white_space_eater2.h"

#include "engine/processes/obfuscate/leave_alone.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Letters and digits (every byte of 0x80 and above is a letter), underscores and dots.
bool IsTextual(const std::string& text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!IsLetterByte(c) && !IsDigitByte(c) && c != '_' && c != '.') return false;
  }
  // Empty text gets here too and counts as textual.
  return true;
}

}  // namespace

bool TWhiteSpaceEater2::GetIsEnabled() {
  return Settings && Settings->Obfuscate().Enabled && Settings->Obfuscate().RemoveWhiteSpace;
}

// True when exactly one side is textual: "+" beside "b" qualifies, "and" beside "b" does not.
bool TWhiteSpaceEater2::OnlyOneText(const TToken& before, const TToken& after) {
  return IsTextual(before.SourceCode) != IsTextual(after.SourceCode);
}

// The first rule that matches decides, and a pair that matches none keeps its space. The answer
// goes by token types, so the caller still has to compare the texts.
bool TWhiteSpaceEater2::NeedSpaceBetween(const TToken& before, const TToken& after) {
  const TTokenType b = before.TokenType;
  const TTokenType a = after.TokenType;
  if (BracketTokens.Contains(b) || BracketTokens.Contains(a)) return false;
  static constexpr TTokenTypeSet noSpaceTypes{ttReturn, ttLiteralString, ttSemiColon, ttColon,
                                              ttComma,  ttDot,           ttAssign};
  if (noSpaceTypes.Contains(b) || noSpaceTypes.Contains(a)) return false;
  // Of two blanks in a row the first is not needed; the second is then judged against the real
  // neighbour.
  if (b == ttWhiteSpace || a == ttWhiteSpace) return false;
  if (TextOrNumberTokens.Contains(b) && !TextOrNumberTokens.Contains(a)) return false;
  if (b != a && (b == ttOperator || a == ttOperator) && OnlyOneText(before, after)) return false;
  return true;
}

void TWhiteSpaceEater2::OnProcessToken(TokenPtr& token) {
  for (;;) {
    TToken* space = BufferTokens(0);
    if (space->TokenType != ttWhiteSpace || IsLeftAlone(*this, *space)) break;
    TToken* after = BufferTokens(1);
    if (NeedSpaceBetween(*token, *after)) break;
    // Where the rules above would let two tokens run into one, the space stays.
    if (WouldRunTogether(token->SourceCode, after->SourceCode))
      break;
    RemoveBufferToken(0);
  }
}

}  // namespace plexor
