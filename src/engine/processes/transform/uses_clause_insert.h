#pragma once
#include "engine/processes/transform/uses_clause_process.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// Appends the units of the InsertInterface and InsertImplementation lists that a
// section's uses clause does not name yet.
class TUsesClauseInsert : public TUsesClauseProcess {
 public:
  TStringList InterfaceTodo;
  TStringList ImplementationTodo;
  bool DoneInterface = false;
  bool DoneImplementation = false;

  void OnFileStart() override;
  void FinalSummary() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TUsesClauseInsert"; }

  void RemoveTodo(TFileSection section, const std::string& unit);
  void AddUses(const TStringList& list, bool leadingComma, const TToken& before,
               const TToken& semicolon);
  bool DoneSection(TFileSection section) const;
  void SetDoneSection(TFileSection section);

 protected:
  bool PlansRemoval(const std::string& name, bool& replaceDone) override;
};

}  // namespace plexor
