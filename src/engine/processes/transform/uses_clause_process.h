#pragma once
#include <string>

#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// What the uses-clause processes share: the context test, reading a unit name from the
// look-ahead, and removing a unit without leaving a clause that cannot compile.
class TUsesClauseProcess : public TBufferedTokenProcessor {
 public:
  TUsesClauseProcess();

  int ChangeCount = 0;
  TRunCount RunCount() override { return {&ChangeCount, nullptr}; }

  void OnRunStart() override;
  void OnFileStart() override;
  bool IsTokenInContext(const TToken& token) override;
  void ProcessToken(TokenPtr& token) override;
  bool SeesEveryToken() const override { return true; }
  const char* ClassName() const override { return "TUsesClauseProcess"; }

 protected:
  // The unit name starting at buffer index k (dotted parts joined); last receives the index
  // of its final token. False unless a whole unit name, ended by "," or ";", stands there.
  bool UnitNameAt(int k, std::string& name, int& last);
  // The last solid token up to the current one: its type and word.
  void PreviousSolid(const TToken& current, TTokenType& type, TWord& word) const;
  // Whether the first solid token after the current one starts a unit name of the list.
  bool NameStartsAfter(const TToken& current) const;
  // Whether the current token stands where a unit name starts (after uses or a comma).
  bool FollowsSeparator() const;
  // Removes the unit at buffer indexes k..last with its separating comma; returns the
  // token to hand on. Leaves the unit where removing it would break the clause.
  TokenPtr RemoveUnit(TokenPtr current, int k, int last, bool& removed);
  // At the word uses: when this process would remove every unit of the clause, the whole
  // clause goes, unless compiler directives inside it make that unsafe or an insertion
  // will refill it. Returns the token to hand on; dropped tells whether the clause went.
  TokenPtr CheckWholeClause(TokenPtr current, bool& dropped, int& removedUnits);
  // Whether this process removes a unit of that name (its state unchanged).
  virtual bool PlansRemoval(const std::string& name, bool& replaceDone) = 0;
  virtual bool ReplaceDone() const { return false; }

  static bool IsUsesWord(TTokenType type, TWord word) {
    return type == ttReservedWord && word == wUses;
  }

 private:
  bool InsertRefills(TFileSection section) const;
  TTokenType lastSolidType_ = ttUnknown;
  TWord lastSolidWord_ = wUnknown;
  // The text of the last token handed on, for the line break a dropped clause may leave.
  std::string lastText_;
  bool clauseMayEmpty_ = false;
};

}  // namespace plexor
