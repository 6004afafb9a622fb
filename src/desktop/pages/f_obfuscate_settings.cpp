#include "desktop/pages/f_obfuscate_settings.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/pages/caps_items.h"
#include "engine/settings/settings.h"

namespace plexor {

TfObfuscateSettings::TfObfuscateSettings(QWidget* parent) : TfrSettingsFrame(parent) {
  // The captions come from a shared list whose order has to agree with TCapitalisationType,
  // because the item index is stored as that type.
  rgObfuscateCaps = new TRadioGroup(QStringLiteral("Obfuscate word caps"), CapitalisationItems(), this);
  cbRemoveWhiteSpace = new QCheckBox(QStringLiteral("Remove white space"), this);
  cbRemoveComments = new QCheckBox(QStringLiteral("Remove comments"), this);
  cbRemoveIndent = new QCheckBox(QStringLiteral("Remove indent"), this);
  cbRebreak = new QCheckBox(QStringLiteral("Rebreak lines"), this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* groupRow = new QHBoxLayout;
  groupRow->addWidget(rgObfuscateCaps);
  // The stretch keeps the radio group at its natural width on the left.
  groupRow->addStretch(1);
  layout->addLayout(groupRow);
  for (QCheckBox* box : {cbRemoveWhiteSpace, cbRemoveComments, cbRemoveIndent, cbRebreak}) layout->addWidget(box);
  layout->addStretch(1);
}

void TfObfuscateSettings::Read() {
  TSetObfuscate& obfuscate = CheckedSettings("TfObfuscateSettings.Read").Obfuscate();
  rgObfuscateCaps->SetItemIndex(obfuscate.Caps);
  cbRemoveWhiteSpace->setChecked(obfuscate.RemoveWhiteSpace);
  cbRemoveComments->setChecked(obfuscate.RemoveComments);
  cbRemoveIndent->setChecked(obfuscate.RemoveIndent);
  cbRebreak->setChecked(obfuscate.RebreakLines);
}

void TfObfuscateSettings::Write() {
  TSetObfuscate& obfuscate = CheckedSettings("TfObfuscateSettings.Write").Obfuscate();
  // A group with no selection reports a negative index, and the earlier capitalisation is then
  // kept instead of an invalid enum value being stored.
  if (rgObfuscateCaps->ItemIndex() >= 0) obfuscate.Caps = static_cast<TCapitalisationType>(rgObfuscateCaps->ItemIndex());
  obfuscate.RemoveWhiteSpace = cbRemoveWhiteSpace->isChecked();
  obfuscate.RemoveComments = cbRemoveComments->isChecked();
  obfuscate.RemoveIndent = cbRemoveIndent->isChecked();
  obfuscate.RebreakLines = cbRebreak->isChecked();
}

}  // namespace plexor
