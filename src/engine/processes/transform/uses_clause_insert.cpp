/*
 * Strikes the units a clause already names from a per-section to-do list, then puts what is left
 * in front of the closing semicolon. OnFileStart fills the lists from the settings, and
 * OnProcessToken strikes names as they pass, so the list is final when the semicolon comes up next
 * in the buffer. With B and C to insert, "uses A, B;" strikes B and becomes "uses A, B,C;". A
 * section without a uses clause gets nothing.
 */
#include "engine/processes/transform/uses_clause_insert.h"

#include <algorithm>

#include "base/text.h"
#include "engine/log/log.h"
#include "engine/tokens/lexeme_rule.h"
#include "engine/settings/settings.h"

namespace plexor {

void TUsesClauseInsert::OnFileStart() {
  TUsesClauseProcess::OnFileStart();
  // Cleared before the test of Settings, so that nothing from the previous file is left over when
  // there are no settings.
  InterfaceTodo.clear();
  ImplementationTodo.clear();
  DoneInterface = DoneImplementation = false;
  if (!Settings) return;
  const TSetUses& uses = Settings->Uses();
  InterfaceTodo = uses.InsertInterfaceEnabled ? uses.InsertInterface : TStringList{};
  ImplementationTodo = uses.InsertImplementationEnabled ? uses.InsertImplementation : TStringList{};
}

void TUsesClauseInsert::FinalSummary() {
  TUsesClauseProcess::FinalSummary();
  if (ChangeCount > 0 && Log)
    Log->LogMessage("Uses clause insertion: " + std::to_string(ChangeCount) +
                    " insertions were made");
}

bool TUsesClauseInsert::GetIsEnabled() {
  return Settings &&
         (Settings->Uses().InsertInterfaceEnabled || Settings->Uses().InsertImplementationEnabled);
}

bool TUsesClauseInsert::PlansRemoval(const std::string& name, bool& replaceDone) {
  (void)name;
  (void)replaceDone;
  // Insertion takes no unit out, so it plans no removal for any name.
  return false;
}

bool TUsesClauseInsert::DoneSection(TFileSection section) const {
  // Any section but the interface counts as the implementation; IsTokenInContext lets only these
  // two through.
  return section == fsInterface ? DoneInterface : DoneImplementation;
}

void TUsesClauseInsert::SetDoneSection(TFileSection section) {
  if (section == fsInterface)
    DoneInterface = true;
  else
    DoneImplementation = true;
}

void TUsesClauseInsert::RemoveTodo(TFileSection section, const std::string& unit) {
  TStringList& todo = section == fsInterface ? InterfaceTodo : ImplementationTodo;
  todo.erase(std::remove_if(todo.begin(), todo.end(),
                            [&](const std::string& entry) { return SameText(entry, unit); }),
             todo.end());
}

void TUsesClauseInsert::AddUses(const TStringList& list, bool leadingComma, const TToken& before,
                                const TToken& semicolon) {
  // Counts up with each token put in, which keeps them in list order ahead of the semicolon. For
  // units A and B straight after "uses", the space gets 0, A 1, the comma 2 and B 3, and
  // ChangeCount rises by two. An empty list inserts nothing.
  int index = 0;
  // "uses;" takes its first unit straight after the word: one space keeps the two apart.
  if (!list.empty() && !leadingComma &&
      WouldRunTogether(before.SourceCode, list.front())) {
    TokenPtr space = NewToken(ttWhiteSpace);
    space->CopyContextFrom(semicolon);
    space->SourceCode = " ";
    InsertTokenInBuffer(index++, std::move(space));
  }
  bool first = true;
  for (const std::string& unit : list) {
    if (!first || leadingComma) {
      TokenPtr comma = NewToken(ttComma);
      comma->CopyContextFrom(semicolon);
      comma->SourceCode = ",";
      InsertTokenInBuffer(index++, std::move(comma));
    }
    TokenPtr word = NewToken(ttWord);
    word->CopyContextFrom(semicolon);
    word->SourceCode = unit;
    InsertTokenInBuffer(index++, std::move(word));
    first = false;
    ++ChangeCount;
  }
}

void TUsesClauseInsert::OnProcessToken(TokenPtr& token) {
  const TFileSection section = token->FileSection;
  if (token->TokenType == ttWord && FollowsSeparator()) {
    // The unit named here, dotted parts joined; a replacement may have put several
    // comma-separated units into the one token.
    std::string name = token->SourceCode;
    // Steps over a dot and a name part at a time, starting right behind the current token:
    // "System.SysUtils" is compared as one name, not as "System".
    for (int i = 0; BufferTokens(i)->TokenType == ttDot &&
                    TextualTokens.Contains(BufferTokens(i + 1)->TokenType);
         i += 2)
      name += "." + BufferTokens(i + 1)->SourceCode;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = name.find(',', start);
      // On the last part comma is npos, and substr cuts the oversized length off at the end of the
      // text.
      RemoveTodo(section, std::string(Trim(name.substr(start, comma - start))));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
  }
  TToken* next = BufferTokens(0);
  // The semicolon must be the very next token, so blanks or comments before it are passed first
  // and the units land directly in front of it.
  if (next->TokenType == ttSemiColon && !DoneSection(section)) {
    const TStringList todo = section == fsInterface ? InterfaceTodo : ImplementationTodo;
    TTokenType type;
    TWord word;
    PreviousSolid(*token, type, word);
    // A clause emptied upstream takes its first unit without a comma.
    AddUses(todo, !IsUsesWord(type, word), *token, *next);
    // Set even when the list was empty, so a section gets at most one insertion in a file.
    SetDoneSection(section);
  }
}

}  // namespace plexor
