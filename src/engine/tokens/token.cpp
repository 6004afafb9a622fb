/*
 * Implements the token's own memory handling, the copying of its context, and the yes-or-no
 * questions asked of it, followed by small helpers for line breaks and token text. The questions
 * read only fields of the one token, not its neighbours, so their answers hold only once the
 * context fields have been set. Broader questions build on narrower ones: IsDirective joins five
 * tests, and IsRunOnLIne asks InBrackets. Two pieces of state are kept per thread, the list of
 * freed token blocks and the unit's line break, so neither needs a lock.
 */
#include "engine/tokens/token.h"

#include <string_view>

#include "base/text.h"

namespace plexor {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kKeepFreedTokens = false;  // the sanitizer must see every use after free
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kKeepFreedTokens = false;
#else
constexpr bool kKeepFreedTokens = true;
#endif
#else
constexpr bool kKeepFreedTokens = true;
#endif

// Freed token memory of this thread, a list through the blocks themselves. The head is a
// plain pointer, so that taking a block costs no more than a load; the owner below frees
// the blocks when the thread ends, and is set up once the thread takes memory for a token
// from the heap.
struct TFreeBlock {
  // The link is written over the dead token's first bytes, so a kept block costs no extra memory.
  TFreeBlock* next;
};
thread_local TFreeBlock* tFreeTokens = nullptr;

struct TFreeTokensOwner {
  // Empty on purpose: using the owner object is what makes the thread construct it and run its
  // destructor at thread end.
  void Keep() {}
  ~TFreeTokensOwner() {
    while (TFreeBlock* b = tFreeTokens) {
      // The link must be read before the block is deleted, as it lives inside that block.
      tFreeTokens = b->next;
      ::operator delete(b);
    }
  }
};
thread_local TFreeTokensOwner tFreeTokensOwner;

}  // namespace

// Hands out the block freed last, or heap memory when the list is empty. A reused block still
// holds old bytes; the constructor that runs next sets the fields.
void* TToken::operator new(std::size_t size) {
  // A derived class of another size goes straight to the heap, so a block in the list fits a
  // TToken exactly.
  if (kKeepFreedTokens && size == sizeof(TToken)) {
    if (TFreeBlock* b = tFreeTokens) {
      tFreeTokens = b->next;
      return b;
    }
    tFreeTokensOwner.Keep();
  }
  return ::operator new(size);
}

// The destructor has already run here, so the token's string has let go of its text and only the
// raw block is kept. The block joins the list of the thread that runs this.
void TToken::operator delete(void* p, std::size_t size) noexcept {
  if (!p) return;
  if (kKeepFreedTokens && size == sizeof(TToken)) {
    auto* b = static_cast<TFreeBlock*>(p);
    b->next = tFreeTokens;
    tFreeTokens = b;
    return;
  }
  ::operator delete(p);
}

// The text, type and word stay the token's own. Index and position are copied as well, so both
// tokens hold the same ones afterwards.
void TToken::CopyContextFrom(const TToken& o) {
  SetBlockNestingLevel(o.BlockNestingLevel);
  SetBareNestingLevel(o.BareNestingLevel);
  SetProcedureNestingLevel(o.ProcedureNestingLevel);
  SquareBracketLevel = o.SquareBracketLevel;
  FileSection = o.FileSection;
  ProcedureSection = o.ProcedureSection;
  DeclarationSection = o.DeclarationSection;
  ClassDefinitionSection = o.ClassDefinitionSection;
  StructuredType = o.StructuredType;
  InUsesClause = o.InUsesClause;
  RHSEquals = o.RHSEquals;
  RHSAssign = o.RHSAssign;
  InUsesFileName = o.InUsesFileName;
  RHSExpressionWord = o.RHSExpressionWord;
  InProperty = o.InProperty;
  InExports = o.InExports;
  FormatFlags = o.FormatFlags;
  IsClassMethod = o.IsClassMethod;
  ProcedureIsForward = o.ProcedureIsForward;
  ProcedureIsExternal = o.ProcedureIsExternal;
  TokenIndex = o.TokenIndex;
  XPosition = o.XPosition;
  YPosition = o.YPosition;
  SolidTokenOnLineIndex = o.SolidTokenOnLineIndex;
  CommentStyle = o.CommentStyle;
  RecordNestingLevel = o.RecordNestingLevel;
  RecordCaseCount = o.RecordCaseCount;
  GenericLevel = o.GenericLevel;
  // Set rather than copied: it becomes true even when the source token has no context.
  HasContext = true;
}

bool TToken::IsProcedureDirective() const {
  return ProcedureSection == psProcedureDirectives && ProcedureDirectives.Contains(Word);
}
bool TToken::IsClassDirective() const {
  // Records with methods have visibility sections too.
  const bool body = StructuredType == stClass || (StructuredType == stRecord && RecordNestingLevel == 1 &&
                                                  RecordCaseCount == 0 && !RHSColon && RoundBracketLevel == 0);
  // The cmSectionWord mark lets through a word that ClassDirectives does not hold. Inside a
  // property or a procedure's heading the answer is no.
  return body && (ClassDirectives.Contains(Word) || Marks.Contains(cmSectionWord)) && !InProperty &&
         ProcedureSection == psNotInProcedure;
}
// Waiting for RHSColon keeps a property's own name, which stands before the colon, from being
// taken for a directive.
bool TToken::IsPropertyDirective() const {
  return InProperty && RHSColon && RoundBracketLevel == 0 && PropertyDirectives.Contains(Word);
}
bool TToken::IsVariableDirective() const {
  return DeclarationSection == dsVar && RHSColon && VariableDirectives.Contains(Word);
}
bool TToken::IsExportsDirective() const {
  return InExports && RoundBracketLevel == 0 && ExportDirectives.Contains(Word);
}
std::string DirectiveName(std::string_view s) {
  std::size_t i;
  // The size tests come first so that the reads of the opening characters stay inside the text.
  if (s.size() > 2 && s[0] == '{' && s[1] == '$')
    i = 2;
  else if (s.size() > 3 && s[0] == '(' && s[1] == '*' && s[2] == '$')
    i = 3;
  else
    return {};
  std::string name;
  // Stops at the first byte that is no letter, so "{$ifdef X}" gives "IFDEF" and "{$}" gives an
  // empty name. A longer name is cut at 12 letters.
  while (i < s.size() && IsLetterByte(static_cast<unsigned char>(s[i])) && name.size() < 12)
    name += AsciiUpper(s[i++]);
  return name;
}

// Tests type and spelling only; IsHeadingWordDirective adds the test of where the word stands.
bool TToken::IsWordDirective() const {
  // Directives the word table holds as plain words (later Delphi's and Free Pascal's).
  static constexpr std::string_view words[]{
      "delayed",      "experimental",   "final",          "static",           "varargs",
      "winapi",       "unimplemented",  "nostackframe",   "interrupt",        "noreturn",
      "iocheck",      "local",          "cppdecl",        "mwpascal",         "vectorcall",
      "compilerproc", "softfloat",      "hardfloat",      "saveregisters",    "oldfpccall",
      "weakexternal", "ms_abi_default", "ms_abi_cdecl",   "sysv_abi_default", "sysv_abi_cdecl"};
  if (TokenType != ttWord) return false;
  // Comparing lengths first turns down a word of another length without looking at its letters.
  for (std::string_view w : words)
    if (SourceCode.size() == w.size() && SameText(SourceCode, w)) return true;
  return false;
}
// Words typed ttWord never pass here, which is why IsWordDirective is a question of its own.
bool TToken::IsDirective() const {
  return TokenType == ttReservedWordDirective &&
         (IsProcedureDirective() || IsClassDirective() || IsPropertyDirective() ||
          IsVariableDirective() || IsExportsDirective());
}
// A bracket token itself answers false at whatever level; IsRunOnLIne picks brackets up by type
// instead.
bool TToken::InBrackets() const {
  return (RoundBracketLevel > 0 || SquareBracketLevel > 0) && !BracketTokens.Contains(TokenType);
}
bool TToken::RHSAnything() const {
  return RHSAssign || RHSColon || RHSEquals || RHSExpressionWord != wUnknown;
}
// The first test that matches decides. The attribute test must stay on top, because the open
// square bracket is also among runOnTypes and would answer true.
bool TToken::IsRunOnLIne() const {
  // An attribute starts the declaration it stands before.
  if (TokenType == ttOpenSquareBracket && Marks.Contains(cmAttribute) && RoundBracketLevel == 0) return false;
  if (RHSAssign) return true;
  if (RHSEquals) return true;
  if (RHSExpressionWord != wUnknown) return true;
  if (InBrackets() || Marks.Contains(cmInTypeList)) return true;
  static constexpr TTokenTypeSet runOnTypes{ttOperator,          ttColon,          ttOpenBracket,
                                            ttCloseBracket,      ttOpenSquareBracket,
                                            ttCloseSquareBracket, ttAssign,        ttPunctuation};
  if (runOnTypes.Contains(TokenType)) return true;
  if (Word == wEquals) return true;
  if (TokenType == ttLiteralString && !AtCaseLevel) return true;
  // In "X: Integer" of a var section, "Integer" has RHSColon set and runs on, while "X" does not.
  if ((DeclarationSection == dsVar || ProcedureSection == psProcedureDeclarations) && RHSColon)
    return true;
  return false;
}
// A heading in an interface section, a class definition or another declaration only declares, so
// it has no body there.
bool TToken::ProcedureHasBody() const {
  if (ProcedureIsForward) return false;
  return DeclarationSection == dsNotInDeclaration && FileSection != fsInterface &&
         ClassDefinitionSection == cdNotInClassDefinition;
}
// In "const P: TPoint = (X: 1; Y: 2);" the first semicolon is at bracket level 1 and passes; the
// last is at level 0 and does not.
bool TToken::IsSeparatorSemicolon() const {
  return TokenType == ttSemiColon && DeclarationSection == dsConst && RHSEquals &&
         RoundBracketLevel > 0;
}
// The same test for a type: the semicolon between the parameters of "type TProc = procedure(A:
// Byte; B: Byte);".
bool TToken::IsParamSemicolon() const {
  return TokenType == ttSemiColon && DeclarationSection == dsType && RHSEquals &&
         RoundBracketLevel > 0;
}
bool TToken::InExpression() const { return ProcedureSection == psProcedureBody && RHSAssign; }
bool TToken::InProcedureParamList() const {
  return ProcedureSection == psProcedureDefinition && RoundBracketLevel == 1;
}
// Covers the names before the colon: in "A, B: Integer" it holds for "A" and "B" but not for
// "Integer".
bool TToken::InVarList() const {
  return (ProcedureSection == psProcedureDeclarations || DeclarationSection == dsConst ||
          DeclarationSection == dsVar) &&
         !RHSColon && RecordNestingLevel == 0;
}
// Only the first piece counts: "#13'a'" passes, "'a'#13" does not.
bool TToken::IsHashLiteral() const {
  return TokenType == ttLiteralString && !SourceCode.empty() && SourceCode[0] == '#';
}
// For the two bracketed styles this asks whether the comment is closed at its end; line breaks
// inside it are not looked at.
bool TToken::IsSingleLineComment() const {
  if (TokenType != ttComment) return false;
  const std::string& s = SourceCode;
  switch (CommentStyle) {
    case eBracketStar:
      // "(*)" counts: the tokeniser closes a comment on its last two characters.
      return s.size() >= 3 && s.compare(0, 2, "(*") == 0 && s.compare(s.size() - 2, 2, "*)") == 0;
    case eCurly:
      return s.size() >= 2 && s.front() == '{' && s.back() == '}';
    case eDoubleSlash:
      return true;
    default:
      return false;
  }
}
std::string TToken::Describe() const {
  std::string r = TokenTypeToString(TokenType);
  // Other types are named by their type alone: a word gives "Word Foo", a semicolon just
  // "Semicolon".
  if (TextualTokens.Contains(TokenType) || TokenType == ttComment || TokenType == ttNumber ||
      TokenType == ttLiteralString || TokenType == ttUnknown) {
    r += ' ';
    r += SourceCode;
  }
  return r;
}

namespace {
thread_local std::string tUnitLineBreak = "\r\n";
}

const std::string& UnitLineBreak() { return tUnitLineBreak; }
void SetUnitLineBreak(std::string lineBreak) {
  // An empty argument falls back to the default, so UnitLineBreak never returns an empty text.
  tUnitLineBreak = lineBreak.empty() ? std::string("\r\n") : std::move(lineBreak);
}
// The first break decides even when later ones differ: "a\rb\r\n" gives "\r".
std::string DetectLineBreak(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') return (i + 1 < text.size() && text[i + 1] == '\n') ? "\r\n" : "\r";
    if (text[i] == '\n') return "\n";
  }
  return "\r\n";
}

// Types other than return and white space start with empty text, which the caller has to fill in.
TokenPtr NewToken(TTokenType tokenType) {
  auto t = NewToken();
  t->TokenType = tokenType;
  if (tokenType == ttReturn)
    t->SourceCode = UnitLineBreak();
  else if (tokenType == ttWhiteSpace)
    t->SourceCode.assign(1, ' ');
  return t;
}

TokenPtr NewReturnToken() { return NewToken(ttReturn); }

// Pads to three characters at least: 7 gives "007", 1234 stays as it is.
std::string PadNumber(int n) {
  std::string s = std::to_string(n);
  while (s.size() < 3) s.insert(s.begin(), '0');
  return s;
}

bool StrHasAlpha(std::string_view s) {
  for (unsigned char c : s)
    if (IsLetterByte(c)) return true;
  return false;
}

bool IsOpenString(std::string_view literal) {
  bool inside = false;
  for (std::size_t i = 0; i < literal.size(); ++i) {
    if (literal[i] != '\'') continue;
    // A pair counts as doubled only inside a string, so "''" opens and closes, while "'''" opens,
    // skips a pair and stays open.
    if (inside && i + 1 < literal.size() && literal[i + 1] == '\'') {
      ++i;  // a doubled quote inside the string
      continue;
    }
    inside = !inside;
  }
  return inside;
}

}  // namespace plexor
