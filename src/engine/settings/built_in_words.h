/*
 * Provides the built-in words in their exact spelling, once in table order and once sorted by
 * StringListLess while compiling. The sorted table takes its size and contents from the first, so
 * a new word is added in one place only.
 */
#pragma once
// The built-in words of the SpecificWordCaps section, for the compiler to build tables from.
#include <array>
#include <iterator>
#include <string_view>

#include "engine/settings/settings_types.h"

namespace plexor {

// The views point at string literals, which live as long as the program, so both tables can be
// used without copying text.
inline constexpr std::string_view kBuiltInWords[]{
    "True", "False", "Unassigned", "WideString", "TObject", "PChar", "TNotifyEvent", "IUnknown",
    "IDispatch", "TComponent", "TAutoObject", "Exception", "TForm", "TDataModule", "TFrame",
    "TList", "TStringList", "TStrings", "TObjectList", "TPersistent", "TButton", "TPageControl",
    "TTabSheet", "StrToInt", "IntToStr", "FieldByName", "AnsiCompareText", "AnsiCompareStr",
    "ShowMessage", "AnsiUpperCase", "ParamStr", "Register", "Free", "Create", "Destroy",
    "Initialize", "Delete", "Show", "SetFocus", "Assign", "Release", "Read", "Write", "Open",
    "Close", "ProcessMessages", "Execute", "Lines", "Sender", "FreeAndNil", "Clear", "Perform",
    "ClassName", "Name", "ReadOnly", "AsString", "AsInteger", "AsBoolean", "AsDateTime",
    "AsFloat", "AsVariant", "MinValue", "MaxValue", "Text", "Caption", "Data", "RecordCount",
    "First", "Next", "EOF", "GetFirstChild", "EndDrag", "BeginDrag", "Width", "Height",
    "Visible", "Enabled", "Checked", "Value", "ItemIndex", "Result", "Ord", "Components",
    "Count", "Source", "ActivePage", "mrNone", "mrOk", "idOk", "mrCancel", "idCancel", "mrAbort",
    "idAbort", "mrRetry", "idRetry", "mrIgnore", "idIgnore", "mrYes", "idYes", "mrNo", "idNo",
    "mrAll", "mrNoToAll", "mrYesToAll", "mtWarning", "mtError", "mtInformation",
    "mtConfirmation", "mtCustom", "mbYes", "mbNo", "mbOK", "mbCancel", "mbAbort", "mbRetry",
    "mbIgnore", "mbAll", "mnNoToAll", "mbYesToAll", "mbHelp"};

// The same words in the section's order, sorted by the compiler rather than at every start.
inline constexpr auto kSortedBuiltInWords = [] {
  std::array<std::string_view, std::size(kBuiltInWords)> words{};
  for (std::size_t i = 0; i < words.size(); ++i) {  // insertion sort: stable, like StringListSort
    // Slots 0 to i - 1 are already sorted, and j walks down from i while the new word is less than
    // its left neighbour. For i = 1, if "False" is less than "True", "True" moves to slot 1 and
    // "False" goes into slot 0. An equal neighbour stops the walk, so equal words keep their table
    // order.
    std::size_t j = i;
    for (; j > 0 && StringListLess(kBuiltInWords[i], words[j - 1]); --j) words[j] = words[j - 1];
    words[j] = kBuiltInWords[i];
  }
  return words;
}();

}  // namespace plexor
