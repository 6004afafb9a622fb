/*
 * Runs the desktop program's main window, which owns the settings and the engine and carries one
 * formatting run at a time. The constructor builds the page and the commands, then FormCreate
 * loads the settings and makes the engine; FormDestroy stores and releases them. A run goes from
 * aFormatExecute through DoFormat and RunConverter into Engine->Run, which reports back through
 * the callbacks set in MakeEngine. These fill report_ and the status bar, and ShowRunEnd presents
 * the result. Events are processed during a run, so running_ guards what must not happen
 * meanwhile.
 */
#include "desktop/frm_main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

#include <exception>

#include "desktop/dialog_hooks.h"
#include "desktop/form_all_settings.h"
#include "desktop/form_revert.h"
#include "desktop/frm_run_summary.h"
#include "desktop/frm_about_box.h"
#include "desktop/path_text.h"
#include "desktop/standard_images.h"
#include "desktop/string_convert.h"
#include "engine/plexor_engine.h"
#include "engine/settings/settings.h"

namespace plexor {

namespace {

// Gives the button the tool bar made for the action, so the action must have been added to that
// bar first.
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
  setContextMenuPolicy(Qt::PreventContextMenu);
  ilStandardImages = StandardImages();

  frBasic = new TfrBasic(this);
  setCentralWidget(frBasic);
  sb = statusBar();
  pbProgress = new QProgressBar(sb);
  pbProgress->setObjectName(QStringLiteral("pbProgress"));
  pbProgress->setFormat(QStringLiteral("%v of %m"));
  pbProgress->setTextVisible(true);
  pbProgress->setVisible(false);
  // The status text keeps most of the width.
  pbProgress->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00000 of 00000")) * 2);
  sb->addPermanentWidget(pbProgress);
  // The order matters: the menu and the tool bar both add the actions made here, and FormCreate,
  // last of all, sets hints on the tool bar's buttons.
  CreateActions();
  CreateMenu();
  CreateToolBar();

  // Resizable from a size that shows everything at the font in use.
  const QSize hint = sizeHint();
  setMinimumSize(minimumSizeHint());
  resize(std::max(fontMetrics().averageCharWidth() * 80, hint.width()), hint.height());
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
  // Ctrl+Q, as in every Qt program.
  aExit = action("E&xit", "Exit", 4, QKeySequence(Qt::CTRL | Qt::Key_Q));
  aStop = action("Sto&p", "Stop the run after the current file", 4, QKeySequence(Qt::Key_Escape));
  aStop->setIcon(style()->standardIcon(QStyle::SP_BrowserStop));
  aStop->setEnabled(false);
  connect(aStop, &QAction::triggered, this, &TfrmMain::aStopExecute);
  connect(aOpenFiles, &QAction::triggered, this, &TfrmMain::aOpenFilesExecute);
  connect(aOptions, &QAction::triggered, this, &TfrmMain::aOptionsExecute);
  connect(aGo, &QAction::triggered, this, &TfrmMain::aFormatExecute);
  connect(aAbout, &QAction::triggered, this, &TfrmMain::aAboutExecue);
  connect(aExit, &QAction::triggered, this, &TfrmMain::aExitExecute);
}

void TfrmMain::CreateMenu() {
  mnuActions = menuBar()->addMenu(QStringLiteral("&Actions"));
  mnuActions->addAction(aGo);
  mnuActions->addAction(aStop);
  mnuActions->addAction(aOpenFiles);
  // The same command as the Settings action, with a caption of its own.
  Settings1 = new QAction(aOptions->icon(), QStringLiteral("&Settings.."), this);
  Settings1->setStatusTip(aOptions->statusTip());
  connect(Settings1, &QAction::triggered, aOptions, &QAction::trigger);
  // SetRunning switches aOptions alone; this link carries the state over to the menu's copy.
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
  tlbTop->addAction(aStop);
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
  btnStop = ButtonOf(tlbTop, aStop);
  SetHint(tbtnOpenFiles, QStringLiteral("Select a source file"));
}

void TfrmMain::FormCreate(const std::string& settingsFileName) {
  Settings = std::make_unique<TSettings>(settingsFileName);
  ConnectLogViewer(Settings->Log());
  // Taken before the page or a dialog can change a value; FormDestroy stores the settings through
  // the same object.
  settingsAtStart_.Remember(*Settings);
  if (!Settings->LoadError().empty())
    ShowError(QStringLiteral("The settings could not be read: ") + ToQString(Settings->LoadError()) +
              QStringLiteral("\nThe default settings are in use; the settings file is left as it is."));

  // Values that did not fit their keys hold their defaults; the next run's summary lists
  // them, and the status bar says so now.
  for (const std::string& bad : Settings->BadValues()) settingsMessages_ << ToQString(bad);
  if (!settingsMessages_.isEmpty())
    sb->showMessage(settingsMessages_.size() == 1
                        ? settingsMessages_.first()
                        : settingsMessages_.first() + QStringLiteral(" (and %1 more)").arg(settingsMessages_.size() - 1));

  MakeEngine();

  // Read takes its values from Settings, so the pointer comes first. OnChange is set after Read so
  // that loading does not raise it, and the hints are then brought up to date once by hand.
  frBasic->Settings = Settings.get();
  frBasic->Read();
  frBasic->OnChange = [this](TfrSettingsFrame*) { UpdateHints(); };
  UpdateHints();
}

void TfrmMain::MakeEngine() {
  TEngineCallbacks callbacks;
  callbacks.OnStatus = [this](const std::string& text) { ShowStatusMessage(text); };
  callbacks.OnError = [this](const std::string& text) { OnErrorMessage(text); };
  // The token context's nesting-level message for the unit being formatted, and problems
  // with the request (no such file or directory); none of them stops the run for a box.
  callbacks.OnRequestMessage = [this](const std::string& text) {
    // Without a current file the message concerns the request as a whole; it waits in
    // requestMessages_ until ShowRunEnd shows it in a box.
    if (report_.CurrentFile().isEmpty()) {
      requestMessages_ << ToQString(text);
      return;
    }
    // Not logged by the context once it has somewhere to show the message.
    OnUnitMessage(TRunReport::Message, text, Settings->Clarify().Warnings);
  };
  // Warnings are in the log already.
  callbacks.OnWarning = [this](const std::string& text) {
    report_.AddForCurrent(TRunReport::Message, ToQString(text));
    sb->showMessage(ToQString(text));
  };
  callbacks.OnOverwriteQuestion = [this](const std::string& question) {
    return DialogHooks().OverwriteQuestion(this, ToQString(question));
  };
  Engine = std::make_unique<TPlexorEngine>(std::move(callbacks));
  Engine->SetSettings(Settings.get());
}

void TfrmMain::LogLine(const std::string& text) {
  // A log that cannot be written is reported when the run ends, by the run itself.
  try {
    Engine->LogError(text);
  } catch (const std::exception&) {
  }
}

// AddForCurrent and Note both return false for a message the file already had, which ends the
// call. With listed false, as when the Warnings setting is off, a new message still reaches the
// log and the status bar.
void TfrmMain::OnUnitMessage(TRunReport::TKind kind, const std::string& text, bool listed) {
  const QString shown = ToQString(text);
  // Once per file, in the log and in the list.
  if (listed) {
    if (!report_.AddForCurrent(kind, shown)) return;
  } else if (!report_.Note(shown)) {
    return;
  }
  LogLine(text);
  sb->showMessage(shown);
}

// The engine gives errors as plain text, so their kind is recognised by fixed wording; these
// literals must match what the engine sends. A text that fits none of the patterns becomes a
// failure of the current file.
void TfrmMain::OnErrorMessage(const std::string& text) {
  const QString shown = ToQString(text);
  sb->showMessage(shown);
  // A read-only file is refused before it is announced: its name is in the message.
  static const QString readOnlyStart = QStringLiteral("File: ");
  static const QString readOnlyEnd = QStringLiteral(" cannot be processed as it is read only");
  if (shown.startsWith(readOnlyStart) && shown.endsWith(readOnlyEnd)) {
    // Cuts the name out from between the two fixed parts: "File: a.pas cannot be processed as it
    // is read only" yields a.pas, six characters in from the start.
    report_.Add(TRunReport::Failed, shown.mid(readOnlyStart.size(), shown.size() - readOnlyStart.size() - readOnlyEnd.size()),
                QStringLiteral("read only"));
    return;
  }
  if (shown.startsWith(QLatin1String("Skipped file: "))) {
    report_.AddForCurrent(TRunReport::Skipped, shown.mid(shown.indexOf(QLatin1Char('(')) + 1).chopped(1));
    return;
  }
  if (shown.startsWith(QLatin1String("Could not list the directory "))) {
    report_.Add(TRunReport::Failed, QString(), shown);
    return;
  }
  // A failed conversion is not in the log yet.
  if (shown.startsWith(QLatin1String("Could not convert the unit: ")))
    LogLine("File: " + FileNameToStdString(report_.CurrentFile()) + ": " + text);
  report_.AddForCurrent(TRunReport::Failed, shown);
}

void TfrmMain::FormDestroy() {
  if (!Settings) return;
  // Control values go into the settings first. Then the engine goes, because it was given a plain
  // pointer to the settings, which are released last.
  frBasic->Write();
  Engine.reset();
  // Stored here rather than by the settings themselves, so that a failure is seen.
  if (Settings->WriteOnDestroy) {
    // Cleared before storing, so that a failed attempt is not repeated when Settings is released
    // below.
    Settings->WriteOnDestroy = false;
    try {
      settingsAtStart_.Store(*Settings);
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
  // With this setting on, the question comes in every backup mode and only its ending depends on
  // cmInPlace; with it off, only cmInPlace asks. A declined question ends the call before anything
  // runs.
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
  report_.Clear();
  requestMessages_.clear();
  finalText_.clear();
  filesDone_ = 0;
  // Follows Clear, which would remove them again. The list is emptied afterwards, so the messages
  // appear in the first run's report and not in later ones.
  for (const QString& message : settingsMessages_) report_.Add(TRunReport::Message, QString(), message);
  settingsMessages_.clear();
  // Counted in advance for the progress display; ShowStatusMessage raises the total if more files
  // turn up.
  filesTotal_ = static_cast<int>(TPlexorEngine::PlanRun(*Settings).size());
  // A QProgressBar with the range 0 to 0 shows a busy animation, hence at least 1 for an empty
  // plan.
  pbProgress->setRange(0, std::max(1, filesTotal_));
  pbProgress->setValue(0);
  SetRunning(true);
  QString error;
  // An exception is held back until the window is unlocked: otherwise SetRunning(false) would be
  // skipped, the commands would stay disabled and closeEvent would go on refusing.
  try {
    Engine->Run();
  } catch (const std::exception& e) {
    error = ToQString(e.what());
  }
  // filesDone_ counts files started. With 3 of 10 started an abort is reported as stopped; with 10
  // of 10 nothing was left out, so it is not.
  if (Engine->Totals().Aborted && filesDone_ < filesTotal_) report_.SetStopped(filesDone_, filesTotal_);
  // Zero also turns off the counting in ShowStatusMessage.
  filesTotal_ = 0;
  SetRunning(false);
  // What stopped the run: the unit's failure when a unit was under way, else the run's.
  if (!error.isEmpty()) {
    if (report_.CurrentFile().isEmpty()) {
      ShowError(error);
    } else {
      report_.AddForCurrent(TRunReport::Failed, error);
      LogLine("File: " + FileNameToStdString(report_.CurrentFile()) + ": " + error.toStdString());
    }
  }
  ShowRunEnd();
}

void TfrmMain::ShowRunEnd() {
  // These come before the early return, so a bad request is reported even when no file was
  // started.
  for (const QString& message : requestMessages_) DialogHooks().ShowMessage(this, message);
  if (report_.Started() == 0 && !report_.HasEntries()) return;
  const QString line = finalText_.isEmpty() ? report_.SummaryLine() : finalText_ + QStringLiteral(": ") + report_.SummaryLine();
  sb->showMessage(line);
  if (!report_.HasEntries()) return;
  TfrmRunSummary summary(report_, finalText_, this);
  if (Settings->Log().LogFileName().size() > 0)
    summary.OnViewLog = [this] { mnuViewLogClick(); };
  DialogHooks().ExecDialog(summary);
}

// Reached while Engine->Run is still on the call stack, through the event processing in
// ShowStatusMessage. It only asks for the end; RunConverter goes on when Run returns.
void TfrmMain::aStopExecute() {
  if (running_) Engine->Abort();
}

void TfrmMain::SetRunning(bool running) {
  running_ = running;
  // These would start a second run, change the settings or end the window in the middle of a run.
  // The flag running_ is checked again in aFormatExecute and closeEvent.
  for (QAction* action : {aGo, aOptions, aExit, mnuRevertSettings}) action->setEnabled(!running);
  aStop->setEnabled(running);
  pbProgress->setVisible(running && Settings->File().SourceMode != fmSingleFile);
  // A tool button takes its action's hint back when the action changes.
  UpdateHints();
}

void TfrmMain::ShowStatusMessage(const std::string& text) {
  QString shown = ToQString(text);
  static const QString formatting = QStringLiteral("Formatting file ");
  // Each such text starts a file in the report, so messages that follow are credited to it. With
  // 12 files planned, the third reads "(3 of 12) Formatting file" and its path; a thirteenth would
  // read "(13 of 13)", as the total never falls below the count.
  if (shown.startsWith(formatting)) {
    report_.StartFile(shown.mid(formatting.size()));
    if (filesTotal_ > 0) {
      ++filesDone_;
      const int total = std::max(filesDone_, filesTotal_);
      // The count first: a long path is cut at its end, not the count.
      shown = QStringLiteral("(%1 of %2) ").arg(filesDone_).arg(total) + shown;
      pbProgress->setMaximum(total);
      pbProgress->setValue(filesDone_);
    }
  } else if (shown.startsWith(QLatin1String("Finished processing ")) || shown.startsWith(QLatin1String("Aborted after "))) {
    finalText_ = report_.CountedFinalLine(shown);
    shown = finalText_;
  }
  sb->showMessage(shown);
  // Run holds the window's thread, so this is where the window repaints and a click on Stop gets
  // through.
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

// Goes through closeEvent, so the refusal during a run holds here too.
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

// A close request can arrive during a run because ShowStatusMessage processes events. Ignoring it
// keeps the window open, and with it the engine whose Run has not returned.
void TfrmMain::closeEvent(QCloseEvent* event) {
  // The run in progress would lose its converter.
  if (running_) {
    event->ignore();
    return;
  }
  QMainWindow::closeEvent(event);
}

}  // namespace plexor
