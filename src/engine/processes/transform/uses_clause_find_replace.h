#pragma once
#include "engine/processes/transform/uses_clause_process.h"

namespace plexor {

// Replaces the first unit of the Find list in a file by all the Replace units, and
// removes every later unit of the Find list.
class TUsesClauseFindReplace : public TUsesClauseProcess {
 public:
  bool DoneReplace = false;

  void OnFileStart() override;
  void FinalSummary() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TUsesClauseFindReplace"; }

  bool MatchesSearch(const std::string& text) const;

 protected:
  bool PlansRemoval(const std::string& name, bool& replaceDone) override;
  bool ReplaceDone() const override { return DoneReplace; }
};

}  // namespace plexor
