#pragma once
#include "engine/processes/transform/uses_clause_process.h"

namespace plexor {

// Removes the units of the Remove list from uses clauses.
class TUsesClauseRemove : public TUsesClauseProcess {
 public:
  void FinalSummary() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TUsesClauseRemove"; }

  bool MatchesSearch(const std::string& text) const;

 protected:
  bool PlansRemoval(const std::string& name, bool& replaceDone) override;
};

}  // namespace plexor
