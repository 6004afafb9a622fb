// The main window: what Run asks and says in each mode, hints, the run's state, the commands,
// and the settings loaded at start and stored at exit.
#include <QMenuBar>
#include <QtTest>

#include <functional>
#include <memory>

#include "desktop/desktop_program.h"
#include "desktop/form_all_settings.h"
#include "desktop/frm_main.h"
#include "desktop/pages/f_clarify_spaces.h"
#include "desktop_test_support.h"
#include "engine/convert/file_converter.h"
#include "engine/settings/settings.h"

using namespace plexor;
using namespace plexor::test;

namespace {

const char* const kUnit = "unit A;\ninterface\nimplementation\nend.\n";

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;
  std::unique_ptr<QTemporaryDir> work;
  QString settingsFile;

  // The settings file the window starts from: logs go to the work folder.
  void StoreSettings(const std::function<void(TSettings&)>& change = {}) {
    TSettings settings(settingsFile.toStdString());
    settings.Log().LogPlace = eLogSpecifiedDir;
    settings.Log().SpecifiedDirectory = work->path().toStdString() + "/";
    if (change) change(settings);
  }
  std::unique_ptr<TfrmMain> Window() { return std::make_unique<TfrmMain>(settingsFile.toStdString()); }
  QString Path(const QString& name) const { return work->filePath(name); }

 private Q_SLOTS:
  void initTestCase() { UseTemporaryConfigHome(configHome); }
  void init() {
    work = std::make_unique<QTemporaryDir>();
    settingsFile = work->filePath("settings.reg");
    WriteFile(Path("Unit1.pas"), kUnit);
  }

  void runAsksAndTellsByMode_data() {
    QTest::addColumn<bool>("obfuscate");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("backup");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("question");
    const QString dir = QStringLiteral("%DIR%/");
    const QString file = QStringLiteral("%DIR%/Unit1.pas");
    QTest::newRow("single file, directory name") << false << 0 << 1 << dir << "No file specified in direcory" << "";
    QTest::newRow("single file, empty") << false << 0 << 1 << "" << "No file specified in direcory" << "";
    QTest::newRow("directory, empty") << false << 1 << 1 << "" << "No files to format" << "";
    QTest::newRow("clarify with backup") << false << 0 << 1 << file << "" << "";
    QTest::newRow("clarify to output") << false << 0 << 2 << file << "" << "";
    QTest::newRow("clarify in place")
        << false << 0 << 0 << file << "" << "Are you sure you want to convert the file Unit1.pas without backup?";
    QTest::newRow("clarify directory in place")
        << false << 1 << 0 << dir << "" << "Are you sure you want to convert the files in %DIR%/ without backup?";
    QTest::newRow("obfuscate with backup")
        << true << 0 << 1 << file << "" << "Are you sure that you want to obfuscate the file Unit1.pas?";
    QTest::newRow("obfuscate in place")
        << true << 0 << 0 << file << "" << "Are you sure that you want to obfuscate the file Unit1.pas without backup?";
    QTest::newRow("obfuscate tree to output")
        << true << 2 << 2 << dir << "" << "Are you sure that you want to obfuscate the files in %DIR%/?";
  }
  void runAsksAndTellsByMode() {
    QFETCH(bool, obfuscate);
    QFETCH(int, source);
    QFETCH(int, backup);
    QFETCH(QString, input);
    QFETCH(QString, error);
    QFETCH(QString, question);
    input.replace("%DIR%", work->path());
    question.replace("%DIR%", work->path());
    for (bool yes : {false, true}) {
      THookRecorder hooks;
      hooks.confirmAnswer = yes;
      hooks.overwriteAnswer = TOverwriteAnswer::Yes;  // the first pass's output
      StoreSettings();
      auto window = Window();
      window->frBasic->rgMode->SetItemIndex(obfuscate ? 1 : 0);
      window->frBasic->rgFileRecurse->SetItemIndex(source);
      window->frBasic->rgBackup->SetItemIndex(backup);
      window->frBasic->edtInput->setText(input);
      window->aGo->trigger();
      QCOMPARE(hooks.errors, error.isEmpty() ? QStringList() : QStringList{error});
      QCOMPARE(hooks.confirmations, question.isEmpty() ? QStringList() : QStringList{question});
      const bool converts = error.isEmpty() && (question.isEmpty() || yes);
      QCOMPARE(window->Converter->FileCount, converts ? 1 : 0);
      // The frame's values reach the settings whatever the answer.
      QCOMPARE(window->Settings->File().Input, input.toStdString());
      QCOMPARE(window->Settings->Obfuscate().Enabled, obfuscate);
      QCOMPARE(static_cast<int>(window->Settings->File().SourceMode), source);
    }
  }

  void aRunWritesTheOutputAndReportsInTheStatusBar() {
    THookRecorder hooks;
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmSingleFile;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = Path("Unit1.pas").toStdString();
    });
    auto window = Window();
    window->aGo->trigger();
    QVERIFY(QFileInfo::exists(Path("Unit1.out")));
    QCOMPARE(ReadFile(Path("Unit1.pas")), std::string(kUnit));
    QVERIFY2(window->sb->currentMessage().startsWith("Finished processing"), qPrintable(window->sb->currentMessage()));
    QVERIFY(hooks.errors.isEmpty());
  }

  void aRunShowsProgressAndLocksTheWindow() {
    THookRecorder hooks;
    WriteFile(Path("Unit2.pas"), kUnit);
    WriteFile(Path("Unit2.out"), "older output");
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmDirectory;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = work->path().toStdString() + "/";
    });
    auto window = Window();
    QString status;
    bool locked = false;
    bool closed = true;
    // The overwrite question comes while the second file is being formatted.
    DialogHooks().OverwriteQuestion = [&](QWidget*, const QString&) {
      status = window->sb->currentMessage();
      locked = !window->aGo->isEnabled() && !window->aOptions->isEnabled() && !window->aExit->isEnabled() &&
               !window->Settings1->isEnabled() && !window->mnuRevertSettings->isEnabled();
      closed = window->close();
      return TOverwriteAnswer::No;
    };
    window->aGo->trigger();
    QCOMPARE(status, QStringLiteral("Formatting file %1 (2 of 2)").arg(Path("Unit2.pas")));
    QVERIFY(locked);
    QVERIFY(!closed);
    QVERIFY(window->aGo->isEnabled() && window->aOptions->isEnabled() && window->aExit->isEnabled());
    QCOMPARE(ReadFile(Path("Unit2.out")), std::string("older output"));
  }

  void anErrorDuringTheRunIsShown() {
    THookRecorder hooks;
    StoreSettings([&](TSettings& s) {
      s.Log().SpecifiedDirectory = "/no/such/folder/";
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = Path("Unit1.pas").toStdString();
    });
    auto window = Window();
    window->aGo->trigger();
    QCOMPARE(hooks.errors.size(), 1);
    QVERIFY(window->aGo->isEnabled());
  }

  void hintsFollowTheFrame() {
    StoreSettings();
    auto window = Window();
    QCOMPARE(window->btnGo->toolTip(), QStringLiteral("Format file to output"));
    QCOMPARE(window->tbtnOpenFiles->toolTip(), QStringLiteral("Select a source file"));
    window->frBasic->rgFileRecurse->Button(1)->click();
    QCOMPARE(window->tbtnOpenFiles->toolTip(), QStringLiteral("Select a source directory"));
    QCOMPARE(window->btnGo->toolTip(), QStringLiteral("Format directory to output"));
    window->frBasic->rgMode->Button(1)->click();
    window->frBasic->rgBackup->Button(0)->click();
    QCOMPARE(window->btnGo->toolTip(), QStringLiteral("Obfuscate directory in place"));
  }

  void actionsAsDesigned() {
    StoreSettings();
    auto window = Window();
    struct Row {
      QAction* action;
      const char* caption;
      const char* hint;
      QKeySequence shortcut;
    };
    const Row rows[] = {
        {window->aOpenFiles, "&Open File", "Open Files", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {window->aOptions, "&Settings", "Settings", QKeySequence()},
        {window->aGo, "&Run", "Format File", QKeySequence(Qt::Key_F9)},
        {window->aAbout, "&About", "About Me", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {window->aExit, "&Exit", "Exit", QKeySequence()},
    };
    for (const Row& row : rows) {
      QCOMPARE(row.action->text(), QLatin1String(row.caption));
      QCOMPARE(row.action->toolTip(), QLatin1String(row.hint));
      QCOMPARE(row.action->shortcut(), row.shortcut);
    }
    QStringList menu;
    for (QAction* a : window->mnuActions->actions()) menu << a->text();
    QCOMPARE(menu, QStringList({"&Run", "&Open File", "&Settings..", "R&evert settings..", "View last &Log", "&Exit"}));
    QCOMPARE(window->menuBar()->actions().value(1)->text(), QStringLiteral("&Help"));
    QCOMPARE(window->mnuHelp->actions().value(0), window->aAbout);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vesk Plexor"));
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(window->minimumSize(), window->maximumSize());
  }

  void commandsOpenTheirWindows() {
    THookRecorder hooks;
    StoreSettings();
    auto window = Window();
    QStringList shown;
    hooks.onDialog = [&](QDialog& d) {
      shown << QString::fromLatin1(d.metaObject()->className());
      d.reject();
      return static_cast<int>(QDialog::Rejected);
    };
    window->aOptions->trigger();
    window->Settings1->trigger();
    window->mnuRevertSettings->trigger();
    window->aAbout->trigger();
    QCOMPARE(shown, QStringList({"plexor::TFormAllSettings", "plexor::TFormAllSettings", "plexor::TFormRevert",
                                 "plexor::TfrmAboutBox"}));
    window->mnuViewLog->trigger();
    QCOMPARE(hooks.messages, QStringList({"No log file found"}));
    window->frBasic->edtInput->setText(Path("Unit1.pas"));
    window->aOpenFiles->trigger();
    QCOMPARE(hooks.openFileCalls.value(0), QStringLiteral("Select a Delphi source file"));
    QCOMPARE(hooks.openFileCalls.value(1), work->path() + "/");
  }

  void settingsAreStoredAtExit() {
    THookRecorder hooks;
    StoreSettings();
    auto window = Window();
    window->frBasic->edtInput->setText(QStringLiteral("/typed/Unit9.pas"));
    hooks.onDialog = [&](QDialog& d) {
      auto& dialog = static_cast<TFormAllSettings&>(d);
      dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName("Spaces"));
      qobject_cast<TfClarifySpaces*>(dialog.CurrentFrame)->edtSpacesPerTab->SetValue(9);
      dialog.bbOK->click();
      return dialog.result();
    };
    window->aOptions->trigger();
    QCOMPARE(TSettings(settingsFile.toStdString()).Spaces().SpacesPerTab, 2);
    window->aExit->trigger();
    window.reset();
    TSettings stored(settingsFile.toStdString());
    stored.WriteOnDestroy = false;
    QCOMPARE(stored.Spaces().SpacesPerTab, 9);
    QCOMPARE(stored.File().Input, std::string("/typed/Unit9.pas"));
    QCOMPARE(stored.UI().LastSettingsPage, std::string("Spaces"));
  }

  void anUnreadableSettingsFileIsReportedAndKept() {
    THookRecorder hooks;
    const std::string garbage = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Spaces]\n"
                                "\"SpacesPerTab\"=dword:00000003\n";
    WriteFile(settingsFile, garbage);
    {
      auto window = Window();
      QCOMPARE(hooks.errors.size(), 1);
      QVERIFY2(hooks.errors.first().contains(settingsFile), qPrintable(hooks.errors.first()));
      QCOMPARE(window->Settings->Spaces().SpacesPerTab, 2);
      window->frBasic->edtInput->setText(QStringLiteral("/x.pas"));
    }
    QCOMPARE(ReadFile(settingsFile), garbage);
  }

  void theSettingsDialogAloneStoresWhenItCloses() {
    THookRecorder hooks;
    StoreSettings();
    hooks.onDialog = [&](QDialog& d) {
      auto& dialog = static_cast<TFormAllSettings&>(d);
      dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName("Basic"));
      qobject_cast<TfrBasic*>(dialog.CurrentFrame)->rgMode->Button(1)->click();
      dialog.bbOK->click();
      return dialog.result();
    };
    QCOMPARE(RunSettingsDialog(settingsFile.toStdString()), 0);
    TSettings stored(settingsFile.toStdString());
    stored.WriteOnDestroy = false;
    QVERIFY(stored.Obfuscate().Enabled);
    QCOMPARE(stored.UI().LastSettingsPage, std::string("Basic"));

    const std::string garbage = "not a settings file";
    WriteFile(settingsFile, garbage);
    hooks.onDialog = [](QDialog& d) {
      d.reject();
      return static_cast<int>(QDialog::Rejected);
    };
    QCOMPARE(RunSettingsDialog(settingsFile.toStdString()), 0);
    QCOMPARE(hooks.errors.size(), 1);
    QCOMPARE(ReadFile(settingsFile), garbage);
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_test.moc"
