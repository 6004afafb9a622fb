#include "desktop/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>

#include <exception>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/form_revert.h"
#include "desktop/frm_about_box.h"
#include "desktop/path_text.h"
#include "desktop/source_file_count.h"
#include "desktop/standard_images.h"
#include "desktop/string_convert.h"
#include "engine/convert/file_converter.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

QToolButton* ButtonOf(QToolBar* bar, QAction* action) { return qobject_cast<QToolButton*>(bar->widgetForAction(action)); }

void SetHint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

}  // namespace

std::string TfrmMain::DefaultSettingsFileName() { return TSettings::DefaultFileName(); }

TfrmMain::TfrmMain(const std::string& settingsFileName, QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(QStringLiteral("Vesk Plexor"));
  setWindowIcon(ProgramIcon());
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setContextMenuPolicy(Qt::PreventContextMenu);
  ilStandardImages = StandardImages();

  frBasic = new TfrBasic(this);
  setCentralWidget(frBasic);
  sb = statusBar();
  sb->setSizeGripEnabled(false);
  CreateActions();
  CreateMenu();
  CreateToolBar();

  const QSize hint = sizeHint();
  setFixedSize(std::max(485, hint.width()), std::max(255, hint.height()));
  FormCreate(settingsFileName);
}

TfrmMain::~TfrmMain() { FormDestroy(); }

void TfrmMain::CreateActions() {
  auto action = [this](const char* caption, const char* hint, int image, const QKeySequence& shortcut) {
    auto* a = new QAction(ilStandardImages.value(image), QLatin1String(caption), this);
    a->setToolTip(QLatin1String(hint));
    a->setStatusTip(QLatin1String(hint));
    a->setShortcut(shortcut);
    return a;
  };
  aOpenFiles = action("&Open File", "Open Files", 0, QKeySequence(Qt::CTRL | Qt::Key_O));
  aOptions = action("&Settings", "Settings", 3, QKeySequence());
  aGo = action("&Run", "Format File", 1, QKeySequence(Qt::Key_F9));
  aAbout = action("&About", "About Me", 2, QKeySequence(Qt::CTRL | Qt::Key_I));
  aExit = action("&Exit", "Exit", 4, QKeySequence());
  connect(aOpenFiles, &QAction::triggered, this, &TfrmMain::aOpenFilesExecute);
  connect(aOptions, &QAction::triggered, this, &TfrmMain::aOptionsExecute);
  connect(aGo, &QAction::triggered, this, &TfrmMain::aFormatExecute);
  connect(aAbout, &QAction::triggered, this, &TfrmMain::aAboutExecue);
  connect(aExit, &QAction::triggered, this, &TfrmMain::aExitExecute);
}

void TfrmMain::CreateMenu() {
  mnuActions = menuBar()->addMenu(QStringLiteral("&Actions"));
  mnuActions->addAction(aGo);
  mnuActions->addAction(aOpenFiles);
  // The same command as the Settings action, with a caption of its own.
  Settings1 = new QAction(aOptions->icon(), QStringLiteral("&Settings.."), this);
  Settings1->setStatusTip(aOptions->statusTip());
  connect(Settings1, &QAction::triggered, aOptions, &QAction::trigger);
  connect(aOptions, &QAction::enabledChanged, Settings1, &QAction::setEnabled);
  mnuActions->addAction(Settings1);
  mnuRevertSettings = mnuActions->addAction(QStringLiteral("R&evert settings.."));
  connect(mnuRevertSettings, &QAction::triggered, this, &TfrmMain::mnuRevertSettingsClick);
  mnuViewLog = mnuActions->addAction(QStringLiteral("View last &Log"));
  connect(mnuViewLog, &QAction::triggered, this, &TfrmMain::mnuViewLogClick);
  mnuActions->addAction(aExit);
  mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
  mnuHelp->addAction(aAbout);
}

void TfrmMain::CreateToolBar() {
  tlbTop = new QToolBar(QStringLiteral("tlbTop"), this);
  tlbTop->setObjectName(QStringLiteral("tlbTop"));
  tlbTop->setMovable(false);
  tlbTop->setFloatable(false);
  tlbTop->setIconSize(QSize(18, 18));
  addToolBar(Qt::TopToolBarArea, tlbTop);
  tlbTop->addAction(aOpenFiles);
  tlbTop->addSeparator();
  tlbTop->addAction(aGo);
  tlbTop->addSeparator();
  tlbTop->addAction(aOptions);
  tlbTop->addSeparator();
  tlbTop->addAction(aAbout);
  auto* gap = new QWidget(tlbTop);
  gap->setFixedWidth(8);
  tlbTop->addSeparator();
  tlbTop->addWidget(gap);
  tlbTop->addAction(aExit);
  tbtnOpenFiles = ButtonOf(tlbTop, aOpenFiles);
  btnGo = ButtonOf(tlbTop, aGo);
  btnSettings = ButtonOf(tlbTop, aOptions);
  btnAbout = ButtonOf(tlbTop, aAbout);
  btnClose = ButtonOf(tlbTop, aExit);
  SetHint(tbtnOpenFiles, QStringLiteral("Select a source file"));
}

void TfrmMain::FormCreate(const std::string& settingsFileName) {
  Settings = std::make_unique<TSettings>(settingsFileName);
  ConnectLogViewer(Settings->Log());
  if (!Settings->LoadError().empty())
    ShowError(QStringLiteral("The settings could not be read: ") + ToQString(Settings->LoadError()) +
              QStringLiteral("\nThe default settings are in use; the settings file is left as it is."));

  Converter = std::make_unique<TFileConverter>();
  Converter->SetSettings(Settings.get());
  Converter->GuiMessages = true;
  Converter->OnStatusMessage = [this](const std::string& text) { ShowStatusMessage(text); };
  Converter->OnShowMessage = [this](const std::string& text) { DialogHooks().ShowMessage(this, ToQString(text)); };
  Converter->OnOverwriteQuestion = [this](const std::string& question) {
    return DialogHooks().OverwriteQuestion(this, ToQString(question));
  };

  frBasic->Settings = Settings.get();
  frBasic->Read();
  frBasic->OnChange = [this](TfrSettingsFrame*) { UpdateHints(); };
  UpdateHints();
}

void TfrmMain::FormDestroy() {
  if (!Settings) return;
  frBasic->Write();
  Converter.reset();
  // Stored here rather than by the settings themselves, so that a failure is seen.
  if (Settings->WriteOnDestroy) {
    Settings->WriteOnDestroy = false;
    try {
      Settings->Write();
    } catch (const std::exception& e) {
      ShowError(QStringLiteral("Could not store the settings: ") + ToQString(e.what()));
    }
  }
  Settings.reset();
}

void TfrmMain::DoFormat() {
  frBasic->Write();
  const TSetFile& file = Settings->File();
  const QString input = FileNameToQString(file.Input);
  if (file.SourceMode == fmSingleFile && FileNamePart(input).isEmpty()) {
    ShowError(QStringLiteral("No file specified in direcory"));
    return;
  }
  if (input.isEmpty()) {
    ShowError(QStringLiteral("No files to format"));
    return;
  }
  const QString phrase = file.SourceMode == fmSingleFile ? QStringLiteral("the file ") + FileNamePart(input)
                                                         : QStringLiteral("the files in ") + input;
  if (Settings->Obfuscate().Enabled) {
    QString question = QStringLiteral("Are you sure that you want to obfuscate ") + phrase;
    if (file.BackupMode == cmInPlace) question += QStringLiteral(" without backup");
    question += QLatin1Char('?');
    if (!ConfirmAction(question)) return;
  } else if (file.BackupMode == cmInPlace) {
    if (!ConfirmAction(QStringLiteral("Are you sure you want to convert ") + phrase + QStringLiteral(" without backup?")))
      return;
  }
  RunConverter();
}

void TfrmMain::RunConverter() {
  SetRunning(true);
  filesDone_ = 0;
  filesTotal_ = CountSourceFiles(*Settings);
  try {
    Converter->Convert();
  } catch (const std::exception& e) {
    ShowError(ToQString(e.what()));
  }
  filesTotal_ = 0;
  SetRunning(false);
}

void TfrmMain::SetRunning(bool running) {
  running_ = running;
  for (QAction* action : {aGo, aOptions, aExit, mnuRevertSettings}) action->setEnabled(!running);
  // A tool button takes its action's hint back when the action changes.
  UpdateHints();
}

void TfrmMain::ShowStatusMessage(const std::string& text) {
  QString shown = ToQString(text);
  if (filesTotal_ > 0 && shown.startsWith(QLatin1String("Formatting file "))) {
    ++filesDone_;
    shown += QStringLiteral(" (%1 of %2)").arg(filesDone_).arg(std::max(filesDone_, filesTotal_));
  }
  sb->showMessage(shown);
  QCoreApplication::processEvents();
}

void TfrmMain::UpdateHints() {
  SetHint(btnGo, frBasic->GetGoHint());
  SetHint(tbtnOpenFiles, frBasic->GetCurrentSourceMode() == fmSingleFile ? QStringLiteral("Select a source file")
                                                                         : QStringLiteral("Select a source directory"));
}

void TfrmMain::ShowAboutBox() {
  TfrmAboutBox box(this);
  DialogHooks().ExecDialog(box);
}

bool TfrmMain::ConfirmAction(const QString& text) { return DialogHooks().ConfirmAction(this, text); }

void TfrmMain::ShowError(const QString& text) { DialogHooks().ShowError(this, text); }

void TfrmMain::aOpenFilesExecute() { frBasic->sbOpenClick(); }

void TfrmMain::aOptionsExecute() {
  TFormAllSettings dialog(this);
  dialog.Settings = Settings.get();
  dialog.Execute();
}

void TfrmMain::aFormatExecute() {
  if (!running_) DoFormat();
}

void TfrmMain::aAboutExecue() { ShowAboutBox(); }

void TfrmMain::aExitExecute() { close(); }

void TfrmMain::mnuRevertSettingsClick() {
  TFormRevert dialog(this);
  dialog.Settings = Settings.get();
  dialog.Execute();
}

void TfrmMain::mnuViewLogClick() {
  ConnectLogViewer(Settings->Log());
  Settings->Log().ViewLog();
}

void TfrmMain::closeEvent(QCloseEvent* event) {
  // The run in progress would lose its converter.
  if (running_) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace plexor
