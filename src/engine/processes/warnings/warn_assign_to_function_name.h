#pragma once
#include <string>

#include "engine/processes/warnings/warn.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// Reports assignments to a function's own name inside its body, where Result is meant.
class TWarnAssignToFunctionName : public TWarn {
 public:
  // The names of the routine headings that enclose the current token, innermost last.
  TStringList FunctionNames;

  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnAssignToFunctionName"; }

  std::string TopName() const;
  void PopName();
};

}  // namespace plexor
