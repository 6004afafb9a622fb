/*
 * Covers the token layer: the word lookup with its table, the texts for token types, the values a
 * new token starts with, the copying of context, the predicates and a few helpers. Many cases are
 * rows of a table run in a loop, and where a row needs a token it gets a fresh TToken, so no
 * context carries over from the row before. The predicates read only fields of the token, which
 * the tests set by hand instead of running the tokeniser.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/tokens/token.h"

namespace plexor {
namespace {

TEST(TypeOfWord, FindsWordsInAnyCase) {
  struct Case {
    const char* text;
    TTokenType type;
    TWord word;
  };
  // The lookup sees the text alone, so "at" and "On" come back as reserved words wherever they
  // stand. A table text with something added, such as "Begins" or "Begin_", is a plain word.
  const Case cases[] = {
      {"begin", ttReservedWord, wBegin},      {"BEGIN", ttReservedWord, wBegin},
      {"bEgIn", ttReservedWord, wBegin},      {"bytebool", ttBuiltInType, wByteBool},
      {"BYTEBOOL", ttBuiltInType, wByteBool}, {"at", ttReservedWord, wAt},
      {"On", ttReservedWord, wOn},            {"WriteOnly", ttReservedWordDirective, wWriteOnly},
      {"xor", ttOperator, wXor},              {"True", ttBuiltInConstant, wTrue},
      {"Real48", ttBuiltInType, wReal48},     {">=", ttOperator, wGreaterThanOrEqual},
      {"Begins", ttWord, wUnknown},           {"", ttWord, wUnknown},
      {"resourcestringx", ttWord, wUnknown},  {"b\xC3\xA9gin", ttWord, wUnknown},
      {"ResourceStringsAndMore", ttWord, wUnknown}, {"Begin_", ttWord, wUnknown},
  };
  for (const auto& c : cases) {
    // Both results start with values that no row expects, so a lookup that left one of them unset
    // would fail.
    TTokenType type = ttEOF;
    TWord word = wArray;
    TypeOfWord(c.text, type, word);
    EXPECT_EQ(c.type, type) << c.text;
    EXPECT_EQ(c.word, word) << c.text;
  }
}

// The lookup answers as a plain walk over the table would: the first entry whose text equals
// the word ignoring ASCII case. Every text in three spellings, and near misses of each.
TEST(TypeOfWord, AnswersAsAWalkOverTheTable) {
  // The slow reference answer. The results are set to a plain word first and stay so when no entry
  // matches; the return on the first match makes the earlier of two equal texts win.
  const auto walk = [](const std::string& text, TTokenType& type, TWord& word) {
    type = ttWord;
    word = wUnknown;
    for (const auto& e : WordTable)
      if (SameText(text, e.Text)) {
        type = e.WordType;
        word = e.Word;
        return;
      }
  };
  std::vector<std::string> words;
  for (const auto& e : WordTable) {
    const std::string text = e.Text;
    // Near misses are longer or shorter by one character at either end. A one-character entry
    // gives the empty word here, while an empty entry would make substr(1) throw. A variant may
    // itself be another table word, which is why the expected answer comes from the walk and is
    // not fixed as unknown.
    words.insert(words.end(), {text, AsciiUpperCase(text), text + "s", text + "_", text.substr(1),
                               text.substr(0, text.size() - 1), "x" + text});
    std::string mixed = text;
    // Raises every second character, starting with the first: "begin" becomes "BeGiN".
    for (std::size_t i = 0; i < mixed.size(); i += 2) mixed[i] = AsciiUpperCase(std::string(1, mixed[i]))[0];
    words.push_back(mixed);
    for (std::size_t i = 0; i < text.size(); ++i) {
      std::string changed = text;
      // Moves one character at a time to the next one, so "begin" gives "cegin", "bfgin", "behin"
      // and so on. A "z" wraps to "a" to stay a letter.
      changed[i] = changed[i] == 'z' ? 'a' : char(changed[i] + 1);
      words.push_back(changed);
    }
    words.push_back(text + "\xC3\xA9");
  }
  for (const std::string& w : words) {
    TTokenType type, expectedType;
    TWord word, expectedWord;
    TypeOfWord(w, type, word);
    walk(w, expectedType, expectedWord);
    EXPECT_EQ(expectedType, type) << w;
    EXPECT_EQ(expectedWord, word) << w;
  }
}

TEST(WordTable, EntriesFollowTheWordOrderAndNames) {
  for (int i = 0; i < WordTableCount; ++i) {
    const auto& e = WordTable[i];
    // The entry at index i belongs to the word with value i + 1. A new word therefore needs its
    // table entry at the matching place, or every entry after it fails here.
    EXPECT_EQ(i + 1, static_cast<int>(e.Word)) << e.Text;
    TTokenType type;
    TWord word;
    TypeOfWord(e.Text, type, word);
    // Looking up an entry's own text must lead back to that entry. Two entries with the same text,
    // ignoring case, would fail at the second one.
    EXPECT_EQ(e.Word, word) << e.Text;
    // Only texts with letters can be compared with the name of their word, as "begin" with wBegin.
    // A symbol such as ">=" has a name spelled out in words, wGreaterThanOrEqual.
    if (StrHasAlpha(e.Text)) {
      EXPECT_TRUE(SameText(std::string("w") + e.Text, WordName(e.Word))) << e.Text;
      // These three are the only entries not written wholly in lower case.
      const bool mixedCase = e.Word == wByteBool || e.Word == wWordBool || e.Word == wLongBool;
      EXPECT_EQ(!mixedCase, AsciiLowerCase(e.Text) == e.Text) << e.Text;
    }
  }
  EXPECT_EQ(wNotEqual, WordTable[WordTableCount - 1].Word);
  // The entries use up the values from 1 to WordTableCount, so WordCount includes one value that
  // has no entry.
  EXPECT_EQ(WordCount, WordTableCount + 1);
}

TEST(TokenTypeToString, GivesTheTypeTexts) {
  EXPECT_EQ("Return", TokenTypeToString(ttReturn));
  EXPECT_EQ("White space", TokenTypeToString(ttWhiteSpace));
  EXPECT_EQ("Directive", TokenTypeToString(ttReservedWordDirective));
  EXPECT_EQ("Built-in Constant", TokenTypeToString(ttBuiltInConstant));
  EXPECT_EQ("Close square bracket", TokenTypeToString(ttCloseSquareBracket));
  EXPECT_EQ("Punctuation", TokenTypeToString(ttPunctuation));
  EXPECT_EQ("EOF", TokenTypeToString(ttEOF));
}

TEST(Token, StartsWithTheCreationValues) {
  auto t = NewToken();
  EXPECT_EQ("", t->SourceCode);
  EXPECT_EQ(ttUnknown, t->TokenType);
  EXPECT_EQ(wUnknown, t->Word);
  EXPECT_EQ(-1, t->TokenIndex);
  EXPECT_EQ(-1, t->XPosition);
  EXPECT_EQ(-1, t->YPosition);
  EXPECT_EQ(fsBeforeInterface, t->FileSection);
  EXPECT_EQ(stNotInStructuredType, t->StructuredType);
  EXPECT_FALSE(t->HasContext);
  EXPECT_TRUE(t->FormatFlags.Empty());
  EXPECT_EQ(eNotAComment, t->CommentStyle);
  // A white space token made from its type alone already holds one blank. A semicolon made the
  // same way has no text, so the code that makes one must fill in SourceCode itself.
  EXPECT_EQ(" ", NewToken(ttWhiteSpace)->SourceCode);
  EXPECT_EQ("", NewToken(ttSemiColon)->SourceCode);
}

TEST(Token, NewReturnsTakeTheUnitsLineBreak) {
  // The line break is not held in a token: it is set once and each return made afterwards takes
  // it.
  SetUnitLineBreak("\n");
  EXPECT_EQ("\n", NewReturnToken()->SourceCode);
  EXPECT_EQ(ttReturn, NewReturnToken()->TokenType);
  // Takes the "\n" away so that it does not reach later tests in the same run; new returns are
  // "\r\n" from here on.
  SetUnitLineBreak("");
  EXPECT_EQ("\r\n", NewToken(ttReturn)->SourceCode);
  // The first break in the text decides, whatever follows: a lone "\r" wins over a later "\r\n",
  // and "\n\r" counts as "\n". A text without a break gives "\r\n".
  EXPECT_EQ("\r", DetectLineBreak("a\rb\r\n"));
  EXPECT_EQ("\r\n", DetectLineBreak("a\r\n"));
  EXPECT_EQ("\n", DetectLineBreak("a\n\r"));
  EXPECT_EQ("\r\n", DetectLineBreak("none"));
}

// The setters raise a negative level to 0, but the fields are public and a direct assignment gets
// no such check.
TEST(Token, NestingLevelsNeverGoNegative) {
  TToken t;
  t.SetBlockNestingLevel(-3);
  t.SetBareNestingLevel(-1);
  t.SetProcedureNestingLevel(-7);
  EXPECT_EQ(0, t.BlockNestingLevel);
  EXPECT_EQ(0, t.BareNestingLevel);
  EXPECT_EQ(0, t.ProcedureNestingLevel);
  t.SetBlockNestingLevel(2);
  t.SetBareNestingLevel(1);
  // The nesting level is the sum of the block level and the bare level, here 2 + 1.
  EXPECT_EQ(3, t.GetNestingLevel());
}

TEST(Token, CopyContextFromLeavesTheLocalFieldsAlone) {
  // The fields are given values other than those of a new token, so that a field left out of the
  // copy shows up. A field added to the token should be set here and checked below, on the side
  // where it belongs.
  TToken from;
  from.BlockNestingLevel = 2;
  from.BareNestingLevel = 1;
  from.ProcedureNestingLevel = 3;
  from.SquareBracketLevel = 1;
  from.RoundBracketLevel = 4;
  from.FileSection = fsImplementation;
  from.ProcedureSection = psProcedureBody;
  from.DeclarationSection = dsVar;
  from.ClassDefinitionSection = cdPublic;
  from.StructuredType = stRecord;
  from.InUsesClause = from.RHSEquals = from.RHSAssign = from.InUsesFileName = true;
  from.InProperty = from.InExports = from.IsClassMethod = true;
  from.ProcedureIsForward = from.ProcedureIsExternal = true;
  from.AtCaseLevel = from.AfterOperand = from.InAsm = from.RHSColon = true;
  from.RHSExpressionWord = wIf;
  from.FormatFlags = TFormatFlags{eIndent};
  from.TokenIndex = 9;
  from.XPosition = 5;
  from.YPosition = 6;
  from.SolidTokenOnLineIndex = 2;
  from.CommentStyle = eCurly;
  from.RecordNestingLevel = 1;
  from.RecordCaseCount = 2;

  TToken to;
  to.CopyContextFrom(from);
  // The source token never had this flag set in the test; the copy itself marks the target as
  // having context.
  EXPECT_TRUE(to.HasContext);
  // Again 2 + 1: the procedure level of 3 is copied too but is not part of the sum.
  EXPECT_EQ(3, to.GetNestingLevel());
  EXPECT_EQ(3, to.ProcedureNestingLevel);
  // The square bracket level is copied but the round one is not, although the source has it at 4.
  // A token that got its context this way still needs its round bracket level set before
  // InBrackets can count it.
  EXPECT_EQ(1, to.SquareBracketLevel);
  EXPECT_EQ(fsImplementation, to.FileSection);
  EXPECT_EQ(psProcedureBody, to.ProcedureSection);
  EXPECT_EQ(dsVar, to.DeclarationSection);
  EXPECT_EQ(cdPublic, to.ClassDefinitionSection);
  EXPECT_EQ(stRecord, to.StructuredType);
  EXPECT_TRUE(to.InUsesClause && to.RHSEquals && to.RHSAssign && to.InUsesFileName);
  EXPECT_TRUE(to.InProperty && to.InExports && to.IsClassMethod);
  EXPECT_TRUE(to.ProcedureIsForward && to.ProcedureIsExternal);
  EXPECT_EQ(wIf, to.RHSExpressionWord);
  EXPECT_TRUE(to.FormatFlags.Contains(eIndent));
  EXPECT_EQ(9, to.TokenIndex);
  EXPECT_EQ(5, to.XPosition);
  EXPECT_EQ(6, to.YPosition);
  EXPECT_EQ(2, to.SolidTokenOnLineIndex);
  EXPECT_EQ(eCurly, to.CommentStyle);
  EXPECT_EQ(1, to.RecordNestingLevel);
  EXPECT_EQ(2, to.RecordCaseCount);
  // Not copied: these belong to the token's own place.
  EXPECT_EQ(0, to.RoundBracketLevel);
  EXPECT_FALSE(to.AtCaseLevel || to.AfterOperand || to.InAsm || to.RHSColon);
}

TEST(Token, InBracketsLeavesBracketsOut) {
  const std::pair<TTokenType, bool> cases[] = {
      {ttComma, true},        {ttWord, true},           {ttOpenBracket, false},
      {ttCloseBracket, false}, {ttOpenSquareBracket, false}, {ttCloseSquareBracket, false}};
  for (const auto& [type, inside] : cases) {
    TToken t;
    t.TokenType = type;
    // Each kind of level is tried alone and put back to 0 before the other, so the answer cannot
    // come from both together. At level 1 a comma is inside, but the bracket tokens are not.
    t.RoundBracketLevel = 1;
    EXPECT_EQ(inside, t.InBrackets()) << TokenTypeName(type);
    t.RoundBracketLevel = 0;
    t.SquareBracketLevel = 1;
    EXPECT_EQ(inside, t.InBrackets()) << TokenTypeName(type);
    t.SquareBracketLevel = 0;
    EXPECT_FALSE(t.InBrackets()) << TokenTypeName(type);
  }
}

TEST(Token, IsSingleLineComment) {
  struct Case {
    TTokenType type;
    TCommentStyle style;
    const char* text;
    bool single;
  };
  // A curly or bracket-star comment counts only when its text has both its opening and its closing
  // mark, so a piece holding just one of them does not. In "(*)" the two marks share the star, and
  // that is accepted. A double-slash comment counts whatever its text, even when empty. The token
  // type and the comment style must both fit: the same "{ a }" fails as a word or with
  // eNotAComment.
  const Case cases[] = {
      {ttComment, eCurly, "{ a }", true},
      {ttComment, eCurly, "{ cut short", false},
      {ttComment, eCurly, "{ first line", false},
      {ttComment, eCurly, "last line }", false},
      {ttComment, eBracketStar, "(* a *)", true},
      {ttComment, eBracketStar, "(*)", true},
      {ttComment, eBracketStar, "(* open", false},
      {ttComment, eBracketStar, "*)", false},
      {ttComment, eDoubleSlash, "// a", true},
      {ttComment, eDoubleSlash, "", true},
      {ttComment, eNotAComment, "{ a }", false},
      {ttWord, eCurly, "{ a }", false},
  };
  for (const auto& c : cases) {
    TToken t;
    t.TokenType = c.type;
    t.CommentStyle = c.style;
    t.SourceCode = c.text;
    EXPECT_EQ(c.single, t.IsSingleLineComment()) << c.text;
  }
}

TEST(Token, Predicates) {
  using Setup = std::function<void(TToken&)>;
  // A row pairs a predicate with a setup that puts just the needed context on a new token. The
  // std::function takes a pointer to a member function and calls it on the token, so the
  // predicates named here must be const.
  struct Case {
    const char* name;
    std::function<bool(const TToken&)> test;
    bool expected;
    Setup setup;
  };
  auto directive = [](TWord w, Setup more) {
    // The word and the extra setup are captured by value because the returned function runs later,
    // in the loop, when the parameters of this call are gone.
    return [w, more](TToken& t) {
      t.TokenType = ttReservedWordDirective;
      t.Word = w;
      more(t);
    };
  };
  // Both users of this setup get a semicolon right of "=" and inside round brackets; only the
  // section differs. In dsConst it parts the fields of a record constant, as in (X: 1; Y: 2), and
  // in dsType the parameters of a procedural type.
  auto semicolon = [](TDeclarationSection section) {
    return [section](TToken& t) {
      t.TokenType = ttSemiColon;
      t.DeclarationSection = section;
      t.RHSEquals = true;
      t.RoundBracketLevel = 1;
    };
  };
  // Several rows come in pairs that differ in one piece of context, which shows what decides the
  // answer. The word virtual is a directive only once the token stands in the procedure
  // directives, and private stops being a class directive inside a property. For run-on lines the
  // right side of an assignment or an operator is enough, while a string at case level is a label
  // and starts its own line.
  const Case cases[] = {
      {"procedure directive", &TToken::IsDirective, true,
       directive(wVirtual, [](TToken& t) { t.ProcedureSection = psProcedureDirectives; })},
      {"directive word as a name", &TToken::IsDirective, false,
       directive(wVirtual, [](TToken&) {})},
      {"class directive", &TToken::IsDirective, true,
       directive(wPrivate, [](TToken& t) { t.StructuredType = stClass; })},
      {"class directive in a property", &TToken::IsClassDirective, false,
       directive(wPrivate, [](TToken& t) { t.StructuredType = stClass; t.InProperty = true; })},
      {"property directive", &TToken::IsPropertyDirective, true,
       directive(wRead, [](TToken& t) { t.InProperty = t.RHSColon = true; })},
      {"property directive in brackets", &TToken::IsPropertyDirective, false,
       directive(wRead, [](TToken& t) {
         // The fields are those of the row before except for the bracket level, so the bracket
         // alone turns the answer to false.
         t.InProperty = t.RHSColon = true;
         t.RoundBracketLevel = 1;
       })},
      {"variable directive", &TToken::IsVariableDirective, true,
       directive(wAbsolute, [](TToken& t) { t.DeclarationSection = dsVar; t.RHSColon = true; })},
      {"exports directive", &TToken::IsExportsDirective, true,
       directive(wName, [](TToken& t) { t.InExports = true; })},
      {"run on after assign", &TToken::IsRunOnLIne, true, [](TToken& t) { t.RHSAssign = true; }},
      {"run on operator", &TToken::IsRunOnLIne, true, [](TToken& t) { t.TokenType = ttOperator; }},
      {"case label string", &TToken::IsRunOnLIne, false,
       [](TToken& t) { t.TokenType = ttLiteralString; t.AtCaseLevel = true; }},
      {"statement start", &TToken::IsRunOnLIne, false, [](TToken& t) { t.TokenType = ttWord; }},
      {"forward has no body", &TToken::ProcedureHasBody, false,
       [](TToken& t) { t.ProcedureIsForward = true; }},
      {"interface has no body", &TToken::ProcedureHasBody, false,
       [](TToken& t) { t.FileSection = fsInterface; }},
      {"implementation has a body", &TToken::ProcedureHasBody, true,
       [](TToken& t) { t.FileSection = fsImplementation; }},
      {"record constant separator", &TToken::IsSeparatorSemicolon, true, semicolon(dsConst)},
      {"procedural type parameter", &TToken::IsParamSemicolon, true, semicolon(dsType)},
      {"var list", &TToken::InVarList, true, [](TToken& t) { t.DeclarationSection = dsVar; }},
      {"var list in a record", &TToken::InVarList, false,
       [](TToken& t) { t.DeclarationSection = dsVar; t.RecordNestingLevel = 1; }},
      {"hash literal", &TToken::IsHashLiteral, true,
       [](TToken& t) { t.TokenType = ttLiteralString; t.SourceCode = "#13'a'"; }},
      {"quoted literal", &TToken::IsHashLiteral, false,
       [](TToken& t) { t.TokenType = ttLiteralString; t.SourceCode = "'#'"; }},
      {"first on line", &TToken::GetFirstTokenOnLine, true,
       [](TToken& t) { t.TokenType = ttWord; t.SolidTokenOnLineIndex = 1; }},
      {"white space is never first", &TToken::GetFirstTokenOnLine, false,
       [](TToken& t) { t.TokenType = ttWhiteSpace; t.SolidTokenOnLineIndex = 1; }},
  };
  for (const auto& c : cases) {
    TToken t;
    // The setup has to run before the predicate, as a new token carries no context.
    c.setup(t);
    EXPECT_EQ(c.expected, c.test(t)) << c.name;
  }
}

TEST(Token, Describe) {
  // The source text follows the type name only where it tells more: words, comments, numbers,
  // strings and unknown text. Returns, white space, semicolons and the end of the file are
  // described by the type name alone.
  const std::tuple<TTokenType, const char*, const char*> cases[] = {
      {ttReservedWord, "begin", "Reserved word begin"},
      {ttReturn, "\r\n", "Return"},
      {ttWhiteSpace, "  ", "White space"},
      {ttSemiColon, ";", "Semicolon"},
      {ttComment, "{x}", "Comment {x}"},
      {ttNumber, "12", "Number 12"},
      {ttLiteralString, "'a'", "Literal string 'a'"},
      {ttUnknown, "?", "Unknown ?"},
      {ttEOF, "", "EOF"},
  };
  for (const auto& [type, text, described] : cases) {
    TToken t;
    t.TokenType = type;
    t.SourceCode = text;
    EXPECT_EQ(described, t.Describe());
  }
}

TEST(Helpers, PadNumberStrHasAlpha) {
  // Numbers are filled up with zeros to three digits; a longer one such as 1234 is not cut.
  EXPECT_EQ("000", PadNumber(0));
  EXPECT_EQ("007", PadNumber(7));
  EXPECT_EQ("042", PadNumber(42));
  EXPECT_EQ("1234", PadNumber(1234));
  EXPECT_FALSE(StrHasAlpha("12 + 3;"));
  EXPECT_FALSE(StrHasAlpha(""));
  EXPECT_TRUE(StrHasAlpha("1a"));
  // Bytes outside ASCII count as letters, here the two bytes of one accented letter in UTF-8.
  EXPECT_TRUE(StrHasAlpha("\xC3\xA9"));
}

TEST(Helpers, GetLastDir) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test processes running side by side out of each other's
  // directory.
  const fs::path dir =
      fs::temp_directory_path() / ("plexor-lastdir-" + std::to_string(::getpid()));
  fs::create_directories(dir / "units");
  // The stream is a temporary, so the file is written and closed by the end of this statement.
  std::ofstream(dir / "units" / "a.pas") << "unit a;";
  // A file gives the directory it lies in, while an existing directory gives its own name, so both
  // calls answer "units". A path that is not on disk gives its last part, and a bare name without
  // a separator gives nothing.
  EXPECT_EQ("units", GetLastDir((dir / "units" / "a.pas").string()));
  EXPECT_EQ("units", GetLastDir((dir / "units").string()));
  EXPECT_EQ("b", GetLastDir("/no/such/dir/b"));
  EXPECT_EQ("", GetLastDir(""));
  EXPECT_EQ("", GetLastDir("plain"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace plexor
