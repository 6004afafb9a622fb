#pragma once
// The structural context the token context writes onto every token.
#include "base/enum_set.h"

namespace plexor {

enum TFileSection : unsigned char {
  fsBeforeInterface,
  fsInterface,
  fsImplementation,
  fsInitialization,
  fsFinalization,
  fsProgram,
  fsLibrary,
};
enum TProcedureSection : unsigned char {
  psNotInProcedure,
  psProcedureDefinition,
  psProcedureDirectives,
  psProcedureDeclarations,
  psProcedureBody,
  psProcedureMap,
};
enum TDeclarationSection : unsigned char { dsNotInDeclaration, dsType, dsConst, dsVar, dsLabel };
enum TClassDefinitionSection : unsigned char {
  cdNotInClassDefinition,
  cdHeader,
  cdHeritage,
  cdPrivate,
  cdProtected,
  cdPublic,
  cdPublished,
};
enum TStructuredType : unsigned char { stClass, stInterface, stRecord, stNotInStructuredType };

using TFileSectionSet = TEnumSet<TFileSection, fsLibrary + 1>;
using TProcedureSectionSet = TEnumSet<TProcedureSection, psProcedureMap + 1>;
using TClassDefinitionSectionSet = TEnumSet<TClassDefinitionSection, cdPublished + 1>;
using TStructuredTypeSet = TEnumSet<TStructuredType, stNotInStructuredType + 1>;

// What the context recognises of the language Delphi has grown since classes came: marks on
// single tokens, so that the processes can treat them like their older relatives.
enum TContextMark : unsigned char {
  cmGenericBracket,   // the "<" or ">" (also ">>") around a type list: "TList<Integer>"
  cmAnonymousMethod,  // the procedure word that starts a routine inside an expression
  cmSectionWord,      // starts a section of a class body as a visibility word does
  cmJoinsSection,     // continues the section word before it: "strict private", "class var"
  cmAttribute,        // the brackets and the text of an attribute: "[Weak]"
  cmHeaderGoesOn,     // a type heading goes on after this word: "class sealed", "record helper for"
  cmHeaderEnds,       // the last word of a helper's heading: "record helper for string"
  cmRoutineWord,      // starts a heading as a procedure word does: "class operator", "operator +"
  cmInTypeList,       // inside a type list: "string, Integer" of "TPair<string, Integer>"
};
using TContextMarks = TEnumSet<TContextMark, cmInTypeList + 1>;

inline constexpr TFileSectionSet ProgramDefSections{fsImplementation, fsProgram, fsLibrary};
inline constexpr TFileSectionSet CodeSections{fsInitialization, fsFinalization};
inline constexpr TClassDefinitionSectionSet AccessSpecifierSections{cdPrivate, cdProtected, cdPublic,
                                                                    cdPublished};
inline constexpr TStructuredTypeSet ObjectTypes{stClass, stInterface};

// Enumeration value names, as "fsInterface" (for dumps).
const char* FileSectionName(TFileSection v);
const char* ProcedureSectionName(TProcedureSection v);
const char* DeclarationSectionName(TDeclarationSection v);
const char* ClassDefinitionSectionName(TClassDefinitionSection v);
const char* StructuredTypeName(TStructuredType v);
const char* CommentStyleName(unsigned char v);

}  // namespace plexor
