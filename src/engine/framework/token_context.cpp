#include "engine/framework/token_context.h"

#include <algorithm>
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

// Operators that start or go on with an operand, never follow a type.
constexpr TWordSet ArithmeticWords{wMinus, wPlus, wTimes, wFloatDiv, wAtSign, wNot};

// Words that end a statement without a semicolon before them.
constexpr TWordSet StatementEndWords{wElse, wEnd, wExcept, wFinally, wUntil};

// Words that start a section of a class body as a visibility word does.
constexpr TWordSet ClassSectionWords{wConst, wThreadvar, wType, wVar};

bool IsWordText(const TToken& t, std::string_view text) {
  return t.TokenType == ttWord && t.SourceCode.size() == text.size() && SameText(t.SourceCode, text);
}

// "sealed", "abstract" and "helper" go on with the heading of a class.
bool IsHeadingModifier(const TToken& t) {
  return t.Word == wAbstract || IsWordText(t, "sealed") || IsWordText(t, "helper");
}

bool IsAngle(const TToken& t, TWord word) { return t.TokenType == ttOperator && t.Word == word; }
// ">>" and ">>>" close nested type lists: "TList<TPair<K, V>>". Written without a space
// before an "=", the last ">" runs into it as one token: "TList<T>=class", "TArray<Byte>>=nil".
int ClosingAngles(const TToken& t) {
  if (t.TokenType == ttOperator) return t.Word == wGreaterThan || t.Word == wGreaterThanOrEqual ? 1 : 0;
  if (t.TokenType != ttPunctuation) return 0;
  std::string_view s = t.SourceCode;
  if (s.size() > 1 && s.back() == '=') s.remove_suffix(1);
  if (s.find_first_not_of('>') != std::string_view::npos) return 0;
  return static_cast<int>(s.size());
}
// The closing angle that holds the declaration's "=" as well.
bool ClosesIntoEquals(const TToken& t) {
  return ClosingAngles(t) > 0 && t.SourceCode.size() > 1 && t.SourceCode.back() == '=';
}

// A type list holds names, dots and commas; in declarations also the colons, semicolons
// and words of constraints ("<T: class, constructor; U>").
constexpr TWordSet ConstraintWords{wClass, wRecord, wConstructor, wInterface};

// The compiler directive a comment holds, upper case ("IFDEF"), or empty.
std::string DirectiveName(const TToken& t) {
  return t.TokenType == ttComment ? plexor::DirectiveName(t.SourceCode) : std::string();
}

// "{$IFDEF DUMMY}", "{$IFDEF NEVER}", "{$IF 0}", "{$IF FALSE}": switched off for good.
bool IsDeadBranch(const TToken& t, const std::string& name) {
  if (name != "IF" && name != "IFDEF") return false;
  const std::string& s = t.SourceCode;
  std::size_t i = (s[0] == '{' ? 2 : 3) + name.size();
  const std::size_t close = s[0] == '{' ? s.size() - 1 : s.size() - 2;
  if (close > s.size() || i > close) return false;
  std::string arg;
  for (; i < close; ++i)
    if (s[i] != ' ' && s[i] != '\t') arg += AsciiUpper(s[i]);
  return name == "IF" ? arg == "0" || arg == "FALSE" : arg == "DUMMY" || arg == "NEVER";
}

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
  Conditionals.clear();
  PendingEndIf.reset();
  AlternativeBody.reset();
  PrevSolidType = ttUnknown;
  PrevSolidWord = wUnknown;
  PrevSolidMarks = TContextMarks{};
  PrevSolidEquals = false;
  InnerClassEnded = false;
  Line = 1;
  NestingFault.clear();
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
  GenericLevel = 0;
  HeadingOuterLevel = 0;
  InlineDeclarationLevel = 0;
  ColonBeforeTypeList = false;
  RecordHeadingEquals = false;
  AnonymousMethods.clear();
  OuterClasses.clear();
  InlineDeclaration = false;
  InlineForDeclaration = false;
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

  if (GenericLevel > 0 || OpensGeneric(t)) {
    // Inside a type list only its brackets count: its commas, colons and words are the type's.
    CheckGeneric(t);
  } else {
    // The checks below read a token's word: an anonymous method's procedure word starts no
    // heading, and an operator heading starts like a function. The word is given back after.
    const TWord word = t.Word;
    const TTokenType type = t.TokenType;
    const bool anonymous = StartsAnonymousMethod(t);
    if (anonymous) {
      t.Word = wUnknown;
      t.Marks.Include(cmAnonymousMethod);
    } else if (IsOperatorHeading(t)) {
      t.Marks.Include(cmRoutineWord);
      t.Word = wFunction;
      t.TokenType = ttReservedWord;
    } else if (PrevSolidMarks.Contains(cmRoutineWord) && t.IsSolid() && t.TokenType != ttOpenBracket &&
               PrevSolidType == ttWord) {
      // The operator an operator heading names ("operator = (...)") is its name.
      t.Word = wUnknown;
      t.TokenType = ttWord;
    } else if (InAsm && PrevSolidWord == wAtSign && t.IsSolid()) {
      // An assembler label ("jmp @End") closes no block.
      t.Word = wUnknown;
      t.TokenType = ttWord;
    }

    CheckConditional(t, true);
    CheckModernClass(t);
    CheckAnonymousMethodBody(t);
    CheckInlineDeclaration(t, true);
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
    CheckInlineDeclaration(t, false);
    if (anonymous) {
      // The routine's own text starts afresh, one level deeper than the expression around it.
      AnonymousMethods.push_back({BlockNestingLevel, RoundBracketLevel, SquareBracketLevel, RHSEquals,
                                  RHSAssign, RHSColon, RHSExpressionWord, true});
      ++BlockNestingLevel;
      ProcedureSection = psProcedureDefinition;
      RoundBracketLevel = SquareBracketLevel = 0;
      RHSEquals = RHSAssign = RHSColon = false;
      RHSExpressionWord = wUnknown;
    } else {
      CheckAnonymousMethodEnd(t);
    }
    CheckConditional(t, false);
    t.Word = word;
    t.TokenType = type;
  }

  if (t.IsSolid()) {
    AlternativeBody.reset();
    PrevSolidEquals = (t.Word == wEquals && t.TokenType == ttOperator) || ClosesIntoEquals(t);
    PrevSolidType = t.TokenType;
    PrevSolidWord = t.Word;
    PrevSolidMarks = t.Marks;
  }
  CountLines(t);
  if (t.TokenType == ttEOF && BlockNestingLevel > 0 && NestingFault.empty())
    NestingFault = OriginalFileName() + ":" + std::to_string(Line) +
                   ": the block nesting does not come back to zero at the end of the unit";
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
    if (BlockNestingLevel != (InImplicitBlock ? 1 : 0) && NestingFault.empty())
      NestingFault = OriginalFileName() + ":" + std::to_string(Line) +
                     ": the block nesting does not come back to zero before this section";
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
    // "inline" is a reserved word as well; a library and a routine's name follow "external"
    // and "name": "external user32 name 'A'".
    const bool continues =
        DirectiveContinuationTypes.Contains(type) ||
        (type == ttReservedWordDirective && ProcedureDirectives.Contains(word)) ||
        (word == wInline && PrevSolidType == ttSemiColon) ||
        (type == ttLiteralString && (PrevSolidWord == wExternal || PrevSolidWord == wName ||
                                     PrevSolidWord == wDeprecated)) ||
        (type == ttWord && PrevSolidWord == wExternal) ||
        (token.IsWordDirective() && (PrevSolidType == ttSemiColon || PrevSolidType == ttLiteralString) &&
         SemicolonNext());
    if (!continues) {
      if (NoBodyToProc() && HeadingOuterLevel > 0 && StructuredType == stNotInStructuredType &&
          FileSection != fsInterface) {
        // A forward or external heading among a routine's declarations: back in them.
        ProcedureSection = psProcedureDeclarations;
        ProcedureNestingLevel = HeadingOuterLevel;
        ProcedureIsForward = false;
        ProcedureIsExternal = false;
      } else if (NoBodyToProc()) {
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
    // A procedural type ("= procedure of object", "F: function: Boolean") is no heading.
    // A record's first method still stands under the "=" of "TFoo = record".
    if (!(RHSEquals && !ObjectTypes.Contains(StructuredType) && !RecordHeadingEquals) && !RHSColon) {
      // Not a procedural parameter: the level of the routine the heading stands in.
      if (RoundBracketLevel == 0) HeadingOuterLevel = ProcedureNestingLevel;
      ProcedureSection = psProcedureDefinition;
    }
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

  if (StatementEndWords.Contains(word) || (type == ttSemiColon && RoundBracketLevel == 0)) {
    RHSAssign = false;
    RHSEquals = false;
  }
}

[[gnu::always_inline]] inline void TTokenContext::CheckDeclarationSection(const TToken& token) {
  // "var", "const" and "type" in a class body start sections of the class.
  if (token.TokenType == ttReservedWord && !token.Marks.Contains(cmSectionWord)) {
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
        if (!RHSEquals && !RHSColon && StructuredType == stNotInStructuredType)
          DeclarationSection = dsNotInDeclaration;
        break;
      case wBegin:
        DeclarationSection = dsNotInDeclaration;
        break;
      case wClass: {
        // "class function X.Y" after a type section starts a routine, not another type.
        if (RHSEquals || RHSColon || RoundBracketLevel > 0 || StructuredType != stNotInStructuredType) break;
        const TToken* next = FirstSolidToken();
        if (next->Word == wFunction || next->Word == wProcedure || next->Word == wConstructor ||
            next->Word == wDestructor || IsWordText(*next, "operator"))
          DeclarationSection = dsNotInDeclaration;
        break;
      }
      default:
        break;
    }
  }
  if (DeclarationSection == dsVar && RecordNestingLevel > 0 && token.Word == wCase) ++RecordCaseCount;
}

[[gnu::always_inline]] inline void TTokenContext::CheckClassDefinitionSection(const TToken& token) {
  const TWord word = token.Word;

  if (word == wClass && !token.Marks.Contains(cmSectionWord) &&
      ((DeclarationSection == dsNotInDeclaration && FileSection == fsImplementation) ||
       AccessSpecifierSections.Contains(ClassDefinitionSection) ||
       (DeclarationSection == dsType && StructuredType == stRecord)))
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

  // "type" in a class or record body may declare classes of its own.
  const bool inClassBody = ObjectTypes.Contains(StructuredType) &&
                           AccessSpecifierSections.Contains(ClassDefinitionSection) && RecordNestingLevel == 0;
  const bool inRecordBody = StructuredType == stRecord && RecordNestingLevel == 1 && RecordCaseCount == 0 &&
                            PrevSolidEquals && RoundBracketLevel == 0;
  if ((inClassBody || inRecordBody) && RHSEquals && OuterClasses.size() < 32 &&
      (word == wClass || word == wObject || word == wDispinterface || word == wInterface) && !TokenNext(wOf)) {
    OuterClasses.push_back({StructuredType, ClassDefinitionSection, RecordNestingLevel, RecordCaseCount});
    IsClassMethod = false;  // "= class" declares a type: no class method follows
    StructuredType = word == wClass || word == wObject ? stClass : stInterface;
    ClassDefinitionSection = cdHeader;
    RecordNestingLevel = RecordCaseCount = 0;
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
        } else if (!OuterClasses.empty()) {
          // A class declared inside a class or record ends: back in the outer one.
          PopOuterClass();
          IsClassMethod = false;
          InnerClassEnded = StructuredType == stRecord;
          return;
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
    if (RecordNestingLevel <= 1) {
      StructuredType = stNotInStructuredType;
      IsClassMethod = false;  // a "class" prefix never outlives its record
    }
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
  if (!ProcedureWords.Contains(token.Word) || RHSColon) return;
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
      // Free Pascal's "syscall" names a library routine: no body follows either.
      if (next->Word == wExternal || IsWordText(*next, "syscall")) {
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
    // An anonymous method's heading lies inside the statements around it.
    if (AnonymousMethods.empty()) CaseLevels.Clear();
    return;
  }
  if (token.Word == wCase) {
    CaseLevels.Add(BlockNestingLevel + 1);
  } else if (token.Word == wEnd && CaseLevels.Count() > 0 && CaseLevels.Top() == BlockNestingLevel) {
    CaseLevels.Pop();
  }
}

void TTokenContext::PopOuterClass() {
  const TOuterClass& outer = OuterClasses.back();
  ClassDefinitionSection = outer.ClassDefinitionSection;
  StructuredType = outer.StructuredType;
  RecordNestingLevel = outer.RecordNestingLevel;
  RecordCaseCount = outer.RecordCaseCount;
  OuterClasses.pop_back();
}

[[gnu::always_inline]] inline void TTokenContext::CheckRecordCount(const TToken& token) {
  if (InnerClassEnded) {
    // The record around the class goes on.
    InnerClassEnded = false;
    return;
  }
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
  // An anonymous method's heading and declarations are laid out as those of a routine
  // nested as deep as the statement the method stands in.
  if (!AnonymousMethods.empty() && AnonymousMethods.back().InHeading)
    token.SetProcedureNestingLevel(ProcedureNestingLevel + BlockNestingLevel);
  else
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
    case ttBuiltInConstant:  // "True - 1"
    case ttBuiltInType:
      AfterOperand = true;
      break;
    case ttReservedWordDirective:
      // In statements a directive word is a name: "Index - 1". In a declaration it starts
      // a clause that may take a signed value: "default -1".
      AfterOperand = ProcedureSection == psProcedureBody;
      break;
    case ttOperator:
      // A dereference ("P^ + 1") leaves an operand.
      if (!(token.Word == wHat && AfterOperand)) AfterOperand = false;
      break;
    case ttReservedWord:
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
    // The final "end." of a unit closes the unit itself, not a block.
    // A dead branch's text is often prose: its "end" closes nothing.
    if (BlockNestingLevel < 0 && NestingFault.empty() && !(word == wEnd && TokenNext(ttDot)) &&
        std::none_of(Conditionals.begin(), Conditionals.end(), [](const TConditional& c) { return c.Dead; }))
      NestingFault = OriginalFileName() + ":" + std::to_string(Line) + ": the block nesting goes below zero here";
  }

  if (DeclarationSection == dsType && StructuredType != stNotInStructuredType &&
      ObjectHeaderWords.Contains(word) && !token.IsClassMethod && RHSEquals)
    BlockNestingLevel = 1 + static_cast<int>(OuterClasses.size());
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
  // "TFoo = record": the "=" stays in force up to the first semicolon, but the record's
  // first section word starts its body all the same.
  if (word == wRecord && RHSEquals && DeclarationSection == dsType && (PrevSolidEquals || PrevSolidWord == wPacked))
    RecordHeadingEquals = true;
  else if (token.TokenType == ttSemiColon || word == wEquals)
    RecordHeadingEquals = false;
  // "0: (Single: Byte)": the bracket after a variant's label opens a list of fields.
  if (token.TokenType == ttOpenBracket && PrevSolidType == ttColon && RecordCaseCount > 0 &&
      RecordNestingLevel > 0 && ProcedureSection == psNotInProcedure)
    RHSColon = false;

  // Records have properties too.
  if (word == wProperty && token.StructuredType != stNotInStructuredType) InProperty = true;
  if (word == wExports) InExports = true;

  if (token.TokenType == ttSemiColon) {
    // Between the fields of a record constant, also an initialised variable's
    // ("V: TRec = (A: 1; B: 2)"), the declaration's "=" and colon stay in force.
    const bool betweenFields = RHSEquals && RoundBracketLevel > 0 &&
                               (DeclarationSection == dsConst || DeclarationSection == dsVar) &&
                               ProcedureSection != psProcedureDefinition;
    if (!betweenFields && !token.IsParamSemicolon()) RHSEquals = false;
    RHSAssign = false;
    if (!betweenFields) RHSColon = false;
    RHSExpressionWord = wUnknown;
    // "property X: T read F; default;" keeps the property open for its default directive.
    if (InProperty && !TokenNext(wDefault)) InProperty = false;
    InExports = false;
  }

  if ((word == wDo || word == wThen) && token.ProcedureSection == psProcedureBody) RHSEquals = false;
}

[[gnu::always_inline]] inline void TTokenContext::CheckClassHeader(TToken& token) {
  CheckRecordHelperHeading(token);
  if (!RHSEquals) return;
  bool headerEnds = false;
  if (ClassDefinitionSection == cdHeader) {
    // "class sealed", "class abstract", "class helper for TFoo": the heading goes on.
    if (!token.IsSolid()) return;
    const TToken* next = FirstSolidToken();
    const bool goesOn = next->TokenType == ttOpenBracket || IsHeadingModifier(*next) || next->Word == wFor ||
                        next->TokenType == ttDot || token.Word == wFor || token.TokenType == ttDot;
    if (goesOn && next->TokenType != ttOpenBracket) token.Marks.Include(cmHeaderGoesOn);
    headerEnds = !goesOn;
  } else if (ClassDefinitionSection == cdHeritage) {
    if (token.TokenType == ttCloseBracket && TokenNext(wFor)) {
      // "class helper(TBaseHelper) for TFoo"
      ClassDefinitionSection = cdHeader;
      token.Marks.Include(cmHeaderGoesOn);
      return;
    }
    headerEnds = token.TokenType == ttCloseBracket;
  }
  if (!headerEnds) return;

  RHSEquals = false;
  if (SemicolonNext()) {
    // A forward declaration, "procedure of object" and the like: no body follows.
    if (!OuterClasses.empty()) {
      PopOuterClass();
      BlockNestingLevel = 1 + static_cast<int>(OuterClasses.size());
      return;
    }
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
  if (ProcedureWords.Contains(token.Word) && token.ProcedureHasBody() && !token.RHSColon) ++ProcedureNestingLevel;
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
  } else if ((ProgramDefSections.Contains(FileSection) || FileSection == fsBeforeInterface) && token.Word == wBegin &&
             !InImplicitBlock) {
    // Also the main block of a program without a "program" heading.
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

namespace plexor {

bool TTokenContext::OpensGeneric(const TToken& token) {
  if (!IsAngle(token, wLessThan)) return false;
  if (PrevSolidType != ttWord && PrevSolidType != ttReservedWordDirective) return false;
  const bool inBody = ProcedureSection == psProcedureBody;
  // A look-ahead this long holds any real type list; past it, "<" is a comparison.
  constexpr int MaxTypeListTokens = 96;
  int depth = 1;
  for (int i = 0; i < MaxTypeListTokens; ++i) {
    const TToken* t = BufferTokens(i);
    if (t->TokenType == ttEOF) return false;
    if (!t->IsSolid()) continue;
    if (IsAngle(*t, wLessThan)) {
      ++depth;
    } else if (ClosingAngles(*t) > 0) {
      depth -= ClosingAngles(*t);
      if (depth < 0) return false;
      // Inside a list a ">=" can only be a comparison.
      if (ClosesIntoEquals(*t)) return depth == 0 && !inBody;
      if (depth > 0) continue;
      // What follows a type, not an operand: "TList<T>.Create", "TPair<K, V> =", "A: TList<T>;".
      const TToken* next = NextSolidTokenAfter(t);
      switch (next->TokenType) {
        case ttWord:
        case ttNumber:
        case ttLiteralString:
        case ttBuiltInConstant:
        case ttBuiltInType:
          return false;
        case ttOperator:
          // An operand starts or goes on: "Check(A < B, C > -1)" compares.
          return !ArithmeticWords.Contains(next->Word);
        default:
          return true;
      }
    } else {
      switch (t->TokenType) {
        case ttWord:
        case ttBuiltInType:
        case ttReservedWordDirective:
        case ttDot:
        case ttComma:
          break;
        case ttColon:
        case ttSemiColon:
          if (inBody) return false;
          break;
        case ttReservedWord:
          if (inBody || !ConstraintWords.Contains(t->Word)) return false;
          break;
        default:
          return false;
      }
    }
  }
  return false;
}

void TTokenContext::CheckGeneric(TToken& token) {
  if (IsAngle(token, wLessThan)) {
    if (GenericLevel == 0) ColonBeforeTypeList = RHSColon;
    ++GenericLevel;
    token.Marks.Include(cmGenericBracket);
  } else if (ClosingAngles(token) > 0) {
    GenericLevel -= ClosingAngles(token);
    if (GenericLevel < 0) GenericLevel = 0;
    token.Marks.Include(cmGenericBracket);
    if (GenericLevel == 0) RHSColon = ColonBeforeTypeList;
  }
  SetContextOnToken(token);
  CheckOpenString(token);
  CheckNoFormat(token);
  // A constraint follows its colon as a type does: "<T: class, constructor>" holds no heading.
  if (token.TokenType == ttColon) RHSColon = true;
  if (token.TokenType == ttSemiColon) RHSColon = false;
  if (GenericLevel > 0 && !(IsAngle(token, wLessThan) && GenericLevel == 1)) token.Marks.Include(cmInTypeList);
  if (token.Marks.Contains(cmGenericBracket)) {
    // The closed type list is an operand, as a closing bracket is.
    AfterOperand = GenericLevel == 0 && token.Word != wLessThan;
  }
  if (GenericLevel == 0 && ClosesIntoEquals(token)) {
    // What follows is the type's body or the constant's value, as after an "=".
    RHSEquals = true;
    AfterOperand = false;
  }
}

bool TTokenContext::StartsAnonymousMethod(const TToken& token) const {
  return ProcedureSection == psProcedureBody && !InAsm && token.TokenType == ttReservedWord &&
         (token.Word == wFunction || token.Word == wProcedure);
}

// "class operator Add(...)" of Delphi records and Free Pascal's "operator +(...)".
bool TTokenContext::IsOperatorHeading(const TToken& token) {
  if (!IsWordText(token, "operator")) return false;
  if (ProcedureSection == psProcedureBody || RoundBracketLevel > 0 || SquareBracketLevel > 0 ||
      (RHSEquals && !RecordHeadingEquals) || RHSColon)
    return false;
  if (PrevSolidWord == wClass) return true;
  if (StructuredType != stNotInStructuredType) return false;
  const bool declarationStart = PrevSolidType == ttSemiColon || SectionWords.Contains(PrevSolidWord);
  if (!declarationStart) return false;
  const TToken* next = FirstSolidToken();
  return next->TokenType != ttColon && next->TokenType != ttComma &&
         !(DeclarationSection == dsType && next->Word == wEquals);
}

void TTokenContext::CheckModernClass(TToken& token) {
  if (!token.IsSolid()) return;
  // Attributes stand where a declaration or a parameter starts.
  if (token.TokenType == ttOpenSquareBracket && ProcedureSection != psProcedureBody && !RHSEquals && !RHSColon &&
      (PrevSolidType == ttSemiColon || PrevSolidType == ttOpenBracket || PrevSolidMarks.Contains(cmSectionWord) ||
       PrevSolidMarks.Contains(cmAttribute) || Declarations.Contains(PrevSolidWord) ||
       SectionWords.Contains(PrevSolidWord) || ClassDirectives.Contains(PrevSolidWord) ||
       (ObjectTypes.Contains(StructuredType) && ClassDefinitionSection == cdPublic && PrevSolidType != ttComma))) {
    token.Marks.Include(cmAttribute);
    return;
  }
  if (SquareBracketLevel > 0 && PrevSolidMarks.Contains(cmAttribute) &&
      (PrevSolidType != ttCloseSquareBracket)) {
    token.Marks.Include(cmAttribute);
    return;
  }

  const bool classBody = DeclarationSection == dsType && ObjectTypes.Contains(StructuredType) &&
                         AccessSpecifierSections.Contains(ClassDefinitionSection) && BlockNestingLevel == 1 + static_cast<int>(OuterClasses.size()) &&
                         RecordNestingLevel == 0;
  const bool recordBody = DeclarationSection == dsType && StructuredType == stRecord && RecordNestingLevel == 1 &&
                          BlockNestingLevel == 1 + static_cast<int>(OuterClasses.size()) && RecordCaseCount == 0;
  const bool afterEquals = RHSEquals && !(recordBody && RecordHeadingEquals);
  if ((!classBody && !recordBody) || RoundBracketLevel > 0 || InProperty || RHSColon || afterEquals) {
    if (token.TokenType == ttSemiColon && classBody && ProcedureSection == psNotInProcedure)
      IsClassMethod = false;  // "class property" ends here
    return;
  }
  const bool afterSection =
      PrevSolidMarks.Contains(cmSectionWord) || (ClassDirectives.Contains(PrevSolidWord) && PrevSolidType == ttReservedWordDirective);
  if (IsWordText(token, "strict")) {
    const TToken* next = FirstSolidToken();
    if (next->Word == wPrivate || next->Word == wProtected) token.Marks.Include(cmSectionWord);
  } else if (ClassDirectives.Contains(token.Word) && PrevSolidMarks.Contains(cmSectionWord) &&
             PrevSolidType == ttWord) {
    token.Marks.Include(cmJoinsSection);  // "strict private"
  } else if (token.Word == wClass) {
    const TToken* next = FirstSolidToken();
    if (next->Word == wVar || next->Word == wThreadvar) token.Marks.Include(cmSectionWord);
  } else if (token.TokenType == ttReservedWord && ClassSectionWords.Contains(token.Word)) {
    token.Marks.Include(cmSectionWord);
    if (afterSection) token.Marks.Include(cmJoinsSection);  // "private const", "class var"
  } else if (token.TokenType == ttSemiColon && ProcedureSection == psNotInProcedure) {
    IsClassMethod = false;
  }
}

void TTokenContext::CheckRecordHelperHeading(TToken& token) {
  if (!token.IsSolid()) return;
  if (!RecordHelperHeading) {
    if (token.Word == wRecord && StructuredType == stRecord && DeclarationSection == dsType &&
        IsWordText(*FirstSolidToken(), "helper")) {
      RecordHelperHeading = true;
      token.Marks.Include(cmHeaderGoesOn);
    }
    return;
  }
  const TToken* next = FirstSolidToken();
  if (token.Word == wFor || token.TokenType == ttDot || IsWordText(token, "helper") || next->Word == wFor ||
      next->TokenType == ttDot) {
    token.Marks.Include(cmHeaderGoesOn);
  } else {
    token.Marks.Include(cmHeaderEnds);
    RecordHelperHeading = false;
  }
}

// "var S: string := '';", "const C = 1;" and "for var I := 0 to 9 do" in a statement list are
// declarations up to their semicolon (in a for statement, up to its ":=" or "in").
void TTokenContext::CheckInlineDeclaration(const TToken& token, bool before) {
  if (before) {
    if (InlineDeclaration) {
      if (InlineForDeclaration && (token.TokenType == ttAssign || token.Word == wIn)) {
        InlineDeclaration = InlineForDeclaration = false;
        DeclarationSection = dsNotInDeclaration;
        RHSColon = false;  // "for var I: Integer := 0": the type ends here
      } else if (token.TokenType == ttReservedWord && StatementEndWords.Contains(token.Word) &&
                 BlockNestingLevel == InlineDeclarationLevel) {
        // The last statement of a list needs no semicolon: "try var X := F finally".
        InlineDeclaration = false;
        DeclarationSection = dsNotInDeclaration;
        RHSColon = RHSAssign = false;
      }
      return;
    }
    if (ProcedureSection == psProcedureBody && !InAsm && token.TokenType == ttReservedWord &&
        (token.Word == wVar || token.Word == wConst) && RoundBracketLevel == 0 && SquareBracketLevel == 0) {
      InlineDeclaration = true;
      InlineForDeclaration = RHSExpressionWord == wFor;
      InlineDeclarationLevel = BlockNestingLevel;
      RHSColon = false;  // a case label's colon ("1: begin var S := '';") is not the declaration's
    }
    return;
  }
  if (InlineDeclaration && token.TokenType == ttSemiColon && RoundBracketLevel == 0) {
    InlineDeclaration = InlineForDeclaration = false;
    DeclarationSection = dsNotInDeclaration;
  }
}

// The body of an anonymous method starts at its "begin": its heading is a heading.
void TTokenContext::CheckAnonymousMethodBody(const TToken& token) {
  if (AnonymousMethods.empty() || !AnonymousMethods.back().InHeading) return;
  if (token.TokenType == ttReservedWord && Declarations.Contains(token.Word) && RoundBracketLevel == 0 &&
      SquareBracketLevel == 0 && ProcedureSection == psProcedureDefinition) {
    // Its own "var" or "const" section: no semicolon ends the heading before it.
    ProcedureSection = psProcedureDeclarations;
    RHSColon = RHSEquals = false;
    return;
  }
  if (token.Word == wBegin || token.Word == wAsm) {
    AnonymousMethods.back().InHeading = false;
    ProcedureSection = psProcedureBody;
    DeclarationSection = dsNotInDeclaration;
    RHSColon = false;  // the result type's colon
  }
}

void TTokenContext::CheckAnonymousMethodEnd(const TToken& token) {
  if (AnonymousMethods.empty()) return;
  const TAnonymousMethod& m = AnonymousMethods.back();
  if (m.InHeading) {
    // A semicolon with no body before it: no anonymous method after all.
    if (token.TokenType != ttSemiColon || RoundBracketLevel > 0 || DeclarationSection != dsNotInDeclaration)
      return;
  } else if (!(OutdentWords.Contains(token.Word) && BlockNestingLevel == m.BlockNestingLevel + 1)) {
    return;
  }
  ProcedureSection = psProcedureBody;
  BlockNestingLevel = m.BlockNestingLevel;
  RoundBracketLevel = m.RoundBracketLevel;
  SquareBracketLevel = m.SquareBracketLevel;
  RHSEquals = m.RHSEquals;
  RHSAssign = m.RHSAssign;
  RHSColon = m.RHSColon;
  RHSExpressionWord = m.RHSExpressionWord;
  AfterOperand = true;
  AnonymousMethods.pop_back();
}

// Where "{$IF...}" branches each open or close blocks, the first branch's nesting is taken,
// and every further branch starts again from the state at "{$IF...}": no branch leaks
// levels into the rest of the unit.
void TTokenContext::CheckConditional(const TToken& token, bool before) {
  if (token.TokenType != ttComment) return;
  if (!before) {
    // "{$ENDIF}" stands where its "{$IF...}" stood; the text after it goes on from the
    // end of the first branch.
    if (PendingEndIf) {
      RestoreState(*PendingEndIf);
      PendingEndIf.reset();
    }
    return;
  }
  const std::string name = DirectiveName(token);
  if (name.empty()) return;
  std::optional<TConditional> alternative = std::move(AlternativeBody);
  AlternativeBody.reset();
  if (name == "IF" || name == "IFDEF" || name == "IFNDEF" || name == "IFOPT") {
    if (alternative) {
      // Another body for the same heading: it starts where the one before started, as an
      // "{$ELSE}" branch would, and the text after it goes on from the end of the first.
      RestoreState(alternative->AtIf);
      Conditionals.push_back(std::move(*alternative));
    } else if (Conditionals.size() < 64) {
      // Deeper than any real unit: past it, conditionals are not followed.
      Conditionals.push_back({SaveState(), {}, true, IsDeadBranch(token, name)});
    }
  } else if (Conditionals.empty()) {
    return;
  } else if (name == "ELSE" || name == "ELSEIF") {
    TConditional& c = Conditionals.back();
    if (c.Dead) {
      c.Dead = false;  // the branch after a dead one is the first that counts
    } else if (c.InFirstBranch) {
      c.AfterFirstBranch = SaveState();
      c.InFirstBranch = false;
    }
    RestoreState(c.AtIf);
  } else if (name == "ENDIF" || name == "IFEND") {
    TConditional& c = Conditionals.back();
    // A branch that leaves a heading without its body open (no body can follow in the other
    // builds); "{$IFDEF A} procedure P(X: Integer); {$ELSE} procedure P(X: Longint); {$ENDIF}"
    // leaves it open in every branch, and the body follows.
    const auto leavesHeadingOpen = [&c](const TState& end) {
      return end.ProcedureNestingLevel > c.AtIf.ProcedureNestingLevel && end.ProcedureSection != psProcedureBody;
    };
    if (!c.Dead && !c.InFirstBranch && leavesHeadingOpen(c.AfterFirstBranch)) {
      TState last = SaveState();
      if (!leavesHeadingOpen(last)) c.AfterFirstBranch = std::move(last);
    }
    PendingEndIf = c.Dead ? c.AtIf : c.InFirstBranch ? SaveState() : std::move(c.AfterFirstBranch);
    // The text after a lone branch is compiled without it too, so the brackets the branch
    // left open ("F(G(x);" in a branch no build takes) do not hold after it.
    if (c.InFirstBranch && !c.Dead) {
      PendingEndIf->RoundBracketLevel = c.AtIf.RoundBracketLevel;
      PendingEndIf->SquareBracketLevel = c.AtIf.SquareBracketLevel;
      // Nor does a heading the branch left without a body: "{$IFDEF G} procedure P; {$ENDIF}".
      if (PendingEndIf->ProcedureNestingLevel > c.AtIf.ProcedureNestingLevel &&
          PendingEndIf->ProcedureSection != psProcedureBody)
        PendingEndIf = c.AtIf;
    }
    // "procedure P; {$IFDEF A} begin ... end; {$ENDIF} {$IFDEF B} begin ... end; {$ENDIF}":
    // a branch that completed the body of a heading before it may be followed at once by
    // another body for the same heading.
    const TProcedureSection at = c.AtIf.ProcedureSection;
    if ((at == psProcedureDirectives || at == psProcedureDeclarations) &&
        PendingEndIf->ProcedureNestingLevel < c.AtIf.ProcedureNestingLevel)
      AlternativeBody = TConditional{c.AtIf, *PendingEndIf, false};
    RestoreState(c.AtIf);
    Conditionals.pop_back();
  }
}

TTokenContext::TState TTokenContext::SaveState() const {
  return {FileSection,       ProcedureSection, DeclarationSection, ClassDefinitionSection,
          StructuredType,    BlockNestingLevel, ProcedureNestingLevel, RoundBracketLevel,
          SquareBracketLevel, CaseLevels,       InUsesClause,       InUsesFileName,
          RHSEquals,         RHSAssign,        RHSColon,           RHSExpressionWord,
          AfterOperand,      InAsm,            InProperty,         InExports,
          IsClassMethod,     InImplicitBlock,  ProcedureIsForward, ProcedureIsExternal,
          RecordNestingLevel, RecordCaseCount, GenericLevel,       ColonBeforeTypeList,
          RecordHeadingEquals, AnonymousMethods,  OuterClasses,      InlineDeclaration, InlineForDeclaration,
          InlineDeclarationLevel,
          HeadingOuterLevel};
}

void TTokenContext::RestoreState(const TState& s) {
  FileSection = s.FileSection;
  ProcedureSection = s.ProcedureSection;
  DeclarationSection = s.DeclarationSection;
  ClassDefinitionSection = s.ClassDefinitionSection;
  StructuredType = s.StructuredType;
  BlockNestingLevel = s.BlockNestingLevel;
  ProcedureNestingLevel = s.ProcedureNestingLevel;
  RoundBracketLevel = s.RoundBracketLevel;
  SquareBracketLevel = s.SquareBracketLevel;
  CaseLevels = s.CaseLevels;
  InUsesClause = s.InUsesClause;
  InUsesFileName = s.InUsesFileName;
  RHSEquals = s.RHSEquals;
  RHSAssign = s.RHSAssign;
  RHSColon = s.RHSColon;
  RHSExpressionWord = s.RHSExpressionWord;
  AfterOperand = s.AfterOperand;
  InAsm = s.InAsm;
  InProperty = s.InProperty;
  InExports = s.InExports;
  IsClassMethod = s.IsClassMethod;
  InImplicitBlock = s.InImplicitBlock;
  ProcedureIsForward = s.ProcedureIsForward;
  ProcedureIsExternal = s.ProcedureIsExternal;
  RecordNestingLevel = s.RecordNestingLevel;
  RecordCaseCount = s.RecordCaseCount;
  GenericLevel = s.GenericLevel;
  ColonBeforeTypeList = s.ColonBeforeTypeList;
  RecordHeadingEquals = s.RecordHeadingEquals;
  AnonymousMethods = s.AnonymousMethods;
  OuterClasses = s.OuterClasses;
  InlineDeclaration = s.InlineDeclaration;
  InlineForDeclaration = s.InlineForDeclaration;
  InlineDeclarationLevel = s.InlineDeclarationLevel;
  HeadingOuterLevel = s.HeadingOuterLevel;
}

void TTokenContext::CountLines(const TToken& token) {
  if (token.TokenType == ttReturn) {
    ++Line;
  } else if (token.TokenType == ttComment || token.TokenType == ttLiteralString) {
    const std::string& s = token.SourceCode;
    for (std::size_t i = 0; i < s.size(); ++i)
      if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))) ++Line;
  }
}

}  // namespace plexor
