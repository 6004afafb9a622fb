/*
 * Shows one switch and five letter case choices and moves them between the widgets and the
 * capitalisation settings. A button's index stands for the TCapitalisationType of the same number,
 * so Read selects by value and Write casts the index back. Read must run before Write, or the
 * page's defaults would replace the stored settings.
 */
#include "desktop/pages/fr_reserved_caps_settings.h"

#include <QGridLayout>

#include "desktop/pages/caps_items.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

TRadioGroup* NewCapsGroup(const QString& caption, QWidget* parent) {
  // The items have to be listed in the enum's order, since the index is cast to the type.
  auto* group = new TRadioGroup(caption, CapitalisationItems(), parent);
  group->SetItemIndex(ctLower);
  return group;
}

// With nothing selected the index is -1 and caps keeps its value. A stored value outside the items
// selects nothing in Read, so it passes through Write unchanged.
void WriteCaps(const TRadioGroup* group, TCapitalisationType& caps) {
  if (group->ItemIndex() >= 0) caps = static_cast<TCapitalisationType>(group->ItemIndex());
}

}  // namespace

TfrReservedCapsSettings::TfrReservedCapsSettings(QWidget* parent) : TfrSettingsFrame(parent) {
  cbEnable = new QCheckBox(QStringLiteral("Enable fix capitalisation"), this);
  cbEnable->setChecked(true);
  rgReservedWords = NewCapsGroup(QStringLiteral("Reserved words"), this);
  rgOperators = NewCapsGroup(QStringLiteral("Operators"), this);
  rgDirectives = NewCapsGroup(QStringLiteral("Directives"), this);
  rgConstants = NewCapsGroup(QStringLiteral("Constants"), this);
  rgTypes = NewCapsGroup(QStringLiteral("Types"), this);

  auto* layout = new QGridLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(cbEnable, 0, 0, 1, 2);
  layout->addWidget(rgReservedWords, 1, 0);
  layout->addWidget(rgDirectives, 2, 0);
  layout->addWidget(rgTypes, 3, 0);
  layout->addWidget(rgOperators, 1, 1);
  layout->addWidget(rgConstants, 2, 1);
  layout->setRowStretch(4, 1);

  connect(cbEnable, &QCheckBox::clicked, this, &TfrReservedCapsSettings::cbEnableClick);
}

void TfrReservedCapsSettings::Read() {
  TSetCaps& caps = CheckedSettings("TfrReservedCapsSettings.Read").Capitalisation();
  cbEnable->setChecked(caps.Enabled);
  rgReservedWords->SetItemIndex(caps.ReservedWords);
  rgOperators->SetItemIndex(caps.Operators);
  rgDirectives->SetItemIndex(caps.Directives);
  rgConstants->SetItemIndex(caps.Constants);
  rgTypes->SetItemIndex(caps.Types);
  // setChecked does not raise clicked, so the groups are enabled or disabled here.
  cbEnableClick();
}

void TfrReservedCapsSettings::Write() {
  TSetCaps& caps = CheckedSettings("TfrReservedCapsSettings.Write").Capitalisation();
  caps.Enabled = cbEnable->isChecked();
  WriteCaps(rgReservedWords, caps.ReservedWords);
  WriteCaps(rgOperators, caps.Operators);
  WriteCaps(rgDirectives, caps.Directives);
  WriteCaps(rgConstants, caps.Constants);
  WriteCaps(rgTypes, caps.Types);
}

void TfrReservedCapsSettings::cbEnableClick() {
  for (TRadioGroup* group : {rgReservedWords, rgOperators, rgDirectives, rgConstants, rgTypes})
    group->setEnabled(cbEnable->isChecked());
}

}  // namespace plexor
