/*
 * Shows a word list with its on/off switch and moves both between the widgets and the settings.
 * Read fills the page, and Write puts its state back through a reference to the settings section,
 * so the change is made in memory.
 */
#include "desktop/pages/fr_any_caps_settings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/page_controls.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

TfrAnyCapsSettings::TfrAnyCapsSettings(QWidget* parent) : TfrSettingsFrame(parent) {
  cbEnableAnyWords = new QCheckBox(QStringLiteral("Enable"), this);
  cbEnableAnyWords->setChecked(true);
  lblWords = new QLabel(QStringLiteral("Set capitalisation on these words "), this);
  mWords = NewListMemo(this);
  lblWords->setBuddy(mWords);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(3, 3, 3, 3);
  layout->setSpacing(3);
  auto* top = new QHBoxLayout;
  top->addWidget(cbEnableAnyWords);
  top->addWidget(lblWords);
  top->addStretch(1);
  layout->addLayout(top);
  layout->addWidget(mWords, 1);

  connect(cbEnableAnyWords, &QCheckBox::clicked, this, &TfrAnyCapsSettings::cbEnableAnyWordsClick);
}

void TfrAnyCapsSettings::Read() {
  TSetAnyWordCaps& words = CheckedSettings("TfrAnyCapsSettings.Read").SpecificWordCaps();
  cbEnableAnyWords->setChecked(words.Enabled);
  mWords->SetLines(ToQStringList(words.Words));
  // The clicked signal comes from the user's clicks, not from setChecked, so the memo's enabled
  // state has to be brought in line here.
  cbEnableAnyWordsClick();
}

void TfrAnyCapsSettings::Write() {
  TSetAnyWordCaps& words = CheckedSettings("TfrAnyCapsSettings.Write").SpecificWordCaps();
  words.Enabled = cbEnableAnyWords->isChecked();
  // The list is stored even when the switch is off, so the words survive being disabled.
  words.Words = ToStringList(mWords->Lines());
}

void TfrAnyCapsSettings::cbEnableAnyWordsClick() { mWords->setEnabled(cbEnableAnyWords->isChecked()); }

}  // namespace plexor
