#pragma once
#include <QAction>
#include <QList>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <memory>
#include <string>

#include "desktop/fr_basic.h"
#include "desktop/run_report.h"
#include "desktop/settings_at_start.h"

namespace plexor {

class TSettings;
class TPlexorEngine;

// The desktop program's window: the basic frame as its body, the commands in a menu, a tool
// bar and shortcuts, the run's progress in the status bar. It owns the settings and the
// engine for the whole run.
class TfrmMain : public QMainWindow {
  Q_OBJECT

 public:
  // The settings come from settingsFileName; by default the user's settings file.
  explicit TfrmMain(const std::string& settingsFileName = DefaultSettingsFileName(), QWidget* parent = nullptr);
  ~TfrmMain() override;
  static std::string DefaultSettingsFileName();

  std::unique_ptr<TSettings> Settings;
  std::unique_ptr<TPlexorEngine> Engine;

  QStatusBar* sb;
  QToolBar* tlbTop;
  TfrBasic* frBasic;
  QList<QIcon> ilStandardImages;

  QAction* aOpenFiles;
  QAction* aOptions;
  QAction* aGo;
  QAction* aAbout;
  QAction* aExit;
  // Ends a run after the unit being formatted; Esc does the same.
  QAction* aStop;
  QProgressBar* pbProgress;

  QToolButton* tbtnOpenFiles;
  QToolButton* btnGo;
  QToolButton* btnSettings;
  QToolButton* btnAbout;
  QToolButton* btnClose;
  QToolButton* btnStop;

  QMenu* mnuActions;
  QMenu* mnuHelp;
  QAction* Settings1;
  QAction* mnuRevertSettings;
  QAction* mnuViewLog;

  // True while a run is going.
  bool Running() const { return running_; }
  // What became of the units of the last run.
  const TRunReport& Report() const { return report_; }

  void DoFormat();
  void ShowStatusMessage(const std::string& text);
  void UpdateHints();
  void ShowAboutBox();
  bool ConfirmAction(const QString& text);
  void ShowError(const QString& text);

  void aOpenFilesExecute();
  void aOptionsExecute();
  void aFormatExecute();
  void aAboutExecue();
  void aExitExecute();
  void aStopExecute();
  void mnuRevertSettingsClick();
  void mnuViewLogClick();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormCreate(const std::string& settingsFileName);
  void FormDestroy();
  void CreateActions();
  void CreateMenu();
  void CreateToolBar();
  void SetRunning(bool running);
  void RunConverter();
  void MakeEngine();
  void OnUnitMessage(TRunReport::TKind kind, const std::string& text, bool listed);
  void OnErrorMessage(const std::string& text);
  void ShowRunEnd();
  void LogLine(const std::string& text);

  bool running_ = false;
  // Progress of a directory run: files announced so far, and files to format.
  int filesDone_ = 0;
  int filesTotal_ = 0;
  TRunReport report_;
  QString finalText_;               // the converter's last word on the run
  QStringList requestMessages_;     // problems with the request itself, shown after the run
  QStringList settingsMessages_;    // values the settings file held that did not fit, for the next summary
  TSettingsAtStart settingsAtStart_;
};

}  // namespace plexor
