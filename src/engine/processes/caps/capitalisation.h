#pragma once
#include "engine/framework/token_processor.h"
#include "engine/settings/settings_types.h"

namespace plexor {

// Sets reserved words, directives, operators, built-in constants and built-in types to the
// case the Capitalisation section chooses; identifiers are never touched. A built-in type's
// or constant's word declared as a name the compiled program keeps (an enumeration value,
// a field, a property, a parameter, a name after ".") keeps its case too.
class TCapitalisation : public TTokenProcessor {
 public:
  TCapitalisation() { FormatFlags.Include(eCapsReservedWord); }
  bool GetIsEnabled() override;
  void OnFileStart() override;
  void OnProcessToken(TokenPtr& token) override;
  const char* ClassName() const override { return "TCapitalisation"; }

  void FixCaps(TToken* token, TCapitalisationType caps);

 private:
  bool IsDeclaredName(const TToken& token) const;
  // Every solid token passes, so that the one before and the brackets are known.
  void Follow(const TToken& token);

  TTokenType prevType_ = ttUnknown;
  TWord prevWord_ = wUnknown;
  int enumDepth_ = 0;   // the bracket level of an enumeration's values; 0 outside one
  int paramDepth_ = 0;  // the same for a procedure type's parameters
  bool paramColon_ = false;  // past the colon of the parameter being read: its type
};

}  // namespace plexor
