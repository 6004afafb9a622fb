/*
 * Edits the alignment settings: check boxes for what is aligned and three integer boxes for the
 * columns. Read fills the controls and Write stores them, with nothing written in between. Leaving
 * an integer box compares the two column limits and moves one of them, so that the box just left
 * wins. The boxes come from NewIntegerEdit, which takes their bounds from the settings keys.
 */
#include "desktop/pages/f_clarify_align.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/page_controls.h"
#include "engine/settings/settings.h"

namespace plexor {

TfClarifyAlign::TfClarifyAlign(QWidget* parent) : TfrSettingsFrame(parent) {
  cbInterfaceOnly = new QCheckBox(QStringLiteral("Interface Only"), this);
  gbWhat = new QGroupBox(QStringLiteral("What to Align"), this);
  cbAlignAsign = new QCheckBox(QStringLiteral("Assign"), gbWhat);
  cbAlignConst = new QCheckBox(QStringLiteral("Const"), gbWhat);
  cbAlignVars = new QCheckBox(QStringLiteral("Vars"), gbWhat);
  cbAlignTypedef = new QCheckBox(QStringLiteral("Type defs"), gbWhat);
  auto* what = new QVBoxLayout(gbWhat);
  what->setContentsMargins(8, 4, 8, 4);
  what->setSpacing(2);
  for (QCheckBox* box : {cbAlignAsign, cbAlignConst, cbAlignVars, cbAlignTypedef}) what->addWidget(box);

  edtMinColumn = NewIntegerEdit(this, "Align", "MinColumn");
  edtMaxColumn = NewIntegerEdit(this, "Align", "MaxColumn");
  edtMaxVariance = NewIntegerEdit(this, "Align", "MaxVariance");
  auto* columns = new QGridLayout;
  // Pairs each caption with its box, so that a further row needs just one more entry here.
  const std::pair<const char*, TVkIntegerEdit*> rows[] = {
      {"Min Column", edtMinColumn}, {"Max Column", edtMaxColumn}, {"Max Variance", edtMaxVariance}};
  int row = 0;
  for (const auto& [caption, box] : rows) {
    auto* label = new QLabel(QLatin1String(caption), this);
    label->setBuddy(box);
    columns->addWidget(label, row, 0);
    // The row number advances only after the box is placed, which keeps the label and its box on
    // one row.
    columns->addWidget(box, row++, 1);
  }
  // The empty third column takes the spare width, so the boxes stay next to their labels.
  columns->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(cbInterfaceOnly);
  auto* whatRow = new QHBoxLayout;
  whatRow->addWidget(gbWhat);
  whatRow->addStretch(1);
  layout->addLayout(whatRow);
  layout->addLayout(columns);
  layout->addStretch(1);

  // The check waits until a box is left. Run on each keystroke, it would see the "1" of a "120"
  // being typed as Max Column and could pull Min Column down to it.
  connect(edtMinColumn, &TVkIntegerEdit::OnExit, this, &TfClarifyAlign::edtMinColumnExit);
  connect(edtMaxColumn, &TVkIntegerEdit::OnExit, this, &TfClarifyAlign::edtMaxColumnExit);
  connect(edtMaxVariance, &TVkIntegerEdit::OnExit, this, &TfClarifyAlign::edtMaxColumnExit);
}

void TfClarifyAlign::Read() {
  TSetAlign& align = CheckedSettings("TfClarifyAlign.Read").Align();
  cbInterfaceOnly->setChecked(align.InterfaceOnly);
  cbAlignAsign->setChecked(align.AlignAssign);
  cbAlignConst->setChecked(align.AlignConst);
  cbAlignVars->setChecked(align.AlignVars);
  cbAlignTypedef->setChecked(align.AlignTypedef);
  edtMinColumn->SetValue(align.MinColumn);
  edtMaxColumn->SetValue(align.MaxColumn);
  edtMaxVariance->SetValue(align.MaxVariance);
}

void TfClarifyAlign::Write() {
  TSetAlign& align = CheckedSettings("TfClarifyAlign.Write").Align();
  align.InterfaceOnly = cbInterfaceOnly->isChecked();
  align.AlignAssign = cbAlignAsign->isChecked();
  align.AlignConst = cbAlignConst->isChecked();
  align.AlignVars = cbAlignVars->isChecked();
  align.AlignTypedef = cbAlignTypedef->isChecked();
  // GetValue gives the last valid number while a box holds an unusable text, so an empty box does
  // not store 0 by accident.
  align.MinColumn = edtMinColumn->GetValue();
  align.MaxColumn = edtMaxColumn->GetValue();
  align.MaxVariance = edtMaxVariance->GetValue();
}

// With Min Column just set to 40 and Max Column at 30, Max Column becomes 40. Equal values are
// left alone.
void TfClarifyAlign::CheckMin() {
  if (edtMaxColumn->GetValue() < edtMinColumn->GetValue()) edtMaxColumn->SetValue(edtMinColumn->GetValue());
}

// The same test as in CheckMin, but the other box gives way: with Max Column just set to 30 and
// Min Column at 40, Min Column becomes 30.
void TfClarifyAlign::CheckMax() {
  if (edtMaxColumn->GetValue() < edtMinColumn->GetValue()) edtMinColumn->SetValue(edtMaxColumn->GetValue());
}

void TfClarifyAlign::edtMinColumnExit() { CheckMin(); }
void TfClarifyAlign::edtMaxColumnExit() { CheckMax(); }

}  // namespace plexor
