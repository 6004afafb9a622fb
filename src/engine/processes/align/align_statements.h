#pragma once
#include "engine/framework/buffered_token_processor.h"

namespace plexor {

// Base of the aligners: finds a run of statements that each hold an aligned token, chooses a
// column for them and pads with spaces in front of the aligned tokens.
class TAlignStatements : public TBufferedTokenProcessor {
 public:
  virtual bool TokenIsAligned(const TToken& token) = 0;
  virtual bool TokenEndsStatement(const TToken& token) = 0;
  virtual void OnTokenRead(const TToken& token) { (void)token; }
  virtual void ResetState() {}

  void OnFileStart() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TAlignStatements"; }

  void AlignTheBlock();
  void IndentAll(int count, int column);

 protected:
  // A line break ends a statement when its line held no solid token or only one, so a blank
  // line closes a block.
  static bool ReturnEndsStatement(const TToken& token);
  // An aligned token that no control comment exempts from this process.
  bool IsAlignedHere(const TToken& token);
  // The InterfaceOnly key limits a process to the interface section.
  bool InterfaceRuleHolds(const TToken& token);

 private:
  // The token handed on next, in front of the buffer, while a block is aligned.
  const TToken* current_ = nullptr;
};

}  // namespace plexor
