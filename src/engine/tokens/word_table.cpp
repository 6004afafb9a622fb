/*
 * Maps the text of a word to its token type and TWord value, and a TWord value to its name. The
 * word list is expanded into both WordTable and kTexts, so an entry number means the same word in
 * each. At compile time BuildIndex sorts the lower-cased texts into groups in kIndex; TypeOfWord
 * searches one group there and takes its answer from the WordTable row.
 */
#include "engine/tokens/word_table.h"

#include <string>
#include <string_view>

#include "engine/tokens/token.h"

namespace plexor {

const TRReservedWordMap WordTable[WordTableCount] = {
#define PLEXOR_WORD(text, type, word) {text, type, word},
#include "engine/tokens/word_list.inc"
#undef PLEXOR_WORD
};

namespace {

// The table's lower-case texts grouped by length and first byte, built by the compiler:
// every word of every unit is looked up, most of them names that are in no group or share
// it with one or two entries, so a lookup compares a few bytes and hashes nothing.
constexpr const char* kTexts[WordTableCount] = {
#define PLEXOR_WORD(text, type, word) text,
#include "engine/tokens/word_list.inc"
#undef PLEXOR_WORD
};

// Longest word the table may hold, and so the longest text worth looking up. Adding a longer word
// stops the build until this is raised.
constexpr std::size_t kLongest = 16;

constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// Entry numbers, group starts and group sizes are all stored as unsigned char and would wrap in a
// larger table.
static_assert(WordTableCount < 256, "entries are numbered in bytes");

struct TWordIndex {
  char lower[WordTableCount][kLongest] = {};
  unsigned char length[WordTableCount] = {};
  // The entries of length n starting with byte c are order[start[n][c]] onwards, count[n][c]
  // of them, in table order; a text that comes twice keeps its first entry only.
  unsigned char start[kLongest + 1][128] = {};
  // The first index is the length itself, 1 to 16; row 0 stays empty.
  unsigned char count[kLongest + 1][128] = {};
  unsigned char order[WordTableCount] = {};
};

// A counting sort by length and first byte. It runs as a constant expression, so reaching a throw
// is a build error. A list shorter than WordTableCount fails as well, because the leftover kTexts
// pointers are null and get read.
constexpr TWordIndex BuildIndex() {
  TWordIndex index;
  bool kept[WordTableCount] = {};
  for (int i = 0; i < WordTableCount; ++i) {
    std::size_t n = 0;
    for (const char* c = kTexts[i]; *c; ++c, ++n) {
      if (n >= kLongest) throw "a word of the table is longer than kLongest";
      if (static_cast<unsigned char>(*c) >= 128) throw "a word of the table is not ASCII";
      index.lower[i][n] = Lower(*c);
    }
    if (n == 0) throw "an empty word in the table";
    index.length[i] = static_cast<unsigned char>(n);
    kept[i] = true;
    // If entries 5 and 9 have equal text, 9 gets no place in order, and TypeOfWord answers with
    // row 5.
    for (int e = 0; e < i; ++e)
      if (kept[e] && std::string_view(index.lower[e], index.length[e]) == std::string_view(index.lower[i], n))
        kept[i] = false;
  }
  for (int i = 0; i < WordTableCount; ++i)
    if (kept[i]) ++index.count[index.length[i]][static_cast<unsigned char>(index.lower[i][0])];
  // Groups lie end to end: when neighbours hold 2, 0 and 3 entries and the first starts at 0, the
  // others start at 2 and 2, and the next group at 5.
  int next = 0;
  for (std::size_t n = 0; n <= kLongest; ++n)
    for (int c = 0; c < 128; ++c) {
      index.start[n][c] = static_cast<unsigned char>(next);
      next += index.count[n][c];
    }
  unsigned char filled[kLongest + 1][128] = {};
  for (int i = 0; i < WordTableCount; ++i) {
    if (!kept[i]) continue;
    const std::size_t n = index.length[i];
    const auto c = static_cast<unsigned char>(index.lower[i][0]);
    index.order[index.start[n][c] + filled[n][c]++] = static_cast<unsigned char>(i);
  }
  return index;
}

constexpr TWordIndex kIndex = BuildIndex();

}  // namespace

void TypeOfWord(std::string_view text, TTokenType& tokenType, TWord& word) {
  // Set before any test, so that every early return already carries the answer for no match.
  tokenType = ttWord;
  word = wUnknown;
  const std::size_t n = text.size();
  if (n == 0 || n > kLongest) return;
  const auto first = static_cast<unsigned char>(Lower(text[0]));
  // The index has 128 columns, so a first byte beyond ASCII must not reach it. Later ones simply
  // fail to match.
  if (first >= 128) return;
  const unsigned char* e = kIndex.order + kIndex.start[n][first];
  for (const unsigned char* end = e + kIndex.count[n][first]; e != end; ++e) {
    const char* lower = kIndex.lower[*e];
    // The group already guarantees the first byte; a one-letter text matches without a comparison.
    std::size_t i = 1;
    while (i < n && Lower(text[i]) == lower[i]) ++i;
    if (i == n) {
      tokenType = WordTable[*e].WordType;
      word = WordTable[*e].Word;
      return;
    }
  }
}

// The value is the index, so names must follow the order of TWord exactly. Values past the last
// word give "wUnknown" instead of reading beyond the array.
const char* WordName(TWord w) {
  static const char* const names[WordCount] = {
    "wUnknown",
    "wArray",
    "wAsm",
    "wBegin",
    "wCase",
    "wClass",
    "wConst",
    "wConstructor",
    "wDestructor",
    "wDispinterface",
    "wDo",
    "wDownto",
    "wElse",
    "wEnd",
    "wExcept",
    "wExports",
    "wFile",
    "wFinalization",
    "wFinally",
    "wFor",
    "wFunction",
    "wGoto",
    "wIf",
    "wImplementation",
    "wInherited",
    "wInitialization",
    "wInline",
    "wInterface",
    "wLabel",
    "wLibrary",
    "wObject",
    "wOf",
    "wOut",
    "wPacked",
    "wProcedure",
    "wProgram",
    "wProperty",
    "wRaise",
    "wRecord",
    "wRepeat",
    "wResourcestring",
    "wSet",
    "wThen",
    "wThreadvar",
    "wTo",
    "wTry",
    "wType",
    "wUnit",
    "wUntil",
    "wUses",
    "wVar",
    "wWhile",
    "wWith",
    "wAt",
    "wOn",
    "wAbsolute",
    "wExternal",
    "wPascal",
    "wSafecall",
    "wAbstract",
    "wFar",
    "wPrivate",
    "wStdcall",
    "wAssembler",
    "wForward",
    "wProtected",
    "wStored",
    "wAutomated",
    "wIndex",
    "wPublic",
    "wVirtual",
    "wCdecl",
    "wMessage",
    "wPublished",
    "wWrite",
    "wDefault",
    "wName",
    "wRead",
    "wWriteOnly",
    "wDispid",
    "wNear",
    "wReadOnly",
    "wDynamic",
    "wNodefault",
    "wRegister",
    "wExport",
    "wOverride",
    "wOverload",
    "wResident",
    "wImplements",
    "wReintroduce",
    "wDeprecated",
    "wPlatform",
    "wAnd",
    "wAs",
    "wDiv",
    "wIn",
    "wIs",
    "wMod",
    "wNot",
    "wOr",
    "wShl",
    "wShr",
    "wXor",
    "wNil",
    "wTrue",
    "wFalse",
    "wBoolean",
    "wByteBool",
    "wWordBool",
    "wLongBool",
    "wInteger",
    "wCardinal",
    "wShortint",
    "wSmallint",
    "wLongint",
    "wInt64",
    "wByte",
    "wWord",
    "wLongword",
    "wChar",
    "wWidechar",
    "wString",
    "wWidestring",
    "wSingle",
    "wDouble",
    "wExtended",
    "wReal",
    "wReal48",
    "wComp",
    "wCurrency",
    "wAtSign",
    "wHat",
    "wTimes",
    "wFloatDiv",
    "wPlus",
    "wMinus",
    "wEquals",
    "wGreaterThan",
    "wLessThan",
    "wGreaterThanOrEqual",
    "wLessThanOrEqual",
    "wNotEqual"};
  return static_cast<int>(w) < WordCount ? names[w] : "wUnknown";
}

}  // namespace plexor
