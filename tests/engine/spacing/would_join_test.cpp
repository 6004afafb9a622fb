/*
 * WouldJoin gets a table of token pairs, each side given as a type and its text, and its answer is
 * compared with the flag in the row. True means that the two texts need something between them.
 * The check does not stop at a failing row, and prints the two texts of each one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/processes/spacing/would_join.h"

namespace plexor {
namespace {

// Pairs the tokeniser reads back as the same two tokens, or not, when nothing stands
// between them.
TEST(WouldJoin, PairsThatRunTogether) {
  struct Pair {
    TTokenType leftType;
    const char* left;
    TTokenType rightType;
    const char* right;
    bool joins;
  };
  // The order within a pair counts: a number before a dot joins, as "1." can be read as one
  // number, while a dot before a number stays apart. A sign before "$1" stays a token of its own
  // as well.
  const std::vector<Pair> pairs = {
      {ttWord, "a", ttWord, "b", true},
      {ttReservedWord, "end", ttNumber, "1", true},
      {ttNumber, "1", ttDot, ".", true},
      {ttNumber, "$FF", ttWord, "h", true},
      {ttNumber, "1e", ttOperator, "-", true},
      {ttLiteralString, "'a'", ttLiteralString, "#13", true},
      {ttOpenBracket, "(", ttOperator, "*", true},
      {ttOperator, "/", ttOperator, "/", true},
      {ttColon, ":", ttOperator, "=", true},
      {ttOperator, "-", ttOperator, "-", true},
      {ttOperator, "<", ttOperator, ">", true},
      {ttOperator, "+", ttCloseBracket, ")", false},  // a punctuation run stops before ")"
      {ttWord, "a", ttDot, ".", false},
      {ttDot, ".", ttNumber, "5", false},
      {ttDot, ".", ttDot, ".", false},
      {ttOperator, "=", ttOperator, "-", false},
      {ttOperator, "-", ttOpenBracket, "(", false},
      {ttOperator, "-", ttNumber, "$1", false},
      {ttOperator, "@", ttOperator, "@", false},
      {ttOperator, "^", ttSemiColon, ";", false},
      {ttWord, "a", ttSemiColon, ";", false},
      {ttCloseBracket, ")", ttWord, "b", false},
      {ttReservedWord, "and", ttOpenBracket, "(", false},
      {ttWhiteSpace, " ", ttWord, "b", false},
  };
  for (const auto& p : pairs) {
    EXPECT_EQ(p.joins, WouldJoin(p.leftType, p.left, p.rightType, p.right))
        << p.left << " " << p.right;
  }
}

}  // namespace
}  // namespace plexor
