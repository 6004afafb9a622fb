#include "engine/framework/token_context.h"

#include <string>

#include "engine/log/log.h"
#include "engine/tokens/format_flags.h"

namespace plexor {

namespace {

// Words that end the look-ahead for "forward" or "external" after a procedure word.
constexpr TWordSet ForwardScanStopWords{wBegin,    wConst, wConstructor, wDestructor,
                                        wEnd,      wFunction, wProcedure, wResourcestring,
                                        wThreadvar, wType,  wVar};

// A real heading never holds this many procedure words inside its brackets; past it, the
// look-ahead gives up, so unbalanced brackets cannot make every heading scan to the end.
constexpr int MaxProcedureWordsInBrackets = 16;

// Token types that let the directives of a heading go on.
constexpr TTokenTypeSet DirectiveContinuationTypes{ttReturn, ttWhiteSpace, ttComment, ttNumber,
                                                   ttSemiColon};

constexpr TWordSet ObjectHeaderWords{wClass, wDispinterface, wInterface, wObject};

}  // namespace

void TTokenContext::OnFileStart() {
  TBufferedTokenProcessor::OnFileStart();
  FileSection = fsBeforeInterface;
  ResetState();
  TokenCount = 0;
  IsClassMethod = false;
  FormatFlags = TFormatFlags{};
  // ResetState keeps these across section changes; a new file must not inherit them from
  // the end of the previous one.
  RHSColon = false;
  InUsesFileName = false;
  InProperty = false;
  CaseLevels.Clear();
  OpenStringOnLine = false;
}

void TTokenContext::ResetState() {
  ProcedureSection = psNotInProcedure;
  DeclarationSection = dsNotInDeclaration;
  ClassDefinitionSection = cdNotInClassDefinition;
  StructuredType = stNotInStructuredType;
  BlockNestingLevel = 0;
  ProcedureNestingLevel = 0;
  RoundBracketLevel = 0;
  SquareBracketLevel = 0;
  InUsesClause = false;
  RHSEquals = false;
  RHSAssign = false;
  AfterOperand = false;
  InAsm = false;
  InExports = false;
  IsClassMethod = false;
  InImplicitBlock = false;
  ProcedureIsForward = false;
  ProcedureIsExternal = false;
  RHSExpressionWord = wUnknown;
  RecordNestingLevel = 0;
  RecordCaseCount = 0;
}

void TTokenContext::SetImplicitBlock() {
  InImplicitBlock = true;
  ProcedureSection = psProcedureBody;
  BlockNestingLevel = 1;
  ProcedureNestingLevel = 1;
}

bool TTokenContext::NoBodyToProc() const {
  return FileSection == fsInterface || StructuredType != stNotInStructuredType ||
         ProcedureIsForward || ProcedureIsExternal;
}

void TTokenContext::ProcessToken(TokenPtr& token) {
  if (!token) return;
  TToken& t = *token;

  CheckInUsesClause(t);
  CheckFileSection(t);
  CheckProcedureSection(t);
  CheckDeclarationSection(t);
  CheckClassDefinitionSection(t);
  CheckBracketLevel(t);
  CheckASM(t);
  CheckForward(t);
  CheckCaseLevel(t);
  CheckRecordCount(t);
  SetContextOnToken(t);
  CheckOpenString(t);
  CheckProcedureSectionAfterToken(t);
  CheckOperand(t);
  CheckNestingLevel(t);
  CheckEndRHS(t);
  CheckClassHeader(t);
  CheckNoFormat(t);
  StartProcNestingLevel(t);
  CheckRHSExpression(t);
  CheckImplicitBlocks(t);
  CheckUsesClauseAfter(t);

  ++TokenCount;
}

// The checks below are called once each, from ProcessToken, for every token: they are
// inlined there.
[[gnu::always_inline]] inline void TTokenContext::CheckInUsesClause(const TToken& token) {
  if (token.TokenType == ttReservedWord && token.Word == wUses) InUsesClause = true;
  if (InUsesClause && token.Word == wIn) InUsesFileName = true;
}

[[gnu::always_inline]] inline void TTokenContext::CheckFileSection(const TToken& token) {
  if (token.TokenType != ttReservedWord) return;
  TFileSection section = FileSection;
  switch (token.Word) {
    case wInterface:
      // "= interface" declares an interface type, not the section.
      if (!RHSEquals) section = fsInterface;
      break;
    case wImplementation:
      section = fsImplementation;
      break;
    case wInitialization:
      section = fsInitialization;
      break;
    case wFinalization:
      section = fsFinalization;
      break;
    case wProgram:
      section = fsProgram;
      break;
    case wLibrary:
      // Elsewhere "library" is a hint directive.
      if (FileSection == fsBeforeInterface) section = fsLibrary;
      break;
    default:
      break;
  }
  if (section != FileSection) {
    FileSection = section;
    ResetState();
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckProcedureSection(const TToken& token) {
  const TWord word = token.Word;
  const TTokenType type = token.TokenType;

  if (ProcedureSection == psProcedureMap && type == ttSemiColon) ProcedureSection = psNotInProcedure;

  if (ProcedureSection == psProcedureDefinition && word == wEquals && RoundBracketLevel == 0)
    ProcedureSection = psProcedureMap;

  if (ProcedureSection == psProcedureDirectives) {
    const bool continues =
        DirectiveContinuationTypes.Contains(type) ||
        (type == ttReservedWordDirective && ProcedureDirectives.Contains(word));
    if (!continues) {
      if (NoBodyToProc()) {
        ProcedureSection = psNotInProcedure;
        IsClassMethod = false;
        ProcedureIsForward = false;
        ProcedureIsExternal = false;
        ProcedureNestingLevel = 0;
      } else {
        ProcedureSection = psProcedureDeclarations;
      }
    }
  }

  if (ProcedureWords.Contains(word)) {
    // A procedural type ("= procedure of object") is no heading.
    if (!(RHSEquals && !ObjectTypes.Contains(StructuredType))) ProcedureSection = psProcedureDefinition;
  }

  if (ProcedureSection == psProcedureDefinition && type == ttSemiColon && RoundBracketLevel == 0)
    ProcedureSection = psProcedureDirectives;

  if ((ProcedureSection == psProcedureDirectives || ProcedureSection == psProcedureDeclarations) &&
      StructuredType == stNotInStructuredType && BlockNestingLevel == 0 &&
      (word == wAsm || word == wBegin)) {
    ProcedureSection = psProcedureBody;
    DeclarationSection = dsNotInDeclaration;
    RecordCaseCount = 0;
  }

  if (word == wElse || word == wEnd || word == wFinally || word == wUntil ||
      (type == ttSemiColon && RoundBracketLevel == 0)) {
    RHSAssign = false;
    RHSEquals = false;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckDeclarationSection(const TToken& token) {
  if (token.TokenType == ttReservedWord) {
    switch (token.Word) {
      case wType:
        DeclarationSection = dsType;
        break;
      case wLabel:
        DeclarationSection = dsLabel;
        break;
      case wConst:
        // "const" inside brackets marks a parameter.
        if (RoundBracketLevel == 0 && SquareBracketLevel == 0) DeclarationSection = dsConst;
        break;
      case wResourcestring:
        DeclarationSection = dsConst;
        break;
      case wVar:
      case wThreadvar:
        if (RoundBracketLevel == 0) DeclarationSection = dsVar;
        break;
      case wConstructor:
      case wDestructor:
      case wFunction:
      case wProcedure:
        if (!RHSEquals && StructuredType == stNotInStructuredType)
          DeclarationSection = dsNotInDeclaration;
        break;
      case wBegin:
        DeclarationSection = dsNotInDeclaration;
        break;
      default:
        break;
    }
  }
  if (DeclarationSection == dsVar && RecordNestingLevel > 0 && token.Word == wCase) ++RecordCaseCount;
}

[[gnu::always_inline]] inline void TTokenContext::CheckClassDefinitionSection(const TToken& token) {
  const TWord word = token.Word;

  if (word == wClass && ((DeclarationSection == dsNotInDeclaration && FileSection == fsImplementation) ||
                         AccessSpecifierSections.Contains(ClassDefinitionSection)))
    IsClassMethod = true;

  if (DeclarationSection != dsType) return;

  if (StructuredType == stNotInStructuredType && RHSEquals &&
      (word == wClass || word == wObject || word == wRecord || word == wDispinterface ||
       word == wInterface) &&
      !TokenNext(wOf)) {
    switch (word) {
      case wClass:
      case wObject:
        StructuredType = stClass;
        ClassDefinitionSection = cdHeader;
        break;
      case wRecord:
        StructuredType = stRecord;
        RecordCaseCount = 0;
        break;
      default:
        StructuredType = stInterface;
        ClassDefinitionSection = cdHeader;
        break;
    }
  }

  if (ObjectTypes.Contains(StructuredType)) {
    if (ClassDefinitionSection == cdHeader && token.TokenType == ttOpenBracket)
      ClassDefinitionSection = cdHeritage;
    switch (word) {
      case wPrivate:
        ClassDefinitionSection = cdPrivate;
        break;
      case wProtected:
        ClassDefinitionSection = cdProtected;
        break;
      case wPublic:
        ClassDefinitionSection = cdPublic;
        break;
      case wPublished:
        ClassDefinitionSection = cdPublished;
        break;
      case wEnd:
        if (RecordNestingLevel > 0) {
          // The end of a record field inside the class.
          RecordCaseCount = 0;
        } else {
          ClassDefinitionSection = cdNotInClassDefinition;
          StructuredType = stNotInStructuredType;
          IsClassMethod = false;
        }
        break;
      default:
        break;
    }
  }

  if (StructuredType == stRecord && word == wEnd) {
    // The variant parts raised the level at each "of"; the record's end takes them back.
    BlockNestingLevel -= RecordCaseCount;
    RecordCaseCount = 0;
    if (RecordNestingLevel <= 1) StructuredType = stNotInStructuredType;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckBracketLevel(const TToken& token) {
  switch (token.TokenType) {
    case ttOpenBracket:
      ++RoundBracketLevel;
      break;
    case ttCloseBracket:
      --RoundBracketLevel;
      break;
    case ttOpenSquareBracket:
      ++SquareBracketLevel;
      break;
    case ttCloseSquareBracket:
      --SquareBracketLevel;
      break;
    default:
      break;
  }
  if (RoundBracketLevel < 0) RoundBracketLevel = 0;
  if (SquareBracketLevel < 0) SquareBracketLevel = 0;
}

[[gnu::always_inline]] inline void TTokenContext::CheckASM(const TToken& token) {
  if (token.Word == wAsm) InAsm = true;
  if (InAsm && token.Word == wEnd) InAsm = false;
}

[[gnu::always_inline]] inline void TTokenContext::CheckForward(const TToken& token) {
  if (!ProcedureWords.Contains(token.Word)) return;
  ProcedureIsForward = false;
  ProcedureIsExternal = false;

  int brackets = 0;
  int wordsInBrackets = 0;
  for (int i = 0;; ++i) {
    const TToken* next = BufferTokens(i);
    if (next->TokenType == ttEOF) return;
    if (next->TokenType == ttOpenBracket) {
      ++brackets;
    } else if (next->TokenType == ttCloseBracket) {
      if (brackets > 0) --brackets;
    } else if (brackets == 0) {
      // Parameter lists hold "var", "const" and procedural types, so words only count outside.
      if (next->Word == wForward) {
        ProcedureIsForward = true;
        return;
      }
      if (next->Word == wExternal) {
        ProcedureIsExternal = true;
        return;
      }
      if (ForwardScanStopWords.Contains(next->Word)) return;
    } else if (ProcedureWords.Contains(next->Word) && ++wordsInBrackets > MaxProcedureWordsInBrackets) {
      return;
    }
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckCaseLevel(const TToken& token) {
  if (ProcedureSection != psProcedureBody) {
    CaseLevels.Clear();
    return;
  }
  if (token.Word == wCase) {
    CaseLevels.Add(BlockNestingLevel + 1);
  } else if (token.Word == wEnd && CaseLevels.Count() > 0 && CaseLevels.Top() == BlockNestingLevel) {
    CaseLevels.Pop();
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckRecordCount(const TToken& token) {
  if (token.Word == wRecord) {
    ++RecordNestingLevel;
  } else if (token.Word == wEnd && RecordNestingLevel > 0) {
    --RecordNestingLevel;
    RecordCaseCount = 0;
  }
}

[[gnu::always_inline]] inline void TTokenContext::SetContextOnToken(TToken& token) {
  token.FileSection = FileSection;
  token.ProcedureSection = ProcedureSection;
  token.DeclarationSection = DeclarationSection;
  token.ClassDefinitionSection = ClassDefinitionSection;
  token.StructuredType = StructuredType;
  // An empty stack reads as level 0.
  token.AtCaseLevel = CaseLevels.Top() == BlockNestingLevel;
  token.SetBlockNestingLevel(BlockNestingLevel);
  token.SetBareNestingLevel(0);
  token.SetProcedureNestingLevel(ProcedureNestingLevel);
  token.RoundBracketLevel = RoundBracketLevel;
  token.SquareBracketLevel = SquareBracketLevel;
  token.InUsesClause = InUsesClause;
  token.RHSEquals = RHSEquals;
  token.RHSAssign = RHSAssign;
  token.RHSColon = RHSColon;
  token.InUsesFileName = InUsesFileName;
  token.RHSExpressionWord = RHSExpressionWord;
  token.InAsm = InAsm;
  token.AfterOperand = AfterOperand;
  token.ProcedureIsForward = ProcedureIsForward;
  token.ProcedureIsExternal = ProcedureIsExternal;
  token.InProperty = InProperty;
  token.InExports = InExports;
  token.FormatFlags = FormatFlags;
  token.IsClassMethod = IsClassMethod;
  token.RecordNestingLevel = RecordNestingLevel;
  token.RecordCaseCount = RecordCaseCount;
  token.HasContext = true;
  token.TokenIndex = TokenCount;
}

// Removing the line break after an unclosed string would let the string run on into the
// next line, so that line break is switched off for every process that removes them.
[[gnu::always_inline]] inline void TTokenContext::CheckOpenString(TToken& token) {
  if (token.TokenType == ttReturn) {
    if (OpenStringOnLine) token.FormatFlags.Include(eRemoveReturn);
    OpenStringOnLine = false;
  } else if (token.TokenType == ttLiteralString && IsOpenString(token.SourceCode)) {
    OpenStringOnLine = true;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckProcedureSectionAfterToken(const TToken& token) {
  if (ProcedureSection != psProcedureBody || token.Word != wEnd || BlockNestingLevel > 1) return;
  if (ProcedureNestingLevel > 0) --ProcedureNestingLevel;
  if (ProcedureNestingLevel == 0) {
    ProcedureSection = psNotInProcedure;
    IsClassMethod = false;
  } else {
    ProcedureSection = psProcedureDeclarations;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckOperand(const TToken& token) {
  switch (token.TokenType) {
    case ttWord:
    case ttNumber:
    case ttLiteralString:
    case ttCloseBracket:
    case ttCloseSquareBracket:
      AfterOperand = true;
      break;
    case ttReservedWord:
    case ttOperator:
    case ttSemiColon:
    case ttOpenBracket:
    case ttOpenSquareBracket:
    case ttAssign:
    case ttComma:  // the next operand starts afresh: "f(a, -b)" has a prefix minus
      AfterOperand = false;
      break;
    default:
      break;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckNestingLevel(const TToken& token) {
  const TWord word = token.Word;

  if (IndentWords.Contains(word) || (word == wOf && token.RHSExpressionWord == wCase)) ++BlockNestingLevel;

  if (OutdentWords.Contains(word)) {
    // Checked before lowering: the first surplus end only reaches -1.
    if (BlockNestingLevel < 0) {
      ShowNestingMessage(BlockNestingLevel);
      BlockNestingLevel = 0;
    }
    --BlockNestingLevel;
    RHSAssign = false;
  }

  if (DeclarationSection == dsType && StructuredType != stNotInStructuredType &&
      ObjectHeaderWords.Contains(word) && !token.IsClassMethod && RHSEquals)
    BlockNestingLevel = 1;
}

void TTokenContext::ShowNestingMessage(int level) {
  const std::string text =
      "Nesting level of " + std::to_string(level) + " is below zero in " + OriginalFileName();
  if (OnShowMessage)
    OnShowMessage(text);
  else if (Log)
    Log->LogError(text);
}

[[gnu::always_inline]] inline void TTokenContext::CheckEndRHS(const TToken& token) {
  const TWord word = token.Word;

  if (word == wEquals) RHSEquals = true;
  if (token.TokenType == ttAssign) RHSAssign = true;
  if (token.TokenType == ttColon) RHSColon = true;

  if (word == wProperty && ObjectTypes.Contains(token.StructuredType)) InProperty = true;
  if (word == wExports) InExports = true;

  if (token.TokenType == ttSemiColon) {
    if (!token.IsSeparatorSemicolon() && !token.IsParamSemicolon()) RHSEquals = false;
    RHSAssign = false;
    RHSColon = false;
    RHSExpressionWord = wUnknown;
    // "property X: T read F; default;" keeps the property open for its default directive.
    if (InProperty && !TokenNext(wDefault)) InProperty = false;
    InExports = false;
  }

  if ((word == wDo || word == wThen) && token.ProcedureSection == psProcedureBody) RHSEquals = false;
}

[[gnu::always_inline]] inline void TTokenContext::CheckClassHeader(const TToken& token) {
  if (!RHSEquals) return;
  bool headerEnds = false;
  if (ClassDefinitionSection == cdHeader) {
    headerEnds = ObjectHeaderWords.Contains(token.Word) && !TokenNext(ttOpenBracket);
  } else if (ClassDefinitionSection == cdHeritage) {
    headerEnds = token.TokenType == ttCloseBracket;
  }
  if (!headerEnds) return;

  RHSEquals = false;
  if (SemicolonNext()) {
    // A forward declaration, "procedure of object" and the like: no body follows.
    ClassDefinitionSection = cdNotInClassDefinition;
    StructuredType = stNotInStructuredType;
    BlockNestingLevel = 0;
  } else {
    ClassDefinitionSection = cdPublic;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckNoFormat(const TToken& token) {
  if (token.TokenType != ttComment) return;
  std::string error;
  FormatFlags = ReadComment(FormatFlags, token.SourceCode, error);
  if (!error.empty() && Log) Log->LogError(error);
}

[[gnu::always_inline]] inline void TTokenContext::StartProcNestingLevel(const TToken& token) {
  if (ProcedureWords.Contains(token.Word) && token.ProcedureHasBody()) ++ProcedureNestingLevel;
}

[[gnu::always_inline]] inline void TTokenContext::CheckRHSExpression(const TToken& token) {
  const TWord word = token.Word;

  if (token.ProcedureSection == psProcedureBody) {
    const TWord current = token.RHSExpressionWord;
    if (word == wThen && current == wIf) {
      RHSExpressionWord = wUnknown;
      RHSEquals = false;
    } else if (token.TokenType == ttSemiColon && current == wUntil) {
      RHSExpressionWord = wUnknown;
    } else if (word == wDo && current == wWhile) {
      RHSExpressionWord = wUnknown;
    } else if (word == wOf && current == wCase) {
      RHSExpressionWord = wUnknown;
    } else if (word == wDo && current == wFor) {
      RHSExpressionWord = wUnknown;
      RHSAssign = false;
    }
    if (PairedWords.Contains(word)) RHSExpressionWord = word;
  }

  if (DeclarationSection == dsType && StructuredType == stRecord) {
    if (word == wCase) {
      // A variant part: its "of" raises the block level.
      RHSExpressionWord = wCase;
      ++RecordCaseCount;
    } else if (word == wOf && token.RHSExpressionWord == wCase) {
      // The variant's "of" has raised the level once; a field's "array of" before the next
      // semicolon must not raise it again, as the record's end takes back one per case.
      RHSExpressionWord = wUnknown;
    }
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckImplicitBlocks(const TToken& token) {
  if (token.ProcedureSection != psNotInProcedure) return;
  if (CodeSections.Contains(FileSection) && SectionWords.Contains(token.Word)) {
    SetImplicitBlock();
  } else if (ProgramDefSections.Contains(FileSection) && token.Word == wBegin && !InImplicitBlock) {
    SetImplicitBlock();
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckUsesClauseAfter(const TToken& token) {
  if (token.TokenType == ttSemiColon) {
    InUsesClause = false;
    InUsesFileName = false;
  } else if (token.TokenType == ttComma && InUsesClause) {
    InUsesFileName = false;
  }
}

}  // namespace plexor
