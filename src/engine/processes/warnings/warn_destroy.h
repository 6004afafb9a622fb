#pragma once
#include "engine/processes/warnings/warn.h"

namespace plexor {

// Reports explicit calls of Destroy.
class TWarnDestroy : public TWarn {
 public:
  TWarnDestroy() {
    ContextTypes = {ttDot};
  }
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TWarnDestroy"; }
};

}  // namespace plexor
