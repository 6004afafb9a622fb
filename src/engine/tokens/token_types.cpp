/*
 * Turns enumeration values into text for messages and dumps. Each function looks its value up,
 * through Pick, in a table listed in the order of the enumerators. TokenTypeToString gives
 * readable wording, while the others spell the enumerator's name. The order is not checked by the
 * compiler, so a change to an enumeration has to be made in its table too.
 */
#include "engine/tokens/token_types.h"

#include "engine/tokens/context_types.h"

namespace plexor {

namespace {
// With the size fixed by TokenTypeCount, an entry too many does not compile, but one too few
// leaves a null pointer at the end, which Pick would return as it is.
const char* const kTypeTexts[TokenTypeCount] = {
    "Return",       "White space",          "Comment",       "Word",          "Reserved word",
    "Directive",    "Built-in Constant",    "Built-in Type", "Operator",      "Number",
    "Literal string", "Semicolon",          "Colon",         "Comma",         "Open bracket",
    "Close bracket", "Open square bracket", "Close square bracket", "Dot",    "Assign",
    "Punctuation",  "Unknown",              "EOF"};
const char* const kTypeNames[TokenTypeCount] = {
    "ttReturn",        "ttWhiteSpace",        "ttComment",           "ttWord",
    "ttReservedWord",  "ttReservedWordDirective", "ttBuiltInConstant", "ttBuiltInType",
    "ttOperator",      "ttNumber",            "ttLiteralString",     "ttSemiColon",
    "ttColon",         "ttComma",             "ttOpenBracket",       "ttCloseBracket",
    "ttOpenSquareBracket", "ttCloseSquareBracket", "ttDot",          "ttAssign",
    "ttPunctuation",   "ttUnknown",           "ttEOF"};

// N comes from the table itself, so a value past its end gives "?" instead of a read outside the
// array.
template <std::size_t N>
const char* Pick(const char* const (&names)[N], unsigned v) {
  return v < N ? names[v] : "?";
}
}  // namespace

std::string TokenTypeToString(TTokenType t) { return Pick(kTypeTexts, t); }
// Points at a literal that lasts as long as the program, so the caller frees nothing.
const char* TokenTypeName(TTokenType t) { return Pick(kTypeNames, t); }

const char* FileSectionName(TFileSection v) {
  // The table's size follows its entries, so a value with no name here gives "?" and not a null
  // pointer.
  static const char* const n[] = {"fsBeforeInterface", "fsInterface", "fsImplementation",
                                  "fsInitialization",  "fsFinalization", "fsProgram", "fsLibrary"};
  return Pick(n, v);
}
const char* ProcedureSectionName(TProcedureSection v) {
  static const char* const n[] = {"psNotInProcedure",        "psProcedureDefinition",
                                  "psProcedureDirectives",   "psProcedureDeclarations",
                                  "psProcedureBody",         "psProcedureMap"};
  return Pick(n, v);
}
const char* DeclarationSectionName(TDeclarationSection v) {
  static const char* const n[] = {"dsNotInDeclaration", "dsType", "dsConst", "dsVar", "dsLabel"};
  return Pick(n, v);
}
const char* ClassDefinitionSectionName(TClassDefinitionSection v) {
  static const char* const n[] = {"cdNotInClassDefinition", "cdHeader", "cdHeritage", "cdPrivate",
                                  "cdProtected", "cdPublic", "cdPublished"};
  return Pick(n, v);
}
const char* StructuredTypeName(TStructuredType v) {
  // Here the "not in" name stands last, at index 3, not first as in the section tables.
  static const char* const n[] = {"stClass", "stInterface", "stRecord", "stNotInStructuredType"};
  return Pick(n, v);
}
// Takes the plain number, to which a TCommentStyle converts by itself: eCurly is 2, and 4 would
// give "?".
const char* CommentStyleName(unsigned char v) {
  static const char* const n[] = {"eNotAComment", "eBracketStar", "eCurly", "eDoubleSlash"};
  return Pick(n, v);
}

}  // namespace plexor
