#pragma once
#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/position_state.h"

namespace plexor {

// A member that writes every token's position as the chain has shaped the text so far.
// Its work is final and small, so that a pipeline's chain does it in place, without the
// calls into the member that other members cost, and leaves it out when the next writer
// would overwrite it: a chain holds many of these.
class TPositionWriter : public TBufferedTokenProcessor {
 public:
  TPositionWriter() {
    ProcessInAsm = true;
    positions_ = &Positions;
  }
  void OnFileStart() override {
    TBufferedTokenProcessor::OnFileStart();
    Positions.Reset();
  }
  bool IsTokenInContext(const TToken&) final { return true; }
  void OnProcessToken(TokenPtr& token) final {
    Positions.Write(*token);
  }

  TPositionState Positions;
};

}  // namespace plexor
