/*
 * Defines the kinds of token and comment, and the named sets of kinds that token tests are written
 * with. The sets are compile-time constants, so asking one costs no set-up at run time. The
 * enumerators' order is also the index into the name tables, so both change together.
 */
#pragma once
#include <string>

#include "base/enum_set.h"

namespace plexor {

enum TTokenType : unsigned char {
  ttReturn,
  ttWhiteSpace,
  ttComment,
  ttWord,
  ttReservedWord,
  ttReservedWordDirective,
  ttBuiltInConstant,
  ttBuiltInType,
  ttOperator,
  ttNumber,
  ttLiteralString,
  ttSemiColon,
  ttColon,
  ttComma,
  ttOpenBracket,
  ttCloseBracket,
  ttOpenSquareBracket,
  ttCloseSquareBracket,
  ttDot,
  ttAssign,
  ttPunctuation,
  ttUnknown,
  ttEOF,
};
// Derived from the last enumerator, so ttEOF must stay last: 22 + 1 gives 23 kinds.
inline constexpr int TokenTypeCount = ttEOF + 1;

using TTokenTypeSet = TEnumSet<TTokenType, TokenTypeCount>;

enum TCommentStyle : unsigned char { eNotAComment, eBracketStar, eCurly, eDoubleSlash };

// The kinds spelt as text; TToken::Describe adds the source text for these.
inline constexpr TTokenTypeSet TextualTokens{ttWord, ttReservedWord, ttReservedWordDirective,
                                             ttBuiltInConstant, ttBuiltInType, ttOperator};
inline constexpr TTokenTypeSet TextOrNumberTokens = TextualTokens + TTokenTypeSet{ttNumber};
// Leaves out ttBuiltInType, which TextualTokens does hold.
inline constexpr TTokenTypeSet ReservedWordTokens{ttReservedWord, ttReservedWordDirective,
                                                  ttBuiltInConstant, ttOperator};
inline constexpr TTokenTypeSet BracketTokens{ttOpenBracket, ttCloseBracket, ttOpenSquareBracket,
                                             ttCloseSquareBracket};
inline constexpr TTokenTypeSet OpenBrackets{ttOpenBracket, ttOpenSquareBracket};
inline constexpr TTokenTypeSet CloseBrackets{ttCloseBracket, ttCloseSquareBracket};
// Not solid: returns, white space and comments.
inline constexpr TTokenTypeSet NotSolidTokens{ttReturn, ttWhiteSpace, ttComment};

std::string TokenTypeToString(TTokenType t);
// Enumeration value name, as "ttReturn" (for dumps).
const char* TokenTypeName(TTokenType t);

}  // namespace plexor
