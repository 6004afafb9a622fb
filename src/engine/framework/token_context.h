#pragma once
#include "engine/framework/buffered_token_processor.h"
#include "base/callbacks.h"
#include "engine/framework/int_list.h"

#include <optional>
#include <string>
#include <vector>

namespace plexor {

// Follows the token stream with a small state machine and writes the structural context
// (sections, nesting levels, right-hand-side state) onto every token. It is the first member
// of the chain and runs for every token, whatever the settings, format flags or asm state;
// it never changes a token's text, type or word, and never adds or removes tokens.
class TTokenContext : public TBufferedTokenProcessor {
 public:
  TTokenContext() = default;
  ~TTokenContext() override = default;

  // Receives the text when a block level falls below zero. The engine never shows a window:
  // the front end decides how to show it. Unassigned, the text goes to the log as an error.
  TStatusMessageProc OnShowMessage;
  void SetOnShowMessage(TStatusMessageProc proc) { OnShowMessage = std::move(proc); }

  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  void OnFileStart() override;
  // It writes the context whether enabled or not.
  bool PassesTokensOnWhenDisabled() const override { return false; }
  const char* ClassName() const override { return "TTokenContext"; }

  void ResetState();
  void SetImplicitBlock();
  bool NoBodyToProc() const;

  // State of the file being read; each token-facing field has the same name on TToken.
  TFileSection FileSection = fsBeforeInterface;
  TProcedureSection ProcedureSection = psNotInProcedure;
  TDeclarationSection DeclarationSection = dsNotInDeclaration;
  TClassDefinitionSection ClassDefinitionSection = cdNotInClassDefinition;
  TStructuredType StructuredType = stNotInStructuredType;
  int BlockNestingLevel = 0;
  int ProcedureNestingLevel = 0;
  int RoundBracketLevel = 0;
  int SquareBracketLevel = 0;
  int TokenCount = 0;
  TIntList CaseLevels;
  bool InUsesClause = false;
  bool InUsesFileName = false;
  bool RHSEquals = false;
  bool RHSAssign = false;
  bool RHSColon = false;
  TWord RHSExpressionWord = wUnknown;
  bool AfterOperand = false;
  bool InAsm = false;
  bool InProperty = false;
  bool InExports = false;
  bool OpenStringOnLine = false;  // an unclosed string stands earlier on this line
  TFormatFlags FormatFlags;
  bool IsClassMethod = false;
  bool InImplicitBlock = false;
  bool ProcedureIsForward = false;
  bool ProcedureIsExternal = false;
  int RecordNestingLevel = 0;
  int RecordCaseCount = 0;
  int GenericLevel = 0;

  // Empty, or why the block nesting of the unit could not be followed (the file and line):
  // below zero, or not back at zero where a section or the unit ends. The converter then
  // leaves the unit as it was.
  std::string NestingFault;

 private:
  // An anonymous method: the state of the expression around it, given back at its "end".
  struct TAnonymousMethod {
    int BlockNestingLevel, RoundBracketLevel, SquareBracketLevel;
    bool RHSEquals, RHSAssign, RHSColon;
    TWord RHSExpressionWord;
    bool InHeading;
  };
  // The whole state at an "{$IF...}", for each further branch to start from, and the state at
  // the end of the first branch, which the text after "{$ENDIF}" continues.
  // The class or record around a class declared in its body.
  struct TOuterClass {
    TStructuredType StructuredType;
    TClassDefinitionSection ClassDefinitionSection;
    int RecordNestingLevel, RecordCaseCount;
  };
  struct TState {
    TFileSection FileSection;
    TProcedureSection ProcedureSection;
    TDeclarationSection DeclarationSection;
    TClassDefinitionSection ClassDefinitionSection;
    TStructuredType StructuredType;
    int BlockNestingLevel, ProcedureNestingLevel, RoundBracketLevel, SquareBracketLevel;
    TIntList CaseLevels;
    bool InUsesClause, InUsesFileName, RHSEquals, RHSAssign, RHSColon;
    TWord RHSExpressionWord;
    bool AfterOperand, InAsm, InProperty, InExports, IsClassMethod, InImplicitBlock;
    bool ProcedureIsForward, ProcedureIsExternal;
    int RecordNestingLevel, RecordCaseCount, GenericLevel;
    bool ColonBeforeTypeList, RecordHeadingEquals;
    std::vector<TAnonymousMethod> AnonymousMethods;
    std::vector<TOuterClass> OuterClasses;
    bool InlineDeclaration, InlineForDeclaration;
    int InlineDeclarationLevel;
    int HeadingOuterLevel;
  };
  struct TConditional {
    TState AtIf;
    TState AfterFirstBranch;
    bool InFirstBranch = true;
    // "{$IFDEF DUMMY}", "{$IF 0}": a branch no build compiles, often prose; it counts for no nesting.
    bool Dead = false;
  };

  bool StartsAnonymousMethod(const TToken& token) const;
  void PopOuterClass();
  bool IsOperatorHeading(const TToken& token);
  bool OpensGeneric(const TToken& token);
  void CheckGeneric(TToken& token);
  void CheckModernClass(TToken& token);
  void CheckInlineDeclaration(const TToken& token, bool before);
  void CheckAnonymousMethodBody(const TToken& token);
  void CheckAnonymousMethodEnd(const TToken& token);
  void CheckConditional(const TToken& token, bool before);
  void CountLines(const TToken& token);
  TState SaveState() const;
  void RestoreState(const TState& state);

  std::vector<TAnonymousMethod> AnonymousMethods;
  std::vector<TOuterClass> OuterClasses;
  std::vector<TConditional> Conditionals;
  std::optional<TState> PendingEndIf;
  // Just after an "{$ENDIF}" whose branch completed a body: the conditional that another
  // body for the same heading takes up.
  std::optional<TConditional> AlternativeBody;
  bool InlineDeclaration = false;
  bool InlineForDeclaration = false;
  int InlineDeclarationLevel = 0;  // the block level the inline declaration stands at
  int HeadingOuterLevel = 0;  // the procedure nesting level where the last heading began
  bool RecordHelperHeading = false;
  bool ColonBeforeTypeList = false;  // RHSColon where the open type list began
  bool RecordHeadingEquals = false;  // RHSEquals is still that of "TFoo = record"
  TTokenType PrevSolidType = ttUnknown;
  TWord PrevSolidWord = wUnknown;
  TContextMarks PrevSolidMarks;
  bool PrevSolidEquals = false;  // the solid token before was an "=" (also a type list's ">=")
  bool InnerClassEnded = false;  // this "end" closed a class declared inside a record
  int Line = 1;

  void CheckInUsesClause(const TToken& token);
  void CheckFileSection(const TToken& token);
  void CheckProcedureSection(const TToken& token);
  void CheckDeclarationSection(const TToken& token);
  void CheckClassDefinitionSection(const TToken& token);
  void CheckBracketLevel(const TToken& token);
  void CheckASM(const TToken& token);
  void CheckForward(const TToken& token);
  void CheckCaseLevel(const TToken& token);
  void CheckRecordCount(const TToken& token);
  void SetContextOnToken(TToken& token);
  void CheckOpenString(TToken& token);
  void CheckProcedureSectionAfterToken(const TToken& token);
  void CheckOperand(const TToken& token);
  void CheckNestingLevel(const TToken& token);
  void CheckEndRHS(const TToken& token);
  void CheckClassHeader(TToken& token);
  void CheckRecordHelperHeading(TToken& token);
  void CheckNoFormat(const TToken& token);
  void StartProcNestingLevel(const TToken& token);
  void CheckRHSExpression(const TToken& token);
  void CheckImplicitBlocks(const TToken& token);
  void CheckUsesClauseAfter(const TToken& token);
  void ShowNestingMessage(int level);
};

}  // namespace plexor
