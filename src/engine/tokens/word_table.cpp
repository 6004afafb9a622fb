#include "engine/tokens/word_table.h"

#include <cstdint>
#include <cstring>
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

// The lower-case texts of the table in an open-addressing hash table built by the compiler:
// every word of every unit is looked up, and the table costs nothing at start.
constexpr const char* kTexts[WordTableCount] = {
#define PLEXOR_WORD(text, type, word) text,
#include "engine/tokens/word_list.inc"
#undef PLEXOR_WORD
};

constexpr std::size_t kLongest = 16;
constexpr std::size_t kSlots = 512;  // a power of two, over three times the entries

constexpr char Lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

constexpr std::uint32_t HashStep(std::uint32_t h, char c) {
  return (h ^ static_cast<unsigned char>(c)) * 16777619u;  // FNV-1a
}

struct TWordIndex {
  char lower[WordTableCount][kLongest] = {};
  unsigned char length[WordTableCount] = {};
  std::int16_t slot[kSlots] = {};  // table entry + 1; 0 for an empty slot
};

constexpr TWordIndex BuildIndex() {
  TWordIndex index;
  for (int i = 0; i < WordTableCount; ++i) {
    std::uint32_t h = 2166136261u;
    std::size_t n = 0;
    for (const char* c = kTexts[i]; *c; ++c, ++n) {
      if (n >= kLongest) throw "a word of the table is longer than kLongest";
      index.lower[i][n] = Lower(*c);
      h = HashStep(h, index.lower[i][n]);
    }
    index.length[i] = static_cast<unsigned char>(n);
    // First match in table order wins: a text already there keeps its entry.
    for (std::size_t s = h & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
      const int e = index.slot[s] - 1;
      if (e < 0) {
        index.slot[s] = static_cast<std::int16_t>(i + 1);
        break;
      }
      if (std::string_view(index.lower[e], index.length[e]) == std::string_view(index.lower[i], n)) break;
    }
  }
  return index;
}

constexpr TWordIndex kIndex = BuildIndex();

}  // namespace

void TypeOfWord(std::string_view text, TTokenType& tokenType, TWord& word) {
  tokenType = ttWord;
  word = wUnknown;
  if (text.empty() || text.size() > kLongest) return;
  char buf[kLongest];
  std::uint32_t h = 2166136261u;
  for (std::size_t i = 0; i < text.size(); ++i) {
    buf[i] = Lower(text[i]);
    h = HashStep(h, buf[i]);
  }
  for (std::size_t s = h & (kSlots - 1);; s = (s + 1) & (kSlots - 1)) {
    const int e = kIndex.slot[s] - 1;
    if (e < 0) return;
    if (kIndex.length[e] == text.size() && std::memcmp(kIndex.lower[e], buf, text.size()) == 0) {
      tokenType = WordTable[e].WordType;
      word = WordTable[e].Word;
      return;
    }
  }
}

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
