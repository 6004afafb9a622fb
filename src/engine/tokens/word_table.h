/*
 * Defines the vocabulary for Pascal words: a TWord value for each known word or operator, the row
 * type of the lookup table, and sets that group words by their role in the source. TypeOfWord
 * turns text into a token type and a TWord, which can then be tested against the sets. The sets
 * overlap, so membership tells what a word may be, not what it is at a given place.
 */
#pragma once
#include <string>
#include <string_view>

#include "base/enum_set.h"
#include "engine/tokens/token_types.h"

namespace plexor {

// The order matters: WordName uses the value as an index into its own list, so a new word goes at
// the same position in both. wUnknown is 0 and doubles as the answer for text that is not in the
// table.
enum TWord : unsigned char {
  wUnknown,
  wArray,
  wAsm,
  wBegin,
  wCase,
  wClass,
  wConst,
  wConstructor,
  wDestructor,
  wDispinterface,
  wDo,
  wDownto,
  wElse,
  wEnd,
  wExcept,
  wExports,
  wFile,
  wFinalization,
  wFinally,
  wFor,
  wFunction,
  wGoto,
  wIf,
  wImplementation,
  wInherited,
  wInitialization,
  wInline,
  wInterface,
  wLabel,
  wLibrary,
  wObject,
  wOf,
  wOut,
  wPacked,
  wProcedure,
  wProgram,
  wProperty,
  wRaise,
  wRecord,
  wRepeat,
  wResourcestring,
  wSet,
  wThen,
  wThreadvar,
  wTo,
  wTry,
  wType,
  wUnit,
  wUntil,
  wUses,
  wVar,
  wWhile,
  wWith,
  wAt,
  wOn,
  wAbsolute,
  wExternal,
  wPascal,
  wSafecall,
  wAbstract,
  wFar,
  wPrivate,
  wStdcall,
  wAssembler,
  wForward,
  wProtected,
  wStored,
  wAutomated,
  wIndex,
  wPublic,
  wVirtual,
  wCdecl,
  wMessage,
  wPublished,
  wWrite,
  wDefault,
  wName,
  wRead,
  wWriteOnly,
  wDispid,
  wNear,
  wReadOnly,
  wDynamic,
  wNodefault,
  wRegister,
  wExport,
  wOverride,
  wOverload,
  wResident,
  wImplements,
  wReintroduce,
  wDeprecated,
  wPlatform,
  wAnd,
  wAs,
  wDiv,
  wIn,
  wIs,
  wMod,
  wNot,
  wOr,
  wShl,
  wShr,
  wXor,
  wNil,
  wTrue,
  wFalse,
  wBoolean,
  wByteBool,
  wWordBool,
  wLongBool,
  wInteger,
  wCardinal,
  wShortint,
  wSmallint,
  wLongint,
  wInt64,
  wByte,
  wWord,
  wLongword,
  wChar,
  wWidechar,
  wString,
  wWidestring,
  wSingle,
  wDouble,
  wExtended,
  wReal,
  wReal48,
  wComp,
  wCurrency,
  wAtSign,
  wHat,
  wTimes,
  wFloatDiv,
  wPlus,
  wMinus,
  wEquals,
  wGreaterThan,
  wLessThan,
  wGreaterThanOrEqual,
  wLessThanOrEqual,
  wNotEqual,
};
// Counts on wNotEqual being last; a value added after it would fall outside TWordSet and WordName.
inline constexpr int WordCount = wNotEqual + 1;

using TWordSet = TEnumSet<TWord, WordCount>;
// The types a word-table entry can carry (ttWord..ttOperator).
using TWordType = TTokenType;

// One row per entry of the word list. Text may be in any case, since the index lower-cases its own
// copy.
struct TRReservedWordMap {
  const char* Text;
  TWordType WordType;
  TWord Word;
};

// Must equal the number of entries in the word list: more or fewer do not compile. It changes with
// every word added or removed.
inline constexpr int WordTableCount = 142;
extern const TRReservedWordMap WordTable[WordTableCount];

// Case-insensitive (ASCII) lookup; no match gives ttWord and wUnknown.
void TypeOfWord(std::string_view text, TTokenType& tokenType, TWord& word);
// Enumeration value name, as "wBegin" (for dumps).
const char* WordName(TWord w);

// In Pascal wRepeat is closed by until and the others here by end, the two words of OutdentWords.
// A case also closes with end, but wCase is in PairedWords.
inline constexpr TWordSet IndentWords{wAsm, wBegin, wRecord, wRepeat, wTry};
inline constexpr TWordSet PairedWords{wCase, wFor, wIf, wUntil, wWhile};
inline constexpr TWordSet OutdentWords{wEnd, wUntil};
inline constexpr TWordSet SectionWords{wFinalization, wImplementation, wInitialization,
                                       wInterface,    wLibrary,        wProgram};
inline constexpr TWordSet Declarations{wConst, wLabel, wResourcestring, wThreadvar, wType, wVar};
inline constexpr TWordSet PropertyDirectives{wStored,    wWrite,  wDefault,  wRead,      wWriteOnly,
                                             wDispid,    wReadOnly, wNodefault, wImplements};
inline constexpr TWordSet ExportDirectives{wIndex, wName};
// The three HintDirectives are repeated here and in ProcedureDirectives, so a change to the hints
// has to be made in all three sets.
inline constexpr TWordSet VariableDirectives{wLibrary, wAbsolute, wRegister, wDeprecated, wPlatform};
inline constexpr TWordSet ProcedureDirectives{
    wInline,  wLibrary, wExternal,  wPascal, wSafecall, wAbstract,    wFar,        wStdcall, wAssembler,
    wForward, wAutomated, wVirtual, wCdecl,  wMessage,  wName,        wDispid,     wNear,    wDynamic,
    wRegister, wExport, wOverride,  wOverload, wResident, wReintroduce, wDeprecated, wPlatform};
inline constexpr TWordSet ClassDirectives{wPrivate, wProtected, wAutomated, wPublic, wPublished};
inline constexpr TWordSet HintDirectives{wLibrary, wDeprecated, wPlatform};
inline constexpr TWordSet ProcedureWords{wConstructor, wDestructor, wFunction, wProcedure};

}  // namespace plexor
