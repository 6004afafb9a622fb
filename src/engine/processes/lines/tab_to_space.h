/*
 * Declares the process that widens tabs to a fixed number of spaces, whatever column they stand
 * in.
 */
#pragma once
#include <string>

#include "engine/framework/token_processor.h"

namespace plexor {

// Turns the tabs of white-space tokens into spaces.
class TTabToSpace : public TTokenProcessor {
 public:
  TTabToSpace() {
    FormatFlags.Include(eAddSpace);
    ContextTypes = {ttWhiteSpace};
  }
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  void OnFileStart() override;
  const char* ClassName() const override { return "TTabToSpace"; }

 private:
  int spacesPerTab_ = 2;
  // Cleared at each file start, so spaces_ is rebuilt from the current width.
  bool haveSpaces_ = false;
  std::string spaces_;
};

}  // namespace plexor
