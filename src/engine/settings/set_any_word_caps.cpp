#include "engine/settings/set_any_word_caps.h"

#include "engine/settings/settings_keys.h"

#include "base/text.h"

namespace plexor {

const TStringList& TSetAnyWordCaps::BuiltInWords() {
  static const TStringList words{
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
  return words;
}

void TSetAnyWordCaps::Read() {
  ReadSectionKeys(*this, BadValues);
  StringListSort(Words);
}

void TSetAnyWordCaps::Write() {
  WriteSectionKeys(*this);
}

std::string TSetAnyWordCaps::FixWord(const std::string& word) const {
  std::string result = word;
  for (const auto& entry : Words)
    if (SameText(entry, word)) result = entry;
  return result;
}

bool TSetAnyWordCaps::HasWord(const std::string& word) const {
  return !word.empty() && StringListIndexOf(Words, word) >= 0;
}

}  // namespace plexor
