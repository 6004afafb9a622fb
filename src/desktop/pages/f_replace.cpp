/*
 * Builds the find-and-replace page, a check box above a word list, and exchanges both with the
 * Replace settings group.
 */
#include "desktop/pages/f_replace.h"

#include <QVBoxLayout>

#include "desktop/page_controls.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

TfReplace::TfReplace(QWidget* parent) : TfrSettingsFrame(parent) {
  cbEnable = new QCheckBox(QStringLiteral("Enable find and replace"), this);
  lblWordList = new QLabel(QStringLiteral("Word list"), this);
  mWords = NewListMemo(this);
  lblWordList->setBuddy(mWords);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(4);
  layout->addWidget(cbEnable);
  layout->addWidget(lblWordList);
  layout->addWidget(mWords, 1);

  // Fires for user clicks only, so Read calls the handler directly.
  connect(cbEnable, &QCheckBox::clicked, this, &TfReplace::cbEnableClick);
}

void TfReplace::Read() {
  TSetReplace& replace = CheckedSettings("TfReplace.Read").Replace();
  cbEnable->setChecked(replace.Enabled);
  mWords->SetLines(ToQStringList(replace.Words));
  cbEnableClick();
}

void TfReplace::Write() {
  TSetReplace& replace = CheckedSettings("TfReplace.Write").Replace();
  replace.Enabled = cbEnable->isChecked();
  replace.Words = ToStringList(mWords->Lines());
  // Has to come after the assignment to Words, so that the split works from the new lines.
  replace.SplitWords();
}

// Greys out the list without clearing it; Write stores the words even when the option is off.
void TfReplace::cbEnableClick() { mWords->setEnabled(cbEnable->isChecked()); }

}  // namespace plexor
