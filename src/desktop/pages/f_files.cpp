/*
 * Builds the page for log options and for the backup and output file extensions, and exchanges
 * them with the Log and File settings groups. The chosen log directory lives in the SpecifiedDir
 * field, not in an edit box, and ShowDirs writes it into a radio caption. Whatever changes that
 * field must therefore call ShowDirs afterwards, as Read and the directory button do. A button
 * also opens the log at once, working on the stored settings.
 */
#include "desktop/pages/f_files.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <filesystem>

#include "desktop/dialog_hooks.h"
#include "desktop/path_text.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Asks the standard library for the temporary directory through the overload that reports failure
// in an error code instead of throwing, and falls back to "/tmp". Trailing slashes are cut, so
// "/var/tmp/" is shown as "/var/tmp", while "/" alone is kept.
QString TempFolder() {
  std::error_code ec;
  const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
  QString folder = ec ? QStringLiteral("/tmp") : FileNameToQString(temp.string());
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  return folder;
}

}  // namespace

TfFiles::TfFiles(QWidget* parent) : TfrSettingsFrame(parent) {
  // Item order matters, since the index is stored as a TLogLevel value.
  rgLogLevel = new TRadioGroup(QStringLiteral("Log file detail level"),
                               {QStringLiteral("Errors only"), QStringLiteral("File"), QStringLiteral("Token")}, this);
  // Three empty captions reserve the items; ShowDirs fills them in, as their text depends on paths
  // known only at run time.
  rgLogDir = new TRadioGroup(QStringLiteral("Log file directory"), {QString(), QString(), QString()}, this);
  lblSpecifiedDir = new QLabel(QStringLiteral("Select specified directory"), this);
  sbSpecifedDir = new QToolButton(this);
  sbSpecifedDir->setText(QStringLiteral("..."));
  cbViewLog = new QCheckBox(QStringLiteral("View log after each run"), this);
  cbLogTime = new QCheckBox(QStringLiteral("Log time to process"), this);
  btnViewLog = new QPushButton(QStringLiteral("View Log now"), this);
  lblBackupExt = new QLabel(QStringLiteral("Backup file extension"), this);
  edtBackupExt = new QLineEdit(this);
  // At most three characters can be typed for either extension.
  edtBackupExt->setMaxLength(3);
  edtBackupExt->setFixedWidth(50);
  lblBackupExt->setBuddy(edtBackupExt);
  lblOutputExt = new QLabel(QStringLiteral("Output file extension"), this);
  edtOutputExt = new QLineEdit(this);
  edtOutputExt->setMaxLength(3);
  edtOutputExt->setFixedWidth(50);
  lblOutputExt->setBuddy(edtOutputExt);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 3, 4);
  layout->addWidget(rgLogLevel);
  layout->addWidget(rgLogDir);
  auto* specified = new QHBoxLayout;
  specified->addStretch(1);
  specified->addWidget(lblSpecifiedDir);
  specified->addWidget(sbSpecifedDir);
  layout->addLayout(specified);
  auto* view = new QHBoxLayout;
  auto* checks = new QVBoxLayout;
  checks->addWidget(cbViewLog);
  checks->addWidget(cbLogTime);
  view->addLayout(checks);
  view->addStretch(1);
  view->addWidget(btnViewLog, 0, Qt::AlignTop);
  layout->addLayout(view);
  auto* extensions = new QGridLayout;
  extensions->addWidget(lblBackupExt, 0, 0);
  extensions->addWidget(edtBackupExt, 0, 1);
  extensions->addWidget(lblOutputExt, 1, 0);
  extensions->addWidget(edtOutputExt, 1, 1);
  extensions->setColumnStretch(2, 1);
  layout->addLayout(extensions);
  layout->addStretch(1);

  connect(sbSpecifedDir, &QToolButton::clicked, this, &TfFiles::sbSpecifedDirClick);
  connect(btnViewLog, &QPushButton::clicked, this, &TfFiles::btnViewLogClick);
  // Gives the radio items readable captions even before the first Read, with the specified
  // directory still blank.
  ShowDirs();
}

void TfFiles::Read() {
  TSettings& settings = CheckedSettings("TfFiles.Read");
  rgLogLevel->SetItemIndex(settings.Log().LogLevel);
  rgLogDir->SetItemIndex(settings.Log().LogPlace);
  SpecifiedDir = FileNameToQString(settings.Log().SpecifiedDirectory);
  cbViewLog->setChecked(settings.Log().ViewLogAfterRun);
  cbLogTime->setChecked(settings.Log().LOG_TIME);
  edtBackupExt->setText(FileNameToQString(settings.File().BackupExt));
  edtOutputExt->setText(FileNameToQString(settings.File().OutputExt));
  // Comes after SpecifiedDir is loaded, or the caption would show the previous directory.
  ShowDirs();
}

void TfFiles::Write() {
  TSettings& settings = CheckedSettings("TfFiles.Write");
  // With nothing selected the index is negative, so the stored level is kept; the next line treats
  // the log place the same way.
  if (rgLogLevel->ItemIndex() >= 0) settings.Log().LogLevel = static_cast<TLogLevel>(rgLogLevel->ItemIndex());
  if (rgLogDir->ItemIndex() >= 0) settings.Log().LogPlace = static_cast<TLogPlace>(rgLogDir->ItemIndex());
  // Stored whichever log place is selected, so a directory picked earlier survives a switch to
  // another place.
  settings.Log().SpecifiedDirectory = FileNameToStdString(SpecifiedDir);
  settings.Log().ViewLogAfterRun = cbViewLog->isChecked();
  settings.Log().LOG_TIME = cbLogTime->isChecked();
  settings.File().BackupExt = FileNameToStdString(edtBackupExt->text());
  settings.File().OutputExt = FileNameToStdString(edtOutputExt->text());
}

void TfFiles::ShowDirs() {
  // Items are addressed by enumerator, so the enumerators' values must match item positions 0 to
  // 2, just as Read and Write assume when they convert between LogPlace and the index.
  rgLogDir->SetItem(eLogTempDir, QStringLiteral("Temp: ") + TempFolder());
  rgLogDir->SetItem(eLogAppDIr,
                    QStringLiteral("Application: ") + WithTrailingSeparator(QCoreApplication::applicationDirPath()));
  rgLogDir->SetItem(eLogSpecifiedDir, QStringLiteral("Specified: ") + SpecifiedDir);
}

void TfFiles::sbSpecifedDirClick() {
  const QString folder = DialogHooks().GetExistingDirectory(this, QStringLiteral("select a directory"), QString());
  // An empty result means that no directory was picked, and the current one stays.
  if (folder.isEmpty()) return;
  // Changes the page only: the settings get the new directory when Write runs, and the handler
  // does not select the "Specified" item itself.
  SpecifiedDir = WithTrailingSeparator(folder);
  ShowDirs();
}

// Uses the settings as last stored, so edits on this page that Write has not yet saved have no
// effect here. The viewer is connected before ViewLog is called.
void TfFiles::btnViewLogClick() {
  TSetLog& log = CheckedSettings("TfFiles.btnViewLogClick").Log();
  ConnectLogViewer(log);
  log.ViewLog();
}

}  // namespace plexor
