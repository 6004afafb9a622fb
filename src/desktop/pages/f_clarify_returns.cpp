/*
 * Builds the page for line-break options and moves its values to and from the Returns settings
 * group. The constructor creates the controls, lays them out in one grid and connects the rebreak
 * check box. Read copies the settings into the controls, and Write copies the controls back, so
 * the two must stay mirror images field by field. The line length box can be used only while
 * rebreaking is ticked, a state that both a click and Read bring up to date through the same
 * handler.
 */
#include "desktop/pages/f_clarify_returns.h"

#include <QGridLayout>
#include <QLabel>

#include "desktop/page_controls.h"
#include "engine/settings/settings.h"

namespace plexor {

// Each control gets the page as its parent, so Qt deletes it along with the page. The values shown
// here are provisional until Read replaces them.
TfClarifyReturns::TfClarifyReturns(QWidget* parent) : TfrSettingsFrame(parent) {
  cbRebreakLines = new QCheckBox(QStringLiteral("Rebreak long lines"), this);
  cbRebreakLines->setChecked(true);
  edtMaxLineLength = NewIntegerEdit(this, "Returns", "MaxLineLength");
  auto* lblMaxLineLength = new QLabel(QStringLiteral("Max line length"), this);
  lblMaxLineLength->setBuddy(edtMaxLineLength);
  bvRebreak = new QFrame(this);
  bvRebreak->setFrameShape(QFrame::HLine);
  bvRebreak->setFrameShadow(QFrame::Sunken);
  cbInsertReturns = new QCheckBox(QStringLiteral("Insert returns in misc. good places"), this);
  cbRemoveReturns = new QCheckBox(QStringLiteral("Remove returns in misc. bad places"), this);
  cbRemovePropertyReturns = new QCheckBox(QStringLiteral("Remove returns in properties"), this);
  cbRemoveExprReturns = new QCheckBox(QStringLiteral("Remove returns in expressions"), this);
  cbRemoveProcDefReturns = new QCheckBox(QStringLiteral("Remove returns in procedure definitions"), this);
  cbRemoveVarReturns = new QCheckBox(QStringLiteral("Remove returns in variable declarations"), this);
  cbRemoveBlankLinesAfterProcHeader = new QCheckBox(QStringLiteral("Remove blank lines after procedure header"), this);
  cbRemoveVarBlankLines = new QCheckBox(QStringLiteral("Remove blank lines in procedure var section"), this);
  cbRemoveBlockBlankLines = new QCheckBox(QStringLiteral("Remove blank lines at start and end of block"), this);
  eNumReturnsAfterFinalEnd = NewIntegerEdit(this, "Returns", "NumReturnsAfterFinalEnd");
  auto* lblFinalEnd = new QLabel(QStringLiteral("Number or returns after the unit's final end."), this);
  lblFinalEnd->setBuddy(eNumReturnsAfterFinalEnd);
  // The order of these captions is part of the data: Read selects an item by the numeric value of
  // ReturnChars and Write casts the index back, so items may be reordered only together with
  // TReturnChars.
  rgReturnChars = new TRadioGroup(QStringLiteral("Return chars"),
                                  {QStringLiteral("Leave as is"), QStringLiteral("Convert to Carriage return (UNIX)"),
                                   QStringLiteral("Convert to Carriage-return + Linefeed (DOS/Windows)")},
                                  this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setVerticalSpacing(2);
  // The counter moves on with the last widget of each row. The rebreak controls share row 0, the
  // line takes row 1, the nine check boxes rows 2 to 10, the final-end count row 11 and the radio
  // group row 12.
  int row = 0;
  layout->addWidget(cbRebreakLines, row, 0);
  layout->addWidget(lblMaxLineLength, row, 1, Qt::AlignRight);
  layout->addWidget(edtMaxLineLength, row++, 2);
  layout->addWidget(bvRebreak, row++, 0, 1, 4);
  for (QCheckBox* box : {cbInsertReturns, cbRemoveReturns, cbRemovePropertyReturns, cbRemoveExprReturns,
                         cbRemoveProcDefReturns, cbRemoveVarReturns, cbRemoveBlankLinesAfterProcHeader,
                         cbRemoveVarBlankLines, cbRemoveBlockBlankLines})
    layout->addWidget(box, row++, 0, 1, 4);
  layout->addWidget(lblFinalEnd, row, 0, 1, 2);
  layout->addWidget(eNumReturnsAfterFinalEnd, row++, 2);
  layout->addWidget(rgReturnChars, row++, 0, 1, 4);
  // Column 3 holds no widget of its own and takes the spare width, which keeps the number boxes
  // close to their labels.
  layout->setColumnStretch(3, 1);
  // By now row is 13, one past the last widget, so spare height gathers below the controls.
  layout->setRowStretch(row, 1);

  // Qt emits clicked for user action but not for setChecked, which is why Read has to call the
  // handler itself.
  connect(cbRebreakLines, &QCheckBox::clicked, this, &TfClarifyReturns::cbRebreakLinesClick);
}

void TfClarifyReturns::Read() {
  TSetReturns& returns = CheckedSettings("TfClarifyReturns.Read").Returns();
  cbRebreakLines->setChecked(returns.RebreakLines);
  edtMaxLineLength->SetValue(returns.MaxLineLength);
  cbInsertReturns->setChecked(returns.AddGoodReturns);
  cbRemoveReturns->setChecked(returns.RemoveBadReturns);
  cbRemovePropertyReturns->setChecked(returns.NoReturnsInProperty);
  cbRemoveExprReturns->setChecked(returns.RemoveExpressionReturns);
  cbRemoveProcDefReturns->setChecked(returns.RemoveProcedureDefReturns);
  cbRemoveVarReturns->setChecked(returns.RemoveVarReturns);
  cbRemoveBlankLinesAfterProcHeader->setChecked(returns.RemoveProcHeaderBlankLines);
  cbRemoveVarBlankLines->setChecked(returns.RemoveVarBlankLines);
  // This box is stored in the field named RemoveReturns, not to be confused with RemoveBadReturns,
  // which belongs to cbRemoveReturns.
  cbRemoveBlockBlankLines->setChecked(returns.RemoveReturns);
  eNumReturnsAfterFinalEnd->SetValue(returns.NumReturnsAfterFinalEnd);
  rgReturnChars->SetItemIndex(returns.ReturnChars);
  // Has to follow the setChecked call above, because it derives the enabled state from the box.
  cbRebreakLinesClick();
}

void TfClarifyReturns::Write() {
  TSetReturns& returns = CheckedSettings("TfClarifyReturns.Write").Returns();
  returns.RebreakLines = cbRebreakLines->isChecked();
  returns.MaxLineLength = edtMaxLineLength->GetValue();
  returns.AddGoodReturns = cbInsertReturns->isChecked();
  returns.RemoveBadReturns = cbRemoveReturns->isChecked();
  returns.NoReturnsInProperty = cbRemovePropertyReturns->isChecked();
  returns.RemoveExpressionReturns = cbRemoveExprReturns->isChecked();
  returns.RemoveProcedureDefReturns = cbRemoveProcDefReturns->isChecked();
  returns.RemoveVarReturns = cbRemoveVarReturns->isChecked();
  returns.RemoveProcHeaderBlankLines = cbRemoveBlankLinesAfterProcHeader->isChecked();
  returns.RemoveVarBlankLines = cbRemoveVarBlankLines->isChecked();
  returns.RemoveReturns = cbRemoveBlockBlankLines->isChecked();
  returns.NumReturnsAfterFinalEnd = eNumReturnsAfterFinalEnd->GetValue();
  // A negative index has no matching enum value, so the stored choice is then left as it was.
  // Index 1, for example, is stored as the TReturnChars value 1.
  if (rgReturnChars->ItemIndex() >= 0) returns.ReturnChars = static_cast<TReturnChars>(rgReturnChars->ItemIndex());
}

// Only the enabled state changes here. The number stays in the disabled box, and Write still
// stores it, so unticking and ticking again does not lose it.
void TfClarifyReturns::cbRebreakLinesClick() { edtMaxLineLength->setEnabled(cbRebreakLines->isChecked()); }

}  // namespace plexor
