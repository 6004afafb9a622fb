#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "base/text.h"
#include "engine/tokens/context_types.h"
#include "engine/tokens/format_flags.h"
#include "engine/tokens/token_types.h"
#include "engine/tokens/word_table.h"

namespace plexor {

class TToken {
 public:
  std::string SourceCode;
  TTokenType TokenType = ttUnknown;
  TWord Word = wUnknown;
  bool AtCaseLevel = false;
  int BlockNestingLevel = 0;      // set through SetBlockNestingLevel: never negative
  int BareNestingLevel = 0;       // set through SetBareNestingLevel: never negative
  int ProcedureNestingLevel = 0;  // set through SetProcedureNestingLevel: never negative
  int RoundBracketLevel = 0;
  int SquareBracketLevel = 0;
  int TokenIndex = -1;
  int XPosition = -1;
  int YPosition = -1;
  int SolidTokenOnLineIndex = 0;
  TFileSection FileSection = fsBeforeInterface;
  TProcedureSection ProcedureSection = psNotInProcedure;
  TDeclarationSection DeclarationSection = dsNotInDeclaration;
  TClassDefinitionSection ClassDefinitionSection = cdNotInClassDefinition;
  TStructuredType StructuredType = stNotInStructuredType;
  bool InUsesClause = false;
  bool HasContext = false;
  bool RHSEquals = false;
  bool RHSAssign = false;
  bool InUsesFileName = false;
  bool AfterOperand = false;
  bool InAsm = false;
  bool ProcedureIsForward = false;
  bool ProcedureIsExternal = false;
  bool IsClassMethod = false;
  TWord RHSExpressionWord = wUnknown;
  bool RHSColon = false;
  bool InProperty = false;
  bool InExports = false;
  TFormatFlags FormatFlags;
  TCommentStyle CommentStyle = eNotAComment;
  int RecordNestingLevel = 0;
  int RecordCaseCount = 0;
  int GenericLevel = 0;  // open angle brackets of type lists around the token
  TContextMarks Marks;

  void CopyContextFrom(const TToken& other);

  // Tokens are made and freed by the million per unit: each thread keeps the memory of its
  // freed tokens for the next ones.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  void SetBlockNestingLevel(int n) { BlockNestingLevel = n < 0 ? 0 : n; }
  void SetBareNestingLevel(int n) { BareNestingLevel = n < 0 ? 0 : n; }
  void SetProcedureNestingLevel(int n) { ProcedureNestingLevel = n < 0 ? 0 : n; }

  int GetNestingLevel() const { return BlockNestingLevel + BareNestingLevel; }
  bool GetFirstTokenOnLine() const {
    return SolidTokenOnLineIndex == 1 && TokenType != ttReturn && TokenType != ttWhiteSpace;
  }
  bool IsSolid() const { return !NotSolidTokens.Contains(TokenType); }

  bool IsProcedureDirective() const;
  bool IsClassDirective() const;
  bool IsPropertyDirective() const;
  bool IsVariableDirective() const;
  bool IsExportsDirective() const;
  bool IsDirective() const;
  // A directive of a heading that the word table types as a word ("static", "final",
  // "varargs", "delayed", "experimental", "winapi"): the context reads it as one only after a
  // semicolon of the heading, before another.
  bool IsWordDirective() const;
  // "inline" and the word directives where the context took them for directives.
  bool IsHeadingWordDirective() const {
    return ProcedureSection == psProcedureDirectives && (Word == wInline || IsWordDirective());
  }
  bool InBrackets() const;
  bool RHSAnything() const;
  bool IsRunOnLIne() const;
  bool ProcedureHasBody() const;
  bool IsSeparatorSemicolon() const;
  bool IsParamSemicolon() const;
  bool InExpression() const;
  bool InProcedureParamList() const;
  bool InVarList() const;
  bool IsHashLiteral() const;
  bool IsSingleLineComment() const;
  std::string Describe() const;
};

using TokenPtr = std::unique_ptr<TToken>;

// The name of the compiler directive a comment's text holds, in upper case ("IFDEF" for
// "{$ifdef X}" or "(*$IFDEF X*)"), at most 12 letters; empty for any other text.
std::string DirectiveName(std::string_view comment);

// True for a string literal whose last quoted piece is never closed: it runs to the end of
// its line, so the line break after it must stay.
bool IsOpenString(std::string_view literal);

// The token context marks the line break after an open string as one no process may
// remove, as a control comment marks those it switches off; look-ahead removals ask this.
inline bool MayRemoveReturn(const TToken& t) {
  return !t.FormatFlags.Intersects(TFormatFlags{eAllFormat, eRemoveReturn});
}

// The line break that new return tokens get: the unit's own style, set by the converter for
// the unit it converts (one converter per thread, so this is per thread). "\r\n" until set.
const std::string& UnitLineBreak();
void SetUnitLineBreak(std::string lineBreak);
// The first line break of the text ("\r\n", "\n" or "\r"); "\r\n" when it has none.
std::string DetectLineBreak(std::string_view text);

inline TokenPtr NewToken() { return std::make_unique<TToken>(); }
TokenPtr NewToken(TTokenType tokenType);
TokenPtr NewReturnToken();

std::string PadNumber(int n);
// A letter here is an ASCII letter or any byte of 0x80 and above.
bool StrHasAlpha(std::string_view s);

// Byte classes shared by the tokeniser and the processes.
inline bool IsLetterByte(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80;
}
inline bool IsDigitByte(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace plexor
