#include "engine/tokens/word_table.h"

#include <string>
#include <unordered_map>

#include "engine/tokens/token.h"

namespace plexor {

const TRReservedWordMap WordTable[WordTableCount] = {
#define PLEXOR_WORD(text, type, word) {text, type, word},
#include "engine/tokens/word_list.inc"
#undef PLEXOR_WORD
};

namespace {

struct WordIndex {
  std::unordered_map<std::string, int> byLowerText;
  WordIndex() {
    // First match in table order wins, so keep the first entry of any text.
    for (int i = 0; i < WordTableCount; ++i) byLowerText.emplace(AsciiLowerCase(WordTable[i].Text), i);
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
  if (text.empty() || text.size() > 16) return;
  char buf[17];
  for (std::size_t i = 0; i < text.size(); ++i) buf[i] = AsciiLower(text[i]);
  const auto& map = Index().byLowerText;
  auto it = map.find(std::string(buf, text.size()));
  if (it == map.end()) return;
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
