#pragma once
#include "engine/framework/position_writer.h"

namespace plexor {

// Writes every token's column, line and ordinal among the solid tokens of its line, as the
// chain has shaped the text so far. One instance stands before each process that reads
// columns.
class TPosition : public TPositionWriter {
 public:
  bool GetIsEnabled() override;
  const char* ClassName() const override { return "TPosition"; }
};

}  // namespace plexor
