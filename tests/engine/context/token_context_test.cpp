/*
 * Checks the context written onto the tokens of Pascal text: sections, nesting levels, brackets,
 * expression state and the flags set by control comments. Table rows go through RunCase, which
 * builds the tokens with ContextTokens, checks the whole stream with ExpectSoundStream, then finds
 * single tokens with Pick and compares one field of each through FieldText. The tests at the end
 * use RunFiles, which keeps one TTokenContext in a pipeline over several sources, so that state
 * left between files, messages and the log can be checked as well.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "context_fields.h"
#include "support/pipeline_harness.h"
#include "support/table.h"

namespace plexor::test {
namespace {

// One field of the occurrence-th token with that exact text.
struct Expect {
  // Compared with the whole token and with its letter case, so `Static` and `static` are counted
  // apart.
  const char* text;
  // Counts from 1 over the whole source. In the first file section row the `;` after `unit Foo` is
  // number 1 and the one that ends the uses clause is number 2, so an edit to a source can shift
  // the numbers of its rows.
  int occurrence;
  // Must be a name that FieldText knows; any other name fails the test.
  const char* field;
  // The text form of the value: "1" for a level, "true" for a boolean, the enumerator's name for a
  // section, and "" for an empty flag set.
  const char* value;
};

struct ContextCase {
  // RunCase does not use it; its messages name the token, the occurrence and the field.
  const char* name;
  // A C string ends at its first zero byte, so a source that contains one cannot be a row here.
  const char* source;
  // May be empty. The source then still has to pass the checks on the whole stream, which is all
  // that most rows of broken input ask for.
  std::vector<Expect> expects;
};

// The context never changes the stream: same text, consecutive indexes, every token has
// context, and no level a token carries is negative.
void ExpectSoundStream(const std::string& source, const std::vector<TokenPtr>& tokens) {
  // Collects the text of every token. Comparing the sum with the source shows lost, doubled and
  // changed characters alike, wherever they occur.
  std::string text;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const TToken& t = *tokens[i];
    text += t.SourceCode;
    // The checks in this loop are EXPECTs, so one bad token does not hide the ones after it, and
    // the index in the message tells them apart.
    EXPECT_EQ(static_cast<int>(i), t.TokenIndex) << "token " << i;
    EXPECT_TRUE(t.HasContext) << "token " << i;
    EXPECT_GE(t.BlockNestingLevel, 0) << "token " << i;
    EXPECT_GE(t.ProcedureNestingLevel, 0) << "token " << i;
    EXPECT_GE(t.RoundBracketLevel, 0) << "token " << i;
    EXPECT_GE(t.SquareBracketLevel, 0) << "token " << i;
    EXPECT_GE(t.RecordNestingLevel, 0) << "token " << i;
  }
  EXPECT_EQ(source, text);
  // Calling back() on an empty list is undefined, so the function has to stop here. ASSERT leaves
  // only this function: RunCase goes on, and Pick then finds nothing in the empty list.
  ASSERT_FALSE(tokens.empty());
  // Holds for the empty source too, so even that gives one token. The end token can add no text of
  // its own, since the sum above must equal the source.
  EXPECT_EQ(ttEOF, tokens.back()->TokenType);
}

void RunCase(const ContextCase& c) {
  TSettings settings("");
  // Each row gets its own settings and its own call, so no row depends on the one before it.
  const auto tokens = ContextTokens(c.source, settings);
  ExpectSoundStream(c.source, tokens);
  for (const Expect& e : c.expects) {
    const TToken* t = Pick(tokens, e.text, e.occurrence);
    // Pick gives null when the source has fewer such tokens than the row asks for. That is
    // reported and skipped, because the token is dereferenced below and the other expectations of
    // the row are still worth checking.
    if (!t) {
      ADD_FAILURE() << "no token \"" << e.text << "\" #" << e.occurrence;
      continue;
    }
    // FieldText returns a std::string, so this compares characters and not pointers, although the
    // row holds a `const char*`.
    EXPECT_EQ(e.value, FieldText(*t, e.field)) << "\"" << e.text << "\" #" << e.occurrence << " " << e.field;
  }
}

// An opening word still carries the outer block level, and the closing word still the inner one.
// For the interface type, `interface` has 0, `procedure` 1, `end` 1 and the `;` after it 0; the
// file section stays fsInterface, since this `interface` is a type and no section heading. The
// parts of a unit open a block without a `begin`: `A` after `initialization` has level 1,
// `finalization` is back at 0, and `B` has 1 again. In a uses clause InUsesFileName runs from `in`
// up to and including the next comma.
const std::vector<ContextCase> FileSectionCases = {
    {"unit heading and uses clause",
     "unit Foo;\ninterface\nuses A in 'a.pas', B;\nimplementation\nend.\n",
     {
         {"unit", 1, "FileSection", "fsBeforeInterface"},
         {"Foo", 1, "FileSection", "fsBeforeInterface"},
         {"interface", 1, "FileSection", "fsInterface"},
         {"uses", 1, "InUsesClause", "true"},
         {"A", 1, "InUsesFileName", "false"},
         {"in", 1, "InUsesFileName", "true"},
         {"'a.pas'", 1, "InUsesFileName", "true"},
         {",", 1, "InUsesFileName", "true"},
         {"B", 1, "InUsesFileName", "false"},
         {"B", 1, "InUsesClause", "true"},
         {";", 2, "InUsesClause", "true"},
         {"implementation", 1, "FileSection", "fsImplementation"},
         {"implementation", 1, "InUsesClause", "false"},
         {"end", 1, "AtCaseLevel", "true"},
     }},
    {"interface type inside the interface section",
     "unit U;\ninterface\ntype\n  IFoo = interface\n    procedure A;\n  end;\nimplementation\nend.\n",
     {
         {"interface", 2, "FileSection", "fsInterface"},
         {"interface", 2, "StructuredType", "stInterface"},
         {"interface", 2, "ClassDefinitionSection", "cdHeader"},
         {"interface", 2, "BlockNestingLevel", "0"},
         {"procedure", 1, "ClassDefinitionSection", "cdPublic"},
         {"procedure", 1, "BlockNestingLevel", "1"},
         {"procedure", 1, "ProcedureSection", "psProcedureDefinition"},
         {"procedure", 1, "ProcedureNestingLevel", "0"},
         {"end", 1, "ProcedureSection", "psNotInProcedure"},
         {"end", 1, "StructuredType", "stNotInStructuredType"},
         {"end", 1, "BlockNestingLevel", "1"},
         {";", 3, "BlockNestingLevel", "0"},
         {"implementation", 1, "FileSection", "fsImplementation"},
     }},
    {"initialization and finalization open implicit blocks",
     "unit U;\ninterface\nimplementation\ninitialization\n  A;\nfinalization\n  B;\nend.\n",
     {
         {"initialization", 1, "FileSection", "fsInitialization"},
         {"initialization", 1, "ProcedureSection", "psNotInProcedure"},
         {"A", 1, "ProcedureSection", "psProcedureBody"},
         {"A", 1, "ProcedureNestingLevel", "1"},
         {"A", 1, "BlockNestingLevel", "1"},
         {"finalization", 1, "FileSection", "fsFinalization"},
         {"finalization", 1, "ProcedureSection", "psNotInProcedure"},
         {"finalization", 1, "BlockNestingLevel", "0"},
         {"B", 1, "ProcedureSection", "psProcedureBody"},
         {"B", 1, "BlockNestingLevel", "1"},
         {"end", 1, "ProcedureSection", "psProcedureBody"},
         {".", 1, "ProcedureSection", "psNotInProcedure"},
         {".", 1, "BlockNestingLevel", "0"},
         {".", 1, "ProcedureNestingLevel", "0"},
     }},
    {"a unit's begin starts its initialization part",
     "unit U;\ninterface\nimplementation\nprocedure P;\nbegin\nend;\nbegin\n  A;\nend.\n",
     {
         {"begin", 2, "ProcedureSection", "psNotInProcedure"},
         {"A", 1, "ProcedureSection", "psProcedureBody"},
         {"A", 1, "ProcedureNestingLevel", "1"},
         {"A", 1, "BlockNestingLevel", "1"},
         {".", 1, "ProcedureSection", "psNotInProcedure"},
     }},
    {"library heading; library later ends the directives",
     "library L;\nprocedure P; library;\nbegin\nend;\nbegin\nend.\n",
     {
         {"library", 1, "FileSection", "fsLibrary"},
         {"library", 2, "FileSection", "fsLibrary"},
         {"library", 2, "ProcedureSection", "psProcedureDeclarations"},
     }},
};

// The heading word carries the level outside the routine and its name the level inside:
// `procedure` 0 and `P` 1, or 1 and 2 for a nested `Inner`. The `;` after the closing `end` is
// already back outside. ProcedureIsForward is true on the heading word itself, ahead of the
// `forward` that causes it, so it takes a look-ahead past the parameters. After a lone `{$IFDEF}`
// branch the state is as if the branch were absent: `F(G(x);` opens two brackets and closes one,
// yet `H` has level 0.
const std::vector<ContextCase> ProcedureCases = {
    {"the branch that closes its headings is followed where the first leaves one open",
     "unit U;\ninterface\nimplementation\n{$IFDEF A}\nprocedure M;\nfunction L: Integer; forward;\n{$ELSE}\n"
     "function L: Integer; forward;\n{$ENDIF}\nconst\n  C = 1;\nend.\n",
     {
         {"const", 1, "ProcedureSection", "psNotInProcedure"},
         {"const", 1, "ProcedureNestingLevel", "0"},
     }},
    {"a heading in every branch is followed by its body",
     "unit U;\ninterface\nimplementation\n{$IFDEF A}\nprocedure P(X: Integer);\n{$ELSE}\nprocedure P(X: Longint);\n"
     "{$ENDIF}\nbegin\nend;\nend.\n",
     {
         {"begin", 1, "ProcedureSection", "psProcedureBody"},
         {"end", 1, "ProcedureNestingLevel", "1"},
         {".", 1, "ProcedureNestingLevel", "0"},
     }},
    {"a forward heading among a routine's declarations",
     "unit U;\ninterface\nimplementation\nprocedure Outer;\n  procedure Inner; forward;\n  procedure Other;\n"
     "  begin\n  end;\nbegin\nend;\nend.\n",
     {
         {"procedure", 3, "ProcedureNestingLevel", "1"},
         {"begin", 2, "ProcedureSection", "psProcedureBody"},
         {"begin", 2, "BlockNestingLevel", "0"},
         {"end", 2, "ProcedureNestingLevel", "1"},
     }},
    // The text after a branch without "{$ELSE}" is compiled without the branch too.
    {"a lone branch leaves no bracket open after it",
     "program P;\nbegin\n{$IFDEF X}\n  F(G(x);\n{$ENDIF}\n  H;\nend.\n",
     {
         {"H", 1, "RoundBracketLevel", "0"},
         {"end", 1, "BlockNestingLevel", "1"},
     }},
    {"a lone branch leaves no heading without a body open after it",
     "unit U;\ninterface\nimplementation\n{$IFDEF G}\nprocedure Gen;\n{$ENDIF}\nconst\n  C = 1;\n"
     "procedure Gen;\nbegin\nend;\nend.\n",
     {
         {"const", 1, "ProcedureSection", "psNotInProcedure"},
         {"Gen", 2, "ProcedureNestingLevel", "1"},
         {"end", 2, "ProcedureNestingLevel", "0"},
     }},
    {"static and inline go on with a heading's directives",
     "unit U;\ninterface\ntype\n  T = class\n    class function F: T; static; inline;\n    Static: Boolean;\n  end;\n"
     "implementation\nclass function T.F: T; static; inline;\nbegin\nend;\nend.\n",
     {
         {"static", 1, "ProcedureSection", "psProcedureDirectives"},
         {"inline", 1, "ProcedureSection", "psProcedureDirectives"},
         {"Static", 1, "ProcedureSection", "psNotInProcedure"},
         {"static", 2, "ProcedureSection", "psProcedureDirectives"},
         {"inline", 2, "ProcedureSection", "psProcedureDirectives"},
         {"begin", 1, "ProcedureSection", "psProcedureBody"},
     }},
    {"procedure with local declarations",
     "implementation\nprocedure P;\nvar\n  X: Integer;\nbegin\n  X := 1;\nend;\n",
     {
         {"procedure", 1, "ProcedureSection", "psProcedureDefinition"},
         {"procedure", 1, "ProcedureNestingLevel", "0"},
         {"P", 1, "ProcedureNestingLevel", "1"},
         {";", 1, "ProcedureSection", "psProcedureDirectives"},
         {"var", 1, "ProcedureSection", "psProcedureDeclarations"},
         {"var", 1, "DeclarationSection", "dsVar"},
         {"X", 1, "ProcedureSection", "psProcedureDeclarations"},
         {"X", 1, "RHSColon", "false"},
         {"Integer", 1, "RHSColon", "true"},
         {"begin", 1, "ProcedureSection", "psProcedureBody"},
         {"begin", 1, "DeclarationSection", "dsNotInDeclaration"},
         {"begin", 1, "BlockNestingLevel", "0"},
         {"X", 2, "BlockNestingLevel", "1"},
         {"X", 2, "ProcedureNestingLevel", "1"},
         {"1", 1, "RHSAssign", "true"},
         {";", 3, "RHSAssign", "false"},
         {"end", 1, "ProcedureSection", "psProcedureBody"},
         {"end", 1, "BlockNestingLevel", "1"},
         {";", 4, "ProcedureSection", "psNotInProcedure"},
         {";", 4, "ProcedureNestingLevel", "0"},
         {";", 4, "BlockNestingLevel", "0"},
     }},
    {"nested procedure returns to the outer declarations",
     "implementation\nprocedure Outer;\n  procedure Inner;\n  begin\n  end;\nbegin\nend;\n",
     {
         {"procedure", 2, "ProcedureSection", "psProcedureDefinition"},
         {"procedure", 2, "ProcedureNestingLevel", "1"},
         {"Inner", 1, "ProcedureNestingLevel", "2"},
         {"begin", 1, "ProcedureSection", "psProcedureBody"},
         {"begin", 1, "ProcedureNestingLevel", "2"},
         {";", 3, "ProcedureSection", "psProcedureDeclarations"},
         {";", 3, "ProcedureNestingLevel", "1"},
         {"begin", 2, "ProcedureSection", "psProcedureBody"},
         {"begin", 2, "ProcedureNestingLevel", "1"},
         {";", 4, "ProcedureSection", "psNotInProcedure"},
         {";", 4, "ProcedureNestingLevel", "0"},
     }},
    {"forward and external headings have no body, var and const parameters included",
     "implementation\nprocedure P(var A: Integer); forward;\nvar\n  V: Integer;\n"
     "procedure Q(const S: string); external 'lib';\nprocedure R;\nbegin\nend;\n",
     {
         {"procedure", 1, "ProcedureIsForward", "true"},
         {"procedure", 1, "ProcedureNestingLevel", "0"},
         {"var", 1, "DeclarationSection", "dsNotInDeclaration"},
         {"forward", 1, "ProcedureSection", "psProcedureDirectives"},
         {"forward", 1, "ProcedureIsForward", "true"},
         {"var", 2, "ProcedureSection", "psNotInProcedure"},
         {"var", 2, "ProcedureIsForward", "false"},
         {"var", 2, "DeclarationSection", "dsVar"},
         {"const", 1, "DeclarationSection", "dsNotInDeclaration"},
         {"procedure", 2, "ProcedureIsExternal", "true"},
         {"procedure", 2, "ProcedureIsForward", "false"},
         {"procedure", 2, "DeclarationSection", "dsNotInDeclaration"},
         {"external", 1, "ProcedureSection", "psProcedureDirectives"},
         {"'lib'", 1, "ProcedureSection", "psProcedureDirectives"},
         {"'lib'", 1, "ProcedureIsExternal", "true"},
         {"procedure", 3, "ProcedureIsExternal", "false"},
         {"procedure", 3, "ProcedureNestingLevel", "0"},
         {"R", 1, "ProcedureNestingLevel", "1"},
         {"begin", 1, "ProcedureSection", "psProcedureBody"},
     }},
    {"procedural parameters do not end the look-ahead for forward",
     "implementation\nprocedure P(function F: Integer; procedure Q); forward;\nprocedure R;\nbegin\nend;\n",
     {
         {"procedure", 1, "ProcedureIsForward", "true"},
         {"procedure", 3, "ProcedureIsForward", "false"},
         {"R", 1, "ProcedureNestingLevel", "1"},
     }},
    {"class method prefix",
     "implementation\nclass procedure TA.M;\nbegin\nend;\nprocedure N;\nbegin\nend;\n",
     {
         {"class", 1, "IsClassMethod", "true"},
         {"M", 1, "IsClassMethod", "true"},
         {"end", 1, "IsClassMethod", "true"},
         {";", 2, "IsClassMethod", "false"},
         {"procedure", 2, "IsClassMethod", "false"},
     }},
    {"method resolution heading",
     "type\n  TA = class(TObject, IX)\n    procedure IX.M = N;\n    procedure N;\n  end;\n",
     {
         {"=", 2, "ProcedureSection", "psProcedureMap"},
         {"N", 1, "ProcedureSection", "psProcedureMap"},
         {";", 1, "ProcedureSection", "psNotInProcedure"},
         {"procedure", 2, "ProcedureSection", "psProcedureDefinition"},
     }},
    {"procedural types are no headings",
     "type\n  TP = procedure(A: Integer; B: Integer) of object;\n  TQ = Integer;\n",
     {
         {"procedure", 1, "ProcedureSection", "psNotInProcedure"},
         {";", 1, "RHSEquals", "true"},
         {"object", 1, "StructuredType", "stClass"},
         {";", 2, "StructuredType", "stNotInStructuredType"},
         {";", 2, "RHSEquals", "false"},
         {"TQ", 1, "BlockNestingLevel", "0"},
         {"TQ", 1, "ClassDefinitionSection", "cdNotInClassDefinition"},
     }},
};

// Fields do not all change at the same token. On `record` the record level is already 1 while the
// block level is still 0; on `end` the record level is back at 0 while the block level is still 1.
// The variant part opens a block without an `end` of its own: `case` has 1, `C` has 2, and the
// record's `end` has 1 again. A `;` inside the brackets of a record constant keeps RHSEquals, so
// `B` in `(A: 1; B: 2)` has it, while a `;` between parameters clears it, as `Y` shows.
const std::vector<ContextCase> TypeCases = {
    {"the fields of a record constant stay on the right of its = and colon",
     "unit U;\ninterface\nvar\n  V: TRec = (A: 1; B: (C: 2; D: 3); E: 4);\nconst\n  K: TRec = (A: 1; B: 2);\n"
     "procedure P(X: Integer = 1; Y: Integer);\nimplementation\nend.\n",
     {
         {"B", 1, "RHSEquals", "true"},
         {"B", 1, "RHSColon", "true"},
         {"D", 1, "RHSEquals", "true"},
         {"E", 1, "RHSEquals", "true"},
         {"E", 1, "RHSColon", "true"},
         {"B", 2, "RHSEquals", "true"},
         {"B", 2, "RHSColon", "true"},
         {"const", 1, "RHSEquals", "false"},
         {"Y", 1, "RHSEquals", "false"},
         {"Y", 1, "RHSColon", "false"},
     }},
    {"forward class, class with heritage and visibility sections, class without",
     "type\n  TFoo = class;\n  TBar = class(TObject)\n  private\n    F: Integer;\n  public\n"
     "    procedure A; virtual;\n  end;\n  TBaz = class\n    G: Integer;\n  end;\n",
     {
         {"class", 1, "StructuredType", "stClass"},
         {"class", 1, "ClassDefinitionSection", "cdHeader"},
         {";", 1, "StructuredType", "stNotInStructuredType"},
         {";", 1, "ClassDefinitionSection", "cdNotInClassDefinition"},
         {";", 1, "BlockNestingLevel", "0"},
         {"TBar", 1, "BlockNestingLevel", "0"},
         {"class", 2, "ClassDefinitionSection", "cdHeader"},
         {"(", 1, "ClassDefinitionSection", "cdHeritage"},
         {"TObject", 1, "ClassDefinitionSection", "cdHeritage"},
         {"TObject", 1, "RoundBracketLevel", "1"},
         {")", 1, "ClassDefinitionSection", "cdHeritage"},
         {")", 1, "RoundBracketLevel", "0"},
         {"private", 1, "ClassDefinitionSection", "cdPrivate"},
         {"private", 1, "BlockNestingLevel", "1"},
         {"F", 1, "ClassDefinitionSection", "cdPrivate"},
         {"public", 1, "ClassDefinitionSection", "cdPublic"},
         {"procedure", 1, "ProcedureSection", "psProcedureDefinition"},
         {"procedure", 1, "ProcedureNestingLevel", "0"},
         {"virtual", 1, "ProcedureSection", "psProcedureDirectives"},
         {";", 4, "ProcedureSection", "psProcedureDirectives"},
         {"end", 1, "ProcedureSection", "psNotInProcedure"},
         {"end", 1, "StructuredType", "stNotInStructuredType"},
         {"end", 1, "ClassDefinitionSection", "cdNotInClassDefinition"},
         {"end", 1, "BlockNestingLevel", "1"},
         {"TBaz", 1, "BlockNestingLevel", "0"},
         {"G", 1, "ClassDefinitionSection", "cdPublic"},
         {"G", 1, "StructuredType", "stClass"},
         {"G", 1, "BlockNestingLevel", "1"},
         {"G", 1, "DeclarationSection", "dsType"},
     }},
    {"class of is no class body",
     "type\n  TC = class of TBar;\n  TD = Integer;\n",
     {
         {"class", 1, "StructuredType", "stNotInStructuredType"},
         {"TD", 1, "BlockNestingLevel", "0"},
     }},
    {"variant record takes its levels back; array of inside a variant",
     "type\n  TR = record\n    A: Integer;\n    case B: Integer of\n      0: (C: array[0..1] of Byte);\n"
     "      1: (D: Char);\n  end;\n  TS = Integer;\n",
     {
         {"record", 1, "StructuredType", "stRecord"},
         {"record", 1, "BlockNestingLevel", "0"},
         {"record", 1, "RecordNestingLevel", "1"},
         {"A", 1, "BlockNestingLevel", "1"},
         {"case", 1, "BlockNestingLevel", "1"},
         {"case", 1, "RecordCaseCount", "0"},
         {"B", 1, "RHSExpressionWord", "wCase"},
         {"B", 1, "RecordCaseCount", "1"},
         {"of", 1, "RHSExpressionWord", "wCase"},
         {"of", 1, "BlockNestingLevel", "1"},
         {"C", 1, "BlockNestingLevel", "2"},
         {"C", 1, "RHSExpressionWord", "wUnknown"},
         {"Byte", 1, "BlockNestingLevel", "2"},
         {"D", 1, "BlockNestingLevel", "2"},
         {"end", 1, "BlockNestingLevel", "1"},
         {"end", 1, "StructuredType", "stNotInStructuredType"},
         {"end", 1, "RecordNestingLevel", "0"},
         {"TS", 1, "BlockNestingLevel", "0"},
         {"TS", 1, "StructuredType", "stNotInStructuredType"},
     }},
    {"record field inside a class",
     "type\n  TA = class\n    R: record X: Integer; end;\n    Y: Integer;\n  end;\n  TB = Integer;\n",
     {
         {"X", 1, "RecordNestingLevel", "1"},
         {"X", 1, "BlockNestingLevel", "2"},
         {"Y", 1, "StructuredType", "stClass"},
         {"Y", 1, "BlockNestingLevel", "1"},
         {"Y", 1, "RecordNestingLevel", "0"},
         {"TB", 1, "StructuredType", "stNotInStructuredType"},
         {"TB", 1, "BlockNestingLevel", "0"},
     }},
    {"properties and exports",
     "type\n  TA = class\n    property P: Integer read F; default;\n    property Q: Integer read G;\n"
     "    procedure M;\n  end;\nexports\n  M1 index 1, M2;\nvar V: Integer;\n",
     {
         {"property", 1, "InProperty", "false"},
         {"P", 1, "InProperty", "true"},
         {"default", 1, "InProperty", "true"},
         {";", 2, "InProperty", "true"},
         {"property", 2, "InProperty", "false"},
         {"Q", 1, "InProperty", "true"},
         {"procedure", 1, "InProperty", "false"},
         {"exports", 1, "InExports", "false"},
         {"index", 1, "InExports", "true"},
         {"M2", 1, "InExports", "true"},
         {"var", 1, "InExports", "false"},
     }},
    {"record constants and procedural-type parameters keep the equals",
     "const\n  C: TR = (A: 1; B: 2);\n  D = 3;\n",
     {
         {"const", 1, "DeclarationSection", "dsConst"},
         {";", 1, "RHSEquals", "true"},
         {"B", 1, "RHSEquals", "true"},
         {";", 2, "RHSEquals", "false"},
         {"D", 1, "RHSEquals", "false"},
         {"3", 1, "RHSEquals", "true"},
     }},
};

// In the case row the levels run `case` 1, label `1` 2, `Z` 3, then back over the three `end`s to
// 0 at the dot. `until` closes its block without an `end`, so it has 2 and `E` after it 1.
// RHSExpressionWord starts after the word that sets it and still holds on the word that ends the
// expression: in `if A = B then` the `if` has none, while `A` and `then` have wIf. InAsm differs:
// it is true on `asm` itself and false on its `end`. After a comma AfterOperand is false, which
// marks the `-` in `F(A, -B)` as a sign.
const std::vector<ContextCase> StatementCases = {
    {"case statement levels",
     "program T;\nbegin\n  case X of\n    1: Y;\n    2: begin Z; end;\n  end;\nend.\n",
     {
         {"program", 1, "FileSection", "fsProgram"},
         {"begin", 1, "ProcedureSection", "psNotInProcedure"},
         {"begin", 1, "BlockNestingLevel", "0"},
         {"begin", 1, "AtCaseLevel", "true"},
         {"case", 1, "ProcedureSection", "psProcedureBody"},
         {"case", 1, "ProcedureNestingLevel", "1"},
         {"case", 1, "BlockNestingLevel", "1"},
         {"case", 1, "AtCaseLevel", "false"},
         {"X", 1, "RHSExpressionWord", "wCase"},
         {"of", 1, "RHSExpressionWord", "wCase"},
         {"of", 1, "BlockNestingLevel", "1"},
         {"1", 1, "BlockNestingLevel", "2"},
         {"1", 1, "AtCaseLevel", "true"},
         {"1", 1, "RHSExpressionWord", "wUnknown"},
         {"Y", 1, "AtCaseLevel", "true"},
         {"begin", 2, "AtCaseLevel", "true"},
         {"Z", 1, "AtCaseLevel", "false"},
         {"Z", 1, "BlockNestingLevel", "3"},
         {"end", 1, "AtCaseLevel", "false"},
         {"end", 2, "BlockNestingLevel", "2"},
         {"end", 3, "BlockNestingLevel", "1"},
         {"end", 3, "ProcedureSection", "psProcedureBody"},
         {".", 1, "ProcedureSection", "psNotInProcedure"},
         {".", 1, "BlockNestingLevel", "0"},
         {".", 1, "ProcedureNestingLevel", "0"},
         {".", 1, "AtCaseLevel", "true"},
     }},
    {"if expression with equals",
     "program T;\nbegin\n  if A = B then\n    C;\nend.\n",
     {
         {"if", 1, "RHSExpressionWord", "wUnknown"},
         {"A", 1, "RHSExpressionWord", "wIf"},
         {"A", 1, "RHSEquals", "false"},
         {"=", 1, "RHSEquals", "false"},
         {"B", 1, "RHSEquals", "true"},
         {"then", 1, "RHSExpressionWord", "wIf"},
         {"then", 1, "RHSEquals", "true"},
         {"C", 1, "RHSExpressionWord", "wUnknown"},
         {"C", 1, "RHSEquals", "false"},
     }},
    {"while, for and repeat expressions",
     "program T;\nbegin\n  while A do B;\n  for I := 1 to 2 do C;\n  repeat D until E;\n  F;\nend.\n",
     {
         {"A", 1, "RHSExpressionWord", "wWhile"},
         {"do", 1, "RHSExpressionWord", "wWhile"},
         {"B", 1, "RHSExpressionWord", "wUnknown"},
         {"I", 1, "RHSExpressionWord", "wFor"},
         {"1", 1, "RHSAssign", "true"},
         {"do", 2, "RHSAssign", "true"},
         {"C", 1, "RHSAssign", "false"},
         {"C", 1, "RHSExpressionWord", "wUnknown"},
         {"repeat", 1, "BlockNestingLevel", "1"},
         {"D", 1, "BlockNestingLevel", "2"},
         {"until", 1, "BlockNestingLevel", "2"},
         {"E", 1, "BlockNestingLevel", "1"},
         {"E", 1, "RHSExpressionWord", "wUntil"},
         {"F", 1, "RHSExpressionWord", "wUnknown"},
     }},
    {"asm block",
     "program T;\nbegin\n  asm\n    mov eax, 1\n  end;\n  X;\nend.\n",
     {
         {"asm", 1, "InAsm", "true"},
         {"asm", 1, "BlockNestingLevel", "1"},
         {"mov", 1, "InAsm", "true"},
         {"mov", 1, "BlockNestingLevel", "2"},
         {"end", 1, "InAsm", "false"},
         {"end", 1, "BlockNestingLevel", "2"},
         {"X", 1, "BlockNestingLevel", "1"},
     }},
    {"brackets and operands",
     "program T;\nbegin\n  A[(B)] := C + 1;\nend.\n",
     {
         {"[", 1, "SquareBracketLevel", "1"},
         {"(", 1, "RoundBracketLevel", "1"},
         {"(", 1, "SquareBracketLevel", "1"},
         {"B", 1, "AfterOperand", "false"},
         {")", 1, "RoundBracketLevel", "0"},
         {"]", 1, "AfterOperand", "true"},
         {":=", 1, "AfterOperand", "true"},
         {"C", 1, "AfterOperand", "false"},
         {"+", 1, "AfterOperand", "true"},
         {"1", 1, "AfterOperand", "false"},
         {";", 2, "AfterOperand", "true"},
     }},
    {"a comma starts a new operand",
     "program T;\nbegin\n  F(A, -B);\nend.\n",
     {
         {",", 1, "AfterOperand", "true"},
         {"-", 1, "AfterOperand", "false"},
     }},
    {"try blocks",
     "program T;\nbegin\n  try\n    A;\n  finally\n    B;\n  end;\nend.\n",
     {
         {"A", 1, "BlockNestingLevel", "2"},
         {"finally", 1, "BlockNestingLevel", "2"},
         {"B", 1, "BlockNestingLevel", "2"},
         {"end", 2, "BlockNestingLevel", "1"},
     }},
};

// The comment itself still carries the flags from before it, so `{*)}` shows eAllFormat and `D`
// after it does not. The switches are independent: `{*)}` takes out eAllFormat alone and the two
// space flags stay on `D` until `all=on` empties the set for `E`. The second row shows that
// switching formatting off stops no tracking: `X` still has its procedure section and block level.
const std::vector<ContextCase> ControlCommentCases = {
    {"control comments apply from the next token",
     "program T;\n//kiv:format=off\nA;\n//KIV: Space = OFF\nB;\n{(*}\nC;\n{*)}\nD;\n//kiv:all=on\nE;\n",
     {
         {"//kiv:format=off", 1, "FormatFlags", ""},
         {"A", 1, "FormatFlags", "eAllFormat"},
         {"//KIV: Space = OFF", 1, "FormatFlags", "eAllFormat"},
         {"B", 1, "FormatFlags", "eAllFormat,eAddSpace,eRemoveSpace"},
         {"C", 1, "FormatFlags", "eAllFormat,eAddSpace,eRemoveSpace"},
         {"{*)}", 1, "FormatFlags", "eAllFormat,eAddSpace,eRemoveSpace"},
         {"D", 1, "FormatFlags", "eAddSpace,eRemoveSpace"},
         {"//kiv:all=on", 1, "FormatFlags", "eAddSpace,eRemoveSpace"},
         {"E", 1, "FormatFlags", ""},
     }},
    {"a switched-off stretch keeps its context",
     "implementation\n//kiv:format=off\nprocedure P;\nbegin\n  X;\nend;\n//kiv:format=on\n",
     {
         {"X", 1, "ProcedureSection", "psProcedureBody"},
         {"X", 1, "BlockNestingLevel", "1"},
         {"X", 1, "FormatFlags", "eAllFormat"},
     }},
};

// These sources are broken on purpose and most name no expected field; they must come back
// unchanged, with every level at zero or above. In the second row three round brackets close that
// were never opened, and the `;` still has RoundBracketLevel 0 and not -3.
const std::vector<ContextCase> BadInputCases = {
    {"empty text", "", {}},
    {"surplus closers", ")))]]]end end until;", {{";", 1, "RoundBracketLevel", "0"}}},
    {"unclosed brackets and headings", "((((procedure procedure ( function forward", {}},
    {"end of file inside a class heading", "type TA = class(", {}},
    {"end of file after a procedure word", "implementation procedure", {}},
    {"stray words", "case of of of record record end else until then do", {}},
    {"unterminated comment and string", "begin { never closed", {}},
    {"unterminated string", "begin 'abc\nend.", {}},
};

TEST(TokenContext, FileSections) {
  // ForEachCase gets RunCase as the function for the rows; the tests below differ only in their
  // table, so a new row needs no new test.
  ForEachCase(FileSectionCases, RunCase);
}
TEST(TokenContext, Procedures) {
  ForEachCase(ProcedureCases, RunCase);
}
TEST(TokenContext, TypeDeclarations) {
  ForEachCase(TypeCases, RunCase);
}
TEST(TokenContext, Statements) {
  ForEachCase(StatementCases, RunCase);
}
TEST(TokenContext, ControlComments) {
  ForEachCase(ControlCommentCases, RunCase);
}
TEST(TokenContext, AcceptsAnyInput) {
  ForEachCase(BadInputCases, RunCase);
  // The length has to be given, because the text begins with a zero byte and would otherwise be
  // taken as empty. Seven bytes are written out and the eighth is the literal's closing zero, so
  // the text ends with a zero byte too.
  const std::string binary("\x00\xff\x1a{\x01(*", 8);
  TSettings settings("");
  ExpectSoundStream(binary, ContextTokens(binary, settings));
}

// Runs the texts through one context, one file after the other, as a batch run does.
std::vector<std::vector<TokenPtr>> RunFiles(const std::vector<std::string>& sources,
                                            TStatusMessageProc onShowMessage = {},
                                            std::string* logText = nullptr) {
  TSettings settings("");
  // Built from the settings, so it must come after them; it is then also destroyed before them.
  TTestLog log(settings);
  TPipeline pipeline;
  // Made here and not inside the call to Add, because the handler has to be set first: after the
  // move below `context` is null.
  auto context = std::make_unique<TTokenContext>();
  // Empty when the caller passes none; the messages then go to the log.
  context->SetOnShowMessage(std::move(onShowMessage));
  pipeline.Add(std::move(context));
  std::vector<std::vector<TokenPtr>> result;
  // The pipeline and its context are made once, outside the loop, so whatever a source leaves
  // behind is still there when the next one starts.
  for (const std::string& source : sources) {
    // Lives for one source only, while the tokens pulled from it are kept in `result` past its
    // end.
    TTestSource src(source, settings, log.Get());
    result.push_back(PullAll(pipeline, src, settings, log.Get()));
  }
  // Null means that the caller does not want the log.
  if (logText) {
    // Binary mode keeps the line ends as they are in the file, since callers search for text that
    // ends in "\n".
    std::ifstream in(settings.Log().LogFileName(), std::ios::binary);
    std::stringstream ss;
    // With a missing or empty log nothing is copied and the text comes out empty, so a search for
    // a message in it fails as it should.
    ss << in.rdbuf();
    *logText = ss.str();
  }
  return result;
}

// One line for each token keeps a difference between two streams close to the token that caused
// it.
std::vector<std::string> ContextLines(const std::vector<TokenPtr>& tokens) {
  std::vector<std::string> lines;
  for (const auto& t : tokens) lines.push_back(ContextLine(*t));
  return lines;
}

// Runs the second text once after a broken one and once in a pipeline of its own; both must give
// the same context. The broken text stops inside a class, a property, a uses clause, a case
// statement and a stretch with formatting switched off.
TEST(TokenContext, EachFileStartsAfresh) {
  // The first text stops in the middle of everything that could leak into the next one.
  const std::string broken =
      "unit U;\ninterface\ntype TA = class\n  property P: Integer\nimplementation\n"
      "procedure P; default\nbegin\n  uses A in 'a'\n  case X of\n    1: begin\n  //kiv:format=off\n";
  // Uses a class, a property, a procedure and a case statement again, so leftovers would show as
  // wrong levels or sections. A leftover `format=off` would show as eAllFormat in the flags.
  const std::string next =
      "unit N;\ninterface\ntype\n  TB = class\n    property Q: Integer read F;\n  end;\n"
      "implementation\nprocedure P;\nbegin\n  case Y of 1: Z; end;\nend;\nend.\n";
  const auto runs = RunFiles({broken, next});
  const auto fresh = RunFiles({next});
  // `runs[1]` is the second text after the broken one, `fresh[0]` the same text run alone. The
  // lines include TokenIndex, so the numbering must start again at 0 with each file.
  EXPECT_EQ(ContextLines(fresh[0]), ContextLines(runs[1]));
}

TEST(TokenContext, NestingBelowZeroIsReportedFromTheSecondSurplusEnd) {
  // The first `end` closes the `begin`, which leaves three without a partner.
  const std::string source = "program T;\nbegin\nend;\nend;\nend;\nend;\n";
  std::vector<std::string> messages;
  // The handler holds `messages` by reference; the vector has to outlive the run, and it does, as
  // the pipeline ends inside RunFiles.
  const auto runs = RunFiles({source}, [&](const std::string& m) { messages.push_back(m); });
  // Of the three surplus `end`s the first passes without a message and the other two give one
  // each, hence 2. Both messages say -1, so the count does not sink further to -2 with the second
  // one.
  const std::vector<std::string> expected(2, "Nesting level of -1 is below zero in test.pas");
  EXPECT_EQ(expected, messages);
  // The level of -1 appears in the message only: here no token may carry a negative level, and the
  // text must still be whole.
  ExpectSoundStream(source, runs[0]);

  // Without a front end to show it, the text goes to the log.
  std::string logText;
  // The `{}` stands for an empty handler, which is what sends the message to the log.
  RunFiles({source}, {}, &logText);
  EXPECT_NE(std::string::npos, logText.find("Error: Nesting level of -1 is below zero in test.pas\n"));
}

TEST(TokenContext, MalformedControlCommentIsLogged) {
  std::string logText;
  // The tokens and the log come from the same run, so one test can check the report and the effect
  // on the flags.
  const auto runs = RunFiles({"program T;\n//kiv:indent=maybe\nA;\n"}, {}, &logText);
  EXPECT_NE(std::string::npos,
            logText.find("Error: In comment \"//kiv:indent=maybe\" ,  state \"maybe\" cannot be parsed "
                         "to either on or off\n"));
  // The unreadable state switches nothing: with `off` in its place `A` would carry eIndent.
  EXPECT_EQ("", FieldText(*Pick(runs[0], "A", 1), "FormatFlags"));
}

}  // namespace
}  // namespace plexor::test
