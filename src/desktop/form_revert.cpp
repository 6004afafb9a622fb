/*
 * Offers a checkbox for each of twelve settings sections and puts the checked ones back to their
 * defaults. The constructor builds the controls and completes the information text, Execute adds
 * the settings file's name and runs the dialog, and RevertSelected does the work after OK.
 * Settings must be set before either of the last two is called. Nothing is changed while the
 * dialog is open, so Cancel has nothing to undo.
 */
#include "desktop/form_revert.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "desktop/dialog_hooks.h"
#include "desktop/string_convert.h"
#include "base/engine_error.h"
#include "engine/settings/settings.h"

namespace plexor {

TFormRevert::TFormRevert(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Revert to default settings"));
  mInfo = new QPlainTextEdit(this);
  mInfo->setReadOnly(true);
  mInfo->setMinimumHeight(100);
  mInfo->setPlainText(QStringLiteral(
      "You can backup your registry settings using regedit. \n"
      "All settings are stored under the key\n"
      "HKEY_CURRENT_USER%ROOTKEY%\n"
      "Export this key to a file to back up settings, and reimport it to load those settings.\n"));
  Label1 = new QLabel(QStringLiteral("Revert the following settings to default values:"), this);

  // Every box starts checked, so pressing OK straight away reverts all twelve sections.
  auto box = [this](const char* caption) {
    auto* check = new QCheckBox(QLatin1String(caption), this);
    check->setChecked(true);
    return check;
  };
  cbCaps = box("Capitalisation");
  cbClarify = box("Clarify");
  cbSpaces = box("Spaces");
  cbIndent = box("Indent");
  cbAlign = box("Align");
  cbReturns = box("Returns");
  cbObfuscate = box("Obfuscate");
  cbFile = box("File");
  cbLog = box("Log");
  cbReplace = box("Replace");
  cbSpecificWordCaps = box("Specific word caps");
  cbUses = box("Uses");

  bbOk = new QPushButton(QStringLiteral("OK"), this);
  bbOk->setDefault(true);
  bbCancel = new QPushButton(QStringLiteral("Cancel"), this);
  // OK only closes the dialog with Accepted; the reverting waits until Execute sees that result.
  connect(bbOk, &QPushButton::clicked, this, &QDialog::accept);
  connect(bbCancel, &QPushButton::clicked, this, &QDialog::reject);

  auto* checks = new QGridLayout;
  // Both columns must hold six boxes, as the loop below fills them row by row. The order is for
  // display only; RevertSelected has its own.
  QCheckBox* const left[] = {cbCaps, cbClarify, cbSpaces, cbIndent, cbAlign, cbReturns};
  QCheckBox* const right[] = {cbObfuscate, cbFile, cbLog, cbReplace, cbSpecificWordCaps, cbUses};
  for (int row = 0; row < 6; ++row) {
    checks->addWidget(left[row], row, 0);
    checks->addWidget(right[row], row, 1);
  }
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(bbOk);
  buttons->addWidget(bbCancel);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(mInfo);
  layout->addWidget(Label1);
  layout->addLayout(checks);
  layout->addStretch(1);
  layout->addLayout(buttons);
  // Must come after mInfo has its text, since it replaces the marker in it.
  FormCreate();
  // Resizable, from a size that holds everything at the font in use.
  resize(std::max(520, sizeHint().width()), std::max(303, sizeHint().height()));
}

// Puts the real key in place of the marker. 9 is the length of "%ROOTKEY%" and has to change with
// it; a text without the marker is set back as it was.
void TFormRevert::FormCreate() {
  QString text = mInfo->toPlainText();
  const qsizetype at = text.indexOf(QLatin1String("%ROOTKEY%"));
  if (at >= 0) text.replace(at, 9, QLatin1String(TSettings::RootKey));
  mInfo->setPlainText(text);
}

void TFormRevert::Execute() {
  Assert(Settings != nullptr, "TFormRevert.Execute: no settings");
  // The key lives in a file here; say which, so that it can be backed up.
  const std::string fileName = Settings->Store().FileName();
  // The dialog object can be run more than once, so the line is added only if the text does not
  // have it yet. An empty file name adds nothing.
  if (!fileName.empty() && !mInfo->toPlainText().contains(QStringLiteral("Settings file: ")))
    mInfo->appendPlainText(QStringLiteral("Settings file: ") + FileNameToQString(fileName));
  // Clears the result of an earlier run.
  setResult(0);
  if (DialogHooks().ExecDialog(*this) == QDialog::Accepted) RevertSelected();
}

// Reverts the checked sections in the order of the table, then saves once for all of them. With
// only Spaces and Log checked, Log goes first, then Spaces, then one Save. It reads the boxes
// directly, so it also works without the dialog having been shown.
void TFormRevert::RevertSelected() {
  Assert(Settings != nullptr, "TFormRevert.RevertSelected: no settings");
  TSettings& s = *Settings;
  // Each box is paired with the section it stands for, through the common base class; a new box
  // needs an entry here to have an effect.
  const std::pair<QCheckBox*, TSetBase*> order[] = {
      {cbAlign, &s.Align()},         {cbCaps, &s.Capitalisation()},
      {cbClarify, &s.Clarify()},     {cbFile, &s.File()},
      {cbIndent, &s.Indent()},       {cbLog, &s.Log()},
      {cbObfuscate, &s.Obfuscate()}, {cbReplace, &s.Replace()},
      {cbSpaces, &s.Spaces()},       {cbReturns, &s.Returns()},
      {cbSpecificWordCaps, &s.SpecificWordCaps()}, {cbUses, &s.Uses()}};
  bool reverted = false;
  for (const auto& [box, section] : order) {
    if (!box->isChecked()) continue;
    section->Revert();
    reverted = true;
  }
  // The stored settings change at once; an unreadable file stays as it was.
  if (!reverted || !s.LoadError().empty()) return;
  // A failed save is reported, not passed on to the caller. The sections keep their default values
  // in memory even though the file was not written.
  try {
    s.Store().Save();
  } catch (const std::exception& e) {
    DialogHooks().ShowError(this, QStringLiteral("Could not store the settings: ") + ToQString(e.what()));
  }
}

}  // namespace plexor
