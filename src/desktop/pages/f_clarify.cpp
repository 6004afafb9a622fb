/*
 * Copies two check boxes from the settings in Read and back to them in Write; a click alone
 * changes no setting.
 */
#include "desktop/pages/f_clarify.h"

#include <QVBoxLayout>

#include "engine/settings/settings.h"

namespace plexor {

TfClarify::TfClarify(QWidget* parent) : TfrSettingsFrame(parent) {
  cbWarnings = new QCheckBox(QStringLiteral("Show warnings"), this);
  cbOnceOffs = new QCheckBox(QStringLiteral("Run plug-ins"), this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(cbWarnings);
  layout->addWidget(cbOnceOffs);
  layout->addStretch(1);
}

void TfClarify::Read() {
  TSetClarify& clarify = CheckedSettings("TfClarify.Read").Clarify();
  cbWarnings->setChecked(clarify.Warnings);
  cbOnceOffs->setChecked(clarify.OnceOffs);
}

void TfClarify::Write() {
  // A reference, not a copy: the assignments below change the settings object itself, so no
  // separate step hands the values back.
  TSetClarify& clarify = CheckedSettings("TfClarify.Write").Clarify();
  clarify.Warnings = cbWarnings->isChecked();
  clarify.OnceOffs = cbOnceOffs->isChecked();
}

}  // namespace plexor
