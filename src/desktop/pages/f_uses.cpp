/*
 * Builds the page that edits the Uses settings group: lists to remove, to insert into the
 * interface or the implementation, and to find and replace. Each option pairs a check box with one
 * memo, except replacing, which governs two. Read loads boxes and memos and then runs the four
 * click handlers to set which memos are enabled. Write stores all the lists whether or not their
 * options are ticked.
 */
#include "desktop/pages/f_uses.h"

#include <QGridLayout>

#include "desktop/page_controls.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

TfUses::TfUses(QWidget* parent) : TfrSettingsFrame(parent) {
  cbRemoveEnabled = new QCheckBox(QStringLiteral("Remove"), this);
  mRemove = NewPlainMemo(this);
  cbInsertInterface = new QCheckBox(QStringLiteral("Insert into  Interface"), this);
  mInsertInterface = NewPlainMemo(this);
  cbInsertImplementation = new QCheckBox(QStringLiteral("Insert into Implementation"), this);
  mInsertImplementation = NewPlainMemo(this);
  cbFindReplace = new QCheckBox(QStringLiteral("Replace"), this);
  mFind = NewPlainMemo(this);
  mReplace = NewPlainMemo(this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setVerticalSpacing(2);
  // Even rows hold the check boxes and odd rows the memos beneath them. Removal uses the left
  // column alone, the two insert options stand side by side, and the find and replace memos share
  // row 5 under one check box.
  layout->addWidget(cbRemoveEnabled, 0, 0);
  layout->addWidget(mRemove, 1, 0);
  layout->addWidget(cbInsertInterface, 2, 0);
  layout->addWidget(mInsertInterface, 3, 0);
  layout->addWidget(cbInsertImplementation, 2, 1);
  layout->addWidget(mInsertImplementation, 3, 1);
  layout->addWidget(cbFindReplace, 4, 0);
  layout->addWidget(mFind, 5, 0);
  layout->addWidget(mReplace, 5, 1);
  // Only the memo rows stretch, so extra height goes to the lists and not to the check boxes.
  for (int row : {1, 3, 5}) layout->setRowStretch(row, 1);
  layout->setColumnStretch(0, 1);
  layout->setColumnStretch(1, 1);

  // Ticks made by the user arrive through these connections; setChecked does not emit clicked, so
  // Read covers loaded values.
  connect(cbRemoveEnabled, &QCheckBox::clicked, this, &TfUses::cbRemoveEnabledClick);
  connect(cbInsertInterface, &QCheckBox::clicked, this, &TfUses::cbInsertInterfaceClick);
  connect(cbInsertImplementation, &QCheckBox::clicked, this, &TfUses::cbInsertImplementationClick);
  connect(cbFindReplace, &QCheckBox::clicked, this, &TfUses::cbFindReplaceClick);
}

void TfUses::Read() {
  TSetUses& uses = CheckedSettings("TfUses.Read").Uses();
  cbRemoveEnabled->setChecked(uses.RemoveEnabled);
  // These memos go through SetMemoLines and MemoLines, unlike the list memos on other pages, which
  // have SetLines and Lines.
  SetMemoLines(mRemove, ToQStringList(uses.Remove));
  cbInsertInterface->setChecked(uses.InsertInterfaceEnabled);
  SetMemoLines(mInsertInterface, ToQStringList(uses.InsertInterface));
  cbInsertImplementation->setChecked(uses.InsertImplementationEnabled);
  SetMemoLines(mInsertImplementation, ToQStringList(uses.InsertImplementation));
  cbFindReplace->setChecked(uses.FindReplaceEnabled);
  SetMemoLines(mFind, ToQStringList(uses.Find));
  SetMemoLines(mReplace, ToQStringList(uses.Replace));
  // The handlers read the check boxes, so they must run once all of these are loaded. Without them
  // a memo could stay enabled beside an unticked box.
  cbRemoveEnabledClick();
  cbInsertInterfaceClick();
  cbInsertImplementationClick();
  cbFindReplaceClick();
}

void TfUses::Write() {
  TSetUses& uses = CheckedSettings("TfUses.Write").Uses();
  uses.RemoveEnabled = cbRemoveEnabled->isChecked();
  // A disabled memo still yields its lines, so switching an option off does not discard its list.
  uses.Remove = ToStringList(MemoLines(mRemove));
  uses.InsertInterfaceEnabled = cbInsertInterface->isChecked();
  uses.InsertInterface = ToStringList(MemoLines(mInsertInterface));
  uses.InsertImplementationEnabled = cbInsertImplementation->isChecked();
  uses.InsertImplementation = ToStringList(MemoLines(mInsertImplementation));
  uses.FindReplaceEnabled = cbFindReplace->isChecked();
  // Find and Replace are stored as two separate lists; no check is made here that they have the
  // same number of lines.
  uses.Find = ToStringList(MemoLines(mFind));
  uses.Replace = ToStringList(MemoLines(mReplace));
}

void TfUses::cbRemoveEnabledClick() { mRemove->setEnabled(cbRemoveEnabled->isChecked()); }
void TfUses::cbInsertInterfaceClick() { mInsertInterface->setEnabled(cbInsertInterface->isChecked()); }
void TfUses::cbInsertImplementationClick() {
  mInsertImplementation->setEnabled(cbInsertImplementation->isChecked());
}
// One check box controls both memos, so they are enabled and disabled together.
void TfUses::cbFindReplaceClick() {
  mFind->setEnabled(cbFindReplace->isChecked());
  mReplace->setEnabled(cbFindReplace->isChecked());
}

}  // namespace plexor
