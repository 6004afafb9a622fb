/*
 * Builds the page for spacing options and exchanges its values with the Spaces settings group. The
 * number boxes sit in two group boxes, one for spaces before colons and one for tab characters,
 * whose labelled rows come from a shared helper. Read loads the controls and then runs both tab
 * handlers, so each tab number is enabled only when its check box is ticked. Write stores every
 * value, including numbers in disabled boxes.
 */
#include "desktop/pages/f_clarify_spaces.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "desktop/page_controls.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Appends a caption and its box as a new row below whatever the grid already holds. The label
// takes the box's own parent, so the box must already have been created inside the right group.
void AddRow(QGridLayout* grid, const QString& caption, QWidget* box) {
  // Read before anything is added, since addWidget makes the grid grow. Qt counts one row even in
  // an empty grid, so the first row added to the colon grid is row 1 and row 0 stays empty without
  // taking up height.
  const int row = grid->rowCount();
  auto* label = new QLabel(caption, box->parentWidget());
  label->setBuddy(box);
  grid->addWidget(label, row, 0);
  grid->addWidget(box, row, 1);
}

}  // namespace

TfClarifySpaces::TfClarifySpaces(QWidget* parent) : TfrSettingsFrame(parent) {
  cbFixSpacing = new QCheckBox(QStringLiteral("Fix spacing"), this);
  cbSpaceClassHeritage = new QCheckBox(QStringLiteral("Space before class heritage"), this);

  // Created ahead of its number boxes because they are given the group as their parent.
  gbColon = new QGroupBox(QStringLiteral("Spaces before colon in"), this);
  // The two strings spell the settings group and the field that Read and Write use for this box;
  // the other number boxes follow the same pattern.
  eSpaceBeforeColonVar = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonVar");
  eSpaceBeforeColonParam = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonParam");
  eSpaceBeforeColonFn = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonFn");
  eSpaceBeforeColonClass = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonClass");
  eSpacesBeforeCaseLabel = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonCaseLabel");
  eSpacesBeforeLabel = NewIntegerEdit(gbColon, "Spaces", "SpacesBeforeColonLabel");
  auto* colon = new QGridLayout(gbColon);
  colon->setContentsMargins(8, 4, 8, 4);
  colon->setVerticalSpacing(2);
  AddRow(colon, QStringLiteral("Var and const declarations"), eSpaceBeforeColonVar);
  AddRow(colon, QStringLiteral("Procedure parameters"), eSpaceBeforeColonParam);
  AddRow(colon, QStringLiteral("Function return types"), eSpaceBeforeColonFn);
  AddRow(colon, QStringLiteral("Class variables"), eSpaceBeforeColonClass);
  AddRow(colon, QStringLiteral("Case label"), eSpacesBeforeCaseLabel);
  AddRow(colon, QStringLiteral("Label"), eSpacesBeforeLabel);
  // The unused third column absorbs spare width, so captions and boxes stay together on the left.
  colon->setColumnStretch(2, 1);

  gbTabs = new QGroupBox(QStringLiteral("Tab characters"), this);
  cbTabsToSpaces = new QCheckBox(QStringLiteral("Turn tabs to spaces"), gbTabs);
  edtSpacesPerTab = NewIntegerEdit(gbTabs, "Spaces", "SpacesPerTab");
  cbSpacesToTabs = new QCheckBox(QStringLiteral("Turn spaces to tabs"), gbTabs);
  edtSpacesForTab = NewIntegerEdit(gbTabs, "Spaces", "SpacesForTab");
  auto* tabs = new QGridLayout(gbTabs);
  tabs->setContentsMargins(8, 4, 8, 4);
  tabs->setVerticalSpacing(2);
  // Fixed rows and appended rows are mixed in this grid, so the order of calls matters. This check
  // box takes row 0, AddRow then finds one row and uses row 1, the next check box is put in row 2,
  // and the last AddRow lands in row 3.
  tabs->addWidget(cbTabsToSpaces, 0, 0, 1, 2);
  AddRow(tabs, QStringLiteral("Spaces per tab"), edtSpacesPerTab);
  tabs->addWidget(cbSpacesToTabs, 2, 0, 1, 2);
  AddRow(tabs, QStringLiteral("Spaces for tab"), edtSpacesForTab);
  tabs->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(cbFixSpacing);
  layout->addWidget(cbSpaceClassHeritage);
  layout->addWidget(gbColon);
  layout->addWidget(gbTabs);
  layout->addStretch(1);

  // These signals come from user clicks only; changes made by setChecked are handled at the end of
  // Read.
  connect(cbTabsToSpaces, &QCheckBox::clicked, this, &TfClarifySpaces::cbTabsToSpacesClick);
  connect(cbSpacesToTabs, &QCheckBox::clicked, this, &TfClarifySpaces::cbSpacesToTabsClick);
}

void TfClarifySpaces::Read() {
  TSetSpaces& spaces = CheckedSettings("TfClarifySpaces.Read").Spaces();
  cbFixSpacing->setChecked(spaces.FixSpacing);
  cbSpaceClassHeritage->setChecked(spaces.SpaceBeforeClassHeritage);
  eSpaceBeforeColonVar->SetValue(spaces.SpacesBeforeColonVar);
  eSpaceBeforeColonParam->SetValue(spaces.SpacesBeforeColonParam);
  eSpaceBeforeColonFn->SetValue(spaces.SpacesBeforeColonFn);
  eSpaceBeforeColonClass->SetValue(spaces.SpacesBeforeColonClass);
  eSpacesBeforeCaseLabel->SetValue(spaces.SpacesBeforeColonCaseLabel);
  eSpacesBeforeLabel->SetValue(spaces.SpacesBeforeColonLabel);
  cbTabsToSpaces->setChecked(spaces.TabsToSpaces);
  edtSpacesPerTab->SetValue(spaces.SpacesPerTab);
  cbSpacesToTabs->setChecked(spaces.SpacesToTabs);
  edtSpacesForTab->SetValue(spaces.SpacesForTab);
  // Both handlers look at the check boxes, so they run after the boxes have been loaded.
  cbTabsToSpacesClick();
  cbSpacesToTabsClick();
}

void TfClarifySpaces::Write() {
  TSetSpaces& spaces = CheckedSettings("TfClarifySpaces.Write").Spaces();
  spaces.FixSpacing = cbFixSpacing->isChecked();
  spaces.SpaceBeforeClassHeritage = cbSpaceClassHeritage->isChecked();
  spaces.SpacesBeforeColonVar = eSpaceBeforeColonVar->GetValue();
  spaces.SpacesBeforeColonParam = eSpaceBeforeColonParam->GetValue();
  spaces.SpacesBeforeColonFn = eSpaceBeforeColonFn->GetValue();
  spaces.SpacesBeforeColonClass = eSpaceBeforeColonClass->GetValue();
  spaces.SpacesBeforeColonCaseLabel = eSpacesBeforeCaseLabel->GetValue();
  spaces.SpacesBeforeColonLabel = eSpacesBeforeLabel->GetValue();
  // The two tab options are independent on this page: ticking one neither clears nor disables the
  // other, and both are stored as they stand.
  spaces.TabsToSpaces = cbTabsToSpaces->isChecked();
  spaces.SpacesPerTab = edtSpacesPerTab->GetValue();
  spaces.SpacesToTabs = cbSpacesToTabs->isChecked();
  spaces.SpacesForTab = edtSpacesForTab->GetValue();
}

// Disabling the box keeps its number, so the value is still there for Write and for a later tick.
void TfClarifySpaces::cbTabsToSpacesClick() { edtSpacesPerTab->setEnabled(cbTabsToSpaces->isChecked()); }
void TfClarifySpaces::cbSpacesToTabsClick() { edtSpacesForTab->setEnabled(cbSpacesToTabs->isChecked()); }

}  // namespace plexor
