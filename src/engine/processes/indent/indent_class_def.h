/*
 * Declares an indenter that carries one flag from token to token.
 */
#pragma once
#include "engine/processes/indent/indenter.h"

namespace plexor {

// Indents class, interface, object and record definitions.
class TIndentClassDef : public TIndenter {
 public:
  // Whether the last token NeedsIndent examined, blanks and line breaks aside, was inside a
  // definition.
  bool PrevInStructuredType = false;

  void OnFileStart() override;
  bool GetIsEnabled() override;
  void OnProcessToken(TokenPtr& token) override;
  int GetDesiredIndent(const TToken& token) override;
  const char* ClassName() const override { return "TIndentClassDef"; }

  bool NeedsIndent(const TToken& token);
};

}  // namespace plexor
