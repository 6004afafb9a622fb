/*
 * Turns the context fields of a token into text, so that table rows can name a field and give its
 * value as a string. FieldText picks the field by name and renders it, with FlagsText and BoolText
 * for flag sets and booleans, and ContextLine joins many fields into one line. Pick finds the
 * token to look at in a list.
 */
#pragma once
// Reading the context fields of tokens by name, for table tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/tokens/token.h"

namespace plexor::test {

// Walks the flags by their number, so the names come out in the order of the enumeration and not
// in the order the flags were added; equal sets give equal text. An empty set gives an empty
// string, two flags give for instance "eAddSpace,eRemoveSpace".
inline std::string FlagsText(const TFormatFlags& flags) {
  std::string r;
  for (int i = 0; i < FormatFlagCount; ++i) {
    const auto f = static_cast<TFormatFlag>(i);
    if (!flags.Contains(f)) continue;
    if (!r.empty()) r += ',';
    r += FormatFlagName(f);
  }
  return r;
}

inline std::string BoolText(bool b) { return b ? "true" : "false"; }

// The value of one context field as text: enumeration names, "true"/"false", decimal numbers.
inline std::string FieldText(const TToken& t, std::string_view field) {
  if (field == "FileSection") return FileSectionName(t.FileSection);
  if (field == "ProcedureSection") return ProcedureSectionName(t.ProcedureSection);
  if (field == "DeclarationSection") return DeclarationSectionName(t.DeclarationSection);
  if (field == "ClassDefinitionSection") return ClassDefinitionSectionName(t.ClassDefinitionSection);
  if (field == "StructuredType") return StructuredTypeName(t.StructuredType);
  if (field == "RHSExpressionWord") return WordName(t.RHSExpressionWord);
  if (field == "FormatFlags") return FlagsText(t.FormatFlags);
  if (field == "BlockNestingLevel") return std::to_string(t.BlockNestingLevel);
  if (field == "BareNestingLevel") return std::to_string(t.BareNestingLevel);
  if (field == "ProcedureNestingLevel") return std::to_string(t.ProcedureNestingLevel);
  if (field == "RoundBracketLevel") return std::to_string(t.RoundBracketLevel);
  if (field == "SquareBracketLevel") return std::to_string(t.SquareBracketLevel);
  if (field == "TokenIndex") return std::to_string(t.TokenIndex);
  if (field == "RecordNestingLevel") return std::to_string(t.RecordNestingLevel);
  if (field == "RecordCaseCount") return std::to_string(t.RecordCaseCount);
  if (field == "AtCaseLevel") return BoolText(t.AtCaseLevel);
  if (field == "InUsesClause") return BoolText(t.InUsesClause);
  if (field == "InUsesFileName") return BoolText(t.InUsesFileName);
  if (field == "HasContext") return BoolText(t.HasContext);
  if (field == "RHSEquals") return BoolText(t.RHSEquals);
  if (field == "RHSAssign") return BoolText(t.RHSAssign);
  if (field == "RHSColon") return BoolText(t.RHSColon);
  if (field == "AfterOperand") return BoolText(t.AfterOperand);
  if (field == "InAsm") return BoolText(t.InAsm);
  if (field == "ProcedureIsForward") return BoolText(t.ProcedureIsForward);
  if (field == "ProcedureIsExternal") return BoolText(t.ProcedureIsExternal);
  if (field == "IsClassMethod") return BoolText(t.IsClassMethod);
  if (field == "InProperty") return BoolText(t.InProperty);
  if (field == "InExports") return BoolText(t.InExports);
  // A misspelt name has to fail by itself: the empty text returned below would otherwise pass in a
  // row that expects no format flags. ADD_FAILURE does not stop the test, so later fields are
  // still checked.
  ADD_FAILURE() << "no such field in the test helper: " << field;
  return {};
}

// Every field the context writes, on one line (for comparing whole streams).
inline std::string ContextLine(const TToken& t) {
  // Each name must be one that FieldText knows, otherwise every token rendered adds a failure.
  static const char* const fields[] = {
      "FileSection",       "ProcedureSection",   "DeclarationSection", "ClassDefinitionSection",
      "StructuredType",    "RHSExpressionWord",  "FormatFlags",        "BlockNestingLevel",
      "ProcedureNestingLevel", "RoundBracketLevel", "SquareBracketLevel", "TokenIndex",
      "RecordNestingLevel", "RecordCaseCount",   "AtCaseLevel",        "InUsesClause",
      "InUsesFileName",    "HasContext",         "RHSEquals",          "RHSAssign",
      "RHSColon",          "AfterOperand",       "InAsm",              "ProcedureIsForward",
      "ProcedureIsExternal", "IsClassMethod",    "InProperty",         "InExports"};
  // The token's own text comes first, so a line that differs shows which token it belongs to.
  std::string r = t.SourceCode;
  for (const char* f : fields) {
    r += ' ';
    r += FieldText(t, f);
  }
  return r;
}

// The occurrence-th token (from 1) whose text is exactly `text`, or null.
inline const TToken* Pick(const std::vector<TokenPtr>& tokens, std::string_view text, int occurrence) {
  // The count goes down only on a match, because `&&` skips it otherwise: with occurrence 2 the
  // first match brings it to 1 and the second to 0, and that token is returned. An occurrence of 0
  // finds nothing. The pointer is owned by the list and must not be used after the list is gone.
  for (const auto& t : tokens)
    if (t->SourceCode == text && --occurrence == 0) return t.get();
  return nullptr;
}

}  // namespace plexor::test
