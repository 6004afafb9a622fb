#include "engine/tokens/word_table.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/tokens/token.h"

namespace plexor {

const TRReservedWordMap WordTable[WordTableCount] = {
#define PLEXOR_WORD(text, type, word) {text, type, word},
#include "engine/tokens/word_list.inc"
#undef PLEXOR_WORD
};

namespace {

// Lower-case texts of the table mapped to their entry; lookups build no string.
struct WordIndex {
  std::vector<std::string> lowerTexts;
  std::unordered_map<std::string_view, int> byLowerText;
  std::size_t longest = 0;
  WordIndex() {
    lowerTexts.reserve(WordTableCount);
    for (int i = 0; i < WordTableCount; ++i) {
      lowerTexts.push_back(AsciiLowerCase(WordTable[i].Text));
      longest = std::max(longest, lowerTexts.back().size());
    }
    // First match in table order wins, so keep the first entry of any text.
    for (int i = 0; i < WordTableCount; ++i) byLowerText.emplace(lowerTexts[i], i);
  }
};

const WordIndex& Index() {
  static const WordIndex index;
  return index;
}

}  // namespace

void TypeOfWord(std::string_view text, TTokenType& tokenType, TWord& word) {
  tokenType = ttWord;
  word = wUnknown;
  const WordIndex& index = Index();
  if (text.empty() || text.size() > index.longest) return;
  char buf[32];
  for (std::size_t i = 0; i < text.size(); ++i) buf[i] = AsciiLower(text[i]);
  auto it = index.byLowerText.find(std::string_view(buf, text.size()));
  if (it == index.byLowerText.end()) return;
  tokenType = WordTable[it->second].WordType;
  word = WordTable[it->second].Word;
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
