/*
 * Edits the indentation settings, with check boxes for the choices and integer boxes for the
 * numbers of spaces. Two of the numbers belong to a check box and can be edited only while it is
 * ticked. Read fills the controls and then brings those two boxes into line with their check
 * boxes; later clicks do the same. Write stores all values, including those of disabled boxes.
 */
#include "desktop/pages/f_clarify_indent.h"

#include <QGridLayout>
#include <QLabel>

#include "desktop/page_controls.h"
#include "engine/settings/settings.h"

namespace plexor {

TfClarifyIndent::TfClarifyIndent(QWidget* parent) : TfrSettingsFrame(parent) {
  cbIndentGlobals = new QCheckBox(QStringLiteral("Indent globals"), this);
  cbIndentProcedures = new QCheckBox(QStringLiteral("Indent procedures"), this);
  cbIndentClasses = new QCheckBox(QStringLiteral("Indent classes"), this);
  edtIndentSpaces = NewIntegerEdit(this, "Indent", "IndentationSpaces");
  auto* lblIndentSpaces = new QLabel(QStringLiteral("Block indentation spaces"), this);
  lblIndentSpaces->setBuddy(edtIndentSpaces);
  cbIndentBeginEnd = new QCheckBox(QStringLiteral("Extra indent for begin/end inside procedures"), this);
  // The key's odd spelling has to match the key table, since NewIntegerEdit asserts that the key
  // exists there.
  eIndentBeginEndSpaces = NewIntegerEdit(this, "Indent", "IndentbeginEndSpaces");
  cbHasFirstLevelIndent = new QCheckBox(QStringLiteral("Different indent for first level"), this);
  eFirstLevelIndent = NewIntegerEdit(this, "Indent", "FirstLevelIndent");
  cbKeepWithInProc = new QCheckBox(QStringLiteral("Keep single-line comments with code in procedures"), this);
  cbKeepWithInGlobals = new QCheckBox(QStringLiteral("Keep single-line comments with code in globals"), this);
  cbKeepWithInClassDef =
      new QCheckBox(QStringLiteral("Keep single-line comments with code in class definitions"), this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setVerticalSpacing(4);
  int row = 0;
  // These boxes span both columns, so their captions do not widen the label column by themselves.
  for (QCheckBox* box : {cbIndentGlobals, cbIndentProcedures, cbIndentClasses}) layout->addWidget(box, row++, 0, 1, 2);
  layout->addWidget(lblIndentSpaces, row, 0);
  layout->addWidget(edtIndentSpaces, row++, 1);
  // The check box takes the place of a label: it shares the row with the number it governs, and
  // row moves on after the second widget.
  layout->addWidget(cbIndentBeginEnd, row, 0);
  layout->addWidget(eIndentBeginEndSpaces, row++, 1);
  layout->addWidget(cbHasFirstLevelIndent, row, 0);
  layout->addWidget(eFirstLevelIndent, row++, 1);
  for (QCheckBox* box : {cbKeepWithInProc, cbKeepWithInGlobals, cbKeepWithInClassDef})
    layout->addWidget(box, row++, 0, 1, 3);
  layout->setColumnStretch(2, 1);
  // By now row is 9: three check boxes, three rows with numbers and three comment boxes fill rows
  // 0 to 8. The stretch goes to the empty row after them and holds the rest at the top.
  layout->setRowStretch(row, 1);

  // The clicked signal comes from the user's action and not from setChecked, which is why Read has
  // to call the two handlers itself.
  connect(cbIndentBeginEnd, &QCheckBox::clicked, this, &TfClarifyIndent::cbIndentBeginEndClick);
  connect(cbHasFirstLevelIndent, &QCheckBox::clicked, this, &TfClarifyIndent::cbHasFirstLevelIndentClick);
}

void TfClarifyIndent::Read() {
  TSetIndent& indent = CheckedSettings("TfClarifyIndent.Read").Indent();
  cbIndentGlobals->setChecked(indent.IndentGlobals);
  cbIndentProcedures->setChecked(indent.IndentProcedures);
  cbIndentClasses->setChecked(indent.IndentClasses);
  edtIndentSpaces->SetValue(indent.IndentationSpaces);
  cbIndentBeginEnd->setChecked(indent.IndentBeginEnd);
  eIndentBeginEndSpaces->SetValue(indent.IndentbeginEndSpaces);
  cbHasFirstLevelIndent->setChecked(indent.HasFirstLevelIndent);
  eFirstLevelIndent->SetValue(indent.FirstLevelIndent);
  cbKeepWithInProc->setChecked(indent.KeepCommentsWithCodeInProcs);
  cbKeepWithInGlobals->setChecked(indent.KeepCommentsWithCodeInGlobals);
  cbKeepWithInClassDef->setChecked(indent.KeepCommentsWithCodeInClassDef);
  // Must follow the setChecked calls above, because the handlers look at the check boxes. Without
  // these calls a number could stay enabled beside an unticked box.
  cbIndentBeginEndClick();
  cbHasFirstLevelIndentClick();
}

void TfClarifyIndent::Write() {
  TSetIndent& indent = CheckedSettings("TfClarifyIndent.Write").Indent();
  indent.IndentGlobals = cbIndentGlobals->isChecked();
  indent.IndentProcedures = cbIndentProcedures->isChecked();
  indent.IndentClasses = cbIndentClasses->isChecked();
  indent.IndentationSpaces = edtIndentSpaces->GetValue();
  indent.IndentBeginEnd = cbIndentBeginEnd->isChecked();
  // Stored even when the check box is off. A number such as 3 thus survives switching the extra
  // indent off, and is there again when it is switched on.
  indent.IndentbeginEndSpaces = eIndentBeginEndSpaces->GetValue();
  indent.HasFirstLevelIndent = cbHasFirstLevelIndent->isChecked();
  indent.FirstLevelIndent = eFirstLevelIndent->GetValue();
  indent.KeepCommentsWithCodeInProcs = cbKeepWithInProc->isChecked();
  indent.KeepCommentsWithCodeInGlobals = cbKeepWithInGlobals->isChecked();
  indent.KeepCommentsWithCodeInClassDef = cbKeepWithInClassDef->isChecked();
}

// Changes only whether the number can be edited; its value stays as it is.
void TfClarifyIndent::cbIndentBeginEndClick() { eIndentBeginEndSpaces->setEnabled(cbIndentBeginEnd->isChecked()); }
void TfClarifyIndent::cbHasFirstLevelIndentClick() {
  eFirstLevelIndent->setEnabled(cbHasFirstLevelIndent->isChecked());
}

}  // namespace plexor
