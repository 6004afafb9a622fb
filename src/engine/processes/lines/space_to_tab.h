/*
 * Declares the process that swaps groups of spaces for tabs within single white-space tokens.
 */
#pragma once
#include <string>

#include "engine/framework/token_processor.h"

namespace plexor {

// Turns runs of spaces in white-space tokens into tabs.
class TSpaceToTab : public TTokenProcessor {
 public:
  TSpaceToTab() { FormatFlags.Include(eRemoveSpace); }
  bool GetIsEnabled() override;
  bool IsTokenInContext(const TToken& token) override { return token.TokenType == ttWhiteSpace; }
  void OnProcessToken(TokenPtr& token) override;
  void OnFileStart() override;
  const char* ClassName() const override { return "TSpaceToTab"; }

 private:
  int spacesForTab_ = 2;
  // False until a file's first white-space token builds spaces_; OnFileStart clears it so the
  // current width is used.
  bool haveSpaces_ = false;
  std::string spaces_;
};

}  // namespace plexor
