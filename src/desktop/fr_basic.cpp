/*
 * Lets the user choose the mode, which files to work on and how backup and output are handled, and
 * carries these choices to and from the settings. Read fills the controls and Write stores them;
 * in between, clicks, typing, drops and the open button change the controls alone.
 * DisplayOutputFile keeps the caption, name and visibility of the output in step with the input
 * and the two file groups. Inside the settings dialog only the mode is visible, yet the hidden
 * controls still take part in Read and Write.
 */
#include "desktop/fr_basic.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <stdexcept>

#include "desktop/dialog_hooks.h"
#include "desktop/path_text.h"
#include "desktop/string_convert.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {
// The longest path the file system takes.
constexpr int kMaxPathLength = 4095;
}

TfrBasic::TfrBasic(QWidget* parent, bool inIde) : TfrSettingsFrame(parent), inIde_(inIde) {
  setObjectName(QStringLiteral("frBasic"));
  rgMode = new TRadioGroup(QStringLiteral("Mode"), {QStringLiteral("Clarify"), QStringLiteral("Obfuscate")}, this, 2);
  rgFileRecurse = new TRadioGroup(QStringLiteral("Files"),
                                  {QStringLiteral("Single file"), QStringLiteral("All files in directory"),
                                   QStringLiteral("All files in directory and all subdirectories")},
                                  this);
  rgBackup = new TRadioGroup(QStringLiteral("Backup"),
                             {QStringLiteral("No backup"), QStringLiteral("Backup to seperate file"),
                              QStringLiteral("Output to seperate file")},
                             this);
  // Gives each group a definite choice before Read has run, as DisplayOutputFile throws without a
  // backup choice. The click handlers are connected further down, so these calls cannot run them.
  rgMode->SetItemIndex(0);
  rgFileRecurse->SetItemIndex(0);
  rgBackup->SetItemIndex(0);

  lblInput = new QLabel(QStringLiteral("Input file"), this);
  edtInput = new QLineEdit(this);
  edtInput->setMaxLength(kMaxPathLength);
  lblInput->setBuddy(edtInput);
  sbOpen = new QToolButton(this);
  sbOpen->setText(QStringLiteral("..."));
  lblOutput = new QLabel(QStringLiteral("Output file"), this);
  edtOutput = new QLineEdit(this);
  edtOutput->setMaxLength(kMaxPathLength);
  edtOutput->setReadOnly(true);
  // The output name is worked out, not typed, so the field is painted in the window's colour to
  // look different from an input.
  QPalette grey = edtOutput->palette();
  grey.setColor(QPalette::Base, grey.color(QPalette::Window));
  edtOutput->setPalette(grey);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  auto* modeRow = new QHBoxLayout;
  modeRow->addWidget(rgMode);
  modeRow->addStretch(1);
  layout->addLayout(modeRow);
  auto* groups = new QHBoxLayout;
  groups->addWidget(rgFileRecurse, 1);
  groups->addWidget(rgBackup, 1);
  layout->addLayout(groups);
  auto* names = new QGridLayout;
  names->addWidget(lblInput, 0, 0);
  names->addWidget(edtInput, 0, 1);
  names->addWidget(sbOpen, 0, 2);
  names->addWidget(lblOutput, 1, 0);
  names->addWidget(edtOutput, 1, 1);
  names->setColumnStretch(1, 1);
  layout->addLayout(names);
  layout->addStretch(1);

  connect(rgMode, &TRadioGroup::OnClick, this, &TfrBasic::rgModeClick);
  connect(rgFileRecurse, &TRadioGroup::OnClick, this, &TfrBasic::rgFileRecurseClick);
  connect(rgBackup, &TRadioGroup::OnClick, this, &TfrBasic::rgBackupClick);
  connect(sbOpen, &QToolButton::clicked, this, &TfrBasic::sbOpenClick);
  // The filter lets eventFilter see key releases in the field. Text set by code raises none, so
  // such code has to refresh the output name itself.
  edtInput->installEventFilter(this);
  SetDragEvents(
      edtInput,
      [this](QObject* source, int x, int y, TDragState state, bool& accept) {
        edtInputDragOver(source, x, y, state, accept);
      },
      [this](QObject* source, int x, int y) { edtInputDragDrop(source, x, y); });

  // Tab in reading order: the mode, the two groups, then the names.
  QList<QWidget*> order;
  for (TRadioGroup* group : {rgMode, rgFileRecurse, rgBackup})
    for (int i = 0; i < group->Count(); ++i) order << group->Button(i);
  order << edtInput << sbOpen << edtOutput;
  for (int i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);

  DropEnabled = true;
  // In the settings dialog the file controls are hidden, not left out: Read and Write use them
  // unconditionally, and they carry the stored values through unchanged.
  const bool files = !inIde_;
  for (QWidget* w : std::initializer_list<QWidget*>{lblInput, lblOutput, edtInput, edtOutput, sbOpen, rgFileRecurse,
                                                    rgBackup})
    w->setVisible(files);
}

// The settings dialog's page table makes the page through this function, hence the fixed true.
TfrSettingsFrame* TfrBasic::Create(QWidget* owner) { return new TfrBasic(owner, true); }

// The button index is cast straight to the enum, here and for the backup mode, so the order of the
// captions in the constructor must follow the enum's values.
TSourceMode TfrBasic::GetCurrentSourceMode() const { return static_cast<TSourceMode>(rgFileRecurse->ItemIndex()); }
TBackupMode TfrBasic::GetCurrentBackupMode() const { return static_cast<TBackupMode>(rgBackup->ItemIndex()); }

// Fills the controls first and derives the caption and output name last, since both are worked out
// from what the controls hold.
void TfrBasic::Read() {
  TSettings& settings = CheckedSettings("TfrBasic.Read");
  rgFileRecurse->SetItemIndex(settings.File().SourceMode);
  rgBackup->SetItemIndex(settings.File().BackupMode);
  edtInput->setText(FileNameToQString(settings.File().Input));
  rgMode->SetItemIndex(settings.Obfuscate().Enabled ? 1 : 0);
  // The caption names what the input is from the start, not only after a click.
  ShowInputCaption();
  DisplayOutputFile();
}

void TfrBasic::Write() {
  TSettings& settings = CheckedSettings("TfrBasic.Write");
  // A group without a choice keeps what the settings hold.
  if (rgFileRecurse->ItemIndex() >= 0) settings.File().SourceMode = GetCurrentSourceMode();
  if (rgBackup->ItemIndex() >= 0) settings.File().BackupMode = GetCurrentBackupMode();
  settings.File().Input = FileNameToStdString(edtInput->text());
  settings.Obfuscate().Enabled = rgMode->ItemIndex() != 0;
}

// Sets the label from the backup mode, then the name from the input text, and last decides whether
// both are seen. The input comes from the field, not from the settings, so the name follows edits
// that are not stored yet.
void TfrBasic::DisplayOutputFile() {
  const int backup = rgBackup->ItemIndex();
  switch (backup) {
    case cmInPlace:
      lblOutput->setText(QString());
      break;
    case cmInPlaceWithBackup:
      lblOutput->setText(QStringLiteral("Backup file"));
      break;
    case cmSeperateOutput:
      lblOutput->setText(QStringLiteral("Output file"));
      break;
    default:
      // A backup group without a choice ends here too, before the output name is touched.
      throw std::runtime_error("TfrmMain.DisplayOutputFile: bad backup group index");
  }
  // Going on would make the output controls visible again, which the constructor has hidden for
  // the settings dialog.
  if (inIde_) return;
  if (Settings)
    edtOutput->setText(FileNameToQString(
        Settings->File().GetOutputFileName(FileNameToStdString(edtInput->text()), GetCurrentBackupMode())));
  else
    edtOutput->clear();
  // One name can stand for the result only when a single file is processed. Separate output with a
  // single file shows it; in place, or with a directory, it is hidden.
  const bool show = backup != cmInPlace && GetCurrentSourceMode() == fmSingleFile;
  lblOutput->setVisible(show);
  edtOutput->setVisible(show);
}

QString TfrBasic::GetGoHint() const {
  QString hint = rgMode->ItemIndex() != 0 ? QStringLiteral("Obfuscate") : QStringLiteral("Format");
  switch (GetCurrentSourceMode()) {
    case fmSingleFile:
      hint += QStringLiteral(" file");
      break;
    case fmDirectory:
      hint += QStringLiteral(" directory");
      break;
    case fmDirectoryRecursive:
      hint += QStringLiteral(" directory heirarchy");
      break;
  }
  switch (GetCurrentBackupMode()) {
    case cmInPlace:
      hint += QStringLiteral(" in place");
      break;
    case cmInPlaceWithBackup:
      hint += QStringLiteral(" with backup");
      break;
    case cmSeperateOutput:
      hint += QStringLiteral(" to output");
      break;
  }
  return hint;
}

void TfrBasic::DragItemDropped(int, const QString& item) {
  edtInput->setText(item);
  DisplayOutputFile();
}

// Asks for a folder or a file depending on the source mode. An empty answer means the user
// cancelled, and the input then stays as it was.
void TfrBasic::sbOpenClick() {
  const QString start = DirectoryWithSeparator(edtInput->text());
  if (GetCurrentSourceMode() != fmSingleFile) {
    // The current input serves as the starting folder only if it exists; otherwise an empty string
    // leaves the choice to the file dialog.
    const QString folder = DialogHooks().GetExistingDirectory(this, QStringLiteral("select a directory"),
                                                              QFileInfo(start).isDir() ? start : QString());
    if (!folder.isEmpty()) edtInput->setText(WithTrailingSeparator(folder));
    // No refresh is needed on this path, because the output field is hidden for directories.
    return;
  }
  const QString file =
      DialogHooks().GetOpenFileName(this, QLatin1String(OpenDialogTitle), start, QLatin1String(OpenDialogFilter));
  if (!file.isEmpty()) edtInput->setText(QFileInfo(file).absoluteFilePath());
  DisplayOutputFile();
}

void TfrBasic::rgModeClick() { CallOnChange(); }

void TfrBasic::ShowInputCaption() {
  switch (GetCurrentSourceMode()) {
    case fmSingleFile:
      lblInput->setText(QStringLiteral("Input file"));
      break;
    case fmDirectory:
      lblInput->setText(QStringLiteral("Directory"));
      break;
    case fmDirectoryRecursive:
      lblInput->setText(QStringLiteral("Start directory"));
      break;
  }
}

void TfrBasic::rgFileRecurseClick() {
  ShowInputCaption();
  // In the directory modes the input has to name a folder, so the text is converted before the
  // output name is worked out from it. Going back to a single file leaves the folder in the field.
  if (GetCurrentSourceMode() != fmSingleFile) edtInput->setText(DirectoryWithSeparator(edtInput->text()));
  DisplayOutputFile();
  CallOnChange();
}

void TfrBasic::rgBackupClick() {
  DisplayOutputFile();
  CallOnChange();
}

// Accepts the drag whatever its source or position; the content is looked at only on the drop.
void TfrBasic::edtInputDragOver(QObject*, int, int, TDragState, bool& accept) { accept = true; }

void TfrBasic::edtInputDragDrop(QObject* source, int, int) { HandleShellDragDrop(source); }

void TfrBasic::edtInputKeyUp() { DisplayOutputFile(); }

// Reacts to the release, not the press, because by then the field already holds the new text. The
// event is only observed here; the base class decides whether it goes on to the field.
bool TfrBasic::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edtInput && event->type() == QEvent::KeyRelease) edtInputKeyUp();
  return TfrSettingsFrame::eventFilter(watched, event);
}

}  // namespace plexor
