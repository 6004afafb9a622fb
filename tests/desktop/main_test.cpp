// The main window: what Run asks and says in each mode, hints, the run's state, the commands,
// and the settings loaded at start and stored at exit.
#include <QMenuBar>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <memory>

#include "desktop/desktop_program.h"
#include "desktop/form_all_settings.h"
#include "desktop/frm_main.h"
#include "desktop/frm_run_summary.h"
#include "engine/convert/code_writer.h"
#include "desktop/pages/f_clarify_spaces.h"
#include "desktop_test_support.h"
#include "engine/plexor_engine.h"
#include "engine/settings/settings.h"

using namespace plexor;
using namespace plexor::test;

namespace {

// A complete unit with no declarations. It formats without failure, and the tests compare files
// with it to see that a source was left alone.
const char* const kUnit = "unit A;\ninterface\nimplementation\nend.\n";

}  // namespace

// Each test prepares a settings file, builds a window from it and triggers the actions directly,
// mostly without showing the window. Dialogs and questions are answered by a THookRecorder, which
// is created before the window so that boxes raised while it starts are caught too.
class MainWindowTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;
  // Replaced before each test; giving up the old object removes its folder with the units, logs
  // and settings in it.
  std::unique_ptr<QTemporaryDir> work;
  QString settingsFile;

  // The settings file the window starts from: logs go to the work folder.
  void StoreSettings(const std::function<void(TSettings&)>& change = {}) {
    // Loads what the file already holds and writes it back when the object goes out of scope, so
    // the file is complete on return. A second call therefore changes the stored settings instead
    // of starting afresh.
    TSettings settings(settingsFile.toStdString());
    settings.Log().LogPlace = eLogSpecifiedDir;
    settings.Log().SpecifiedDirectory = work->path().toStdString() + "/";
    // Runs last, so a test can override the log folder set above, as the test with the missing
    // folder does.
    if (change) change(settings);
  }
  // The settings are read while the window is built and stored when it is destroyed. Call
  // StoreSettings first, and destroy the window before checking the file.
  std::unique_ptr<TfrmMain> Window() { return std::make_unique<TfrmMain>(settingsFile.toStdString()); }
  QString Path(const QString& name) const { return work->filePath(name); }

 private Q_SLOTS:
  void initTestCase() { UseTemporaryConfigHome(configHome); }
  // Qt Test calls this before each test function and again for each data row, so no row sees the
  // output of another.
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
    // The folder's name cannot be written here: the rows are built before init makes the folder
    // each one uses. The test puts the real path in.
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
    // Both answers are tried for each row. Where no question is expected the answer must make no
    // difference, and the file is converted in both passes.
    for (bool yes : {false, true}) {
      // A new recorder for each pass, so the lists hold only what this pass raised.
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
      // "clarify in place" converts nothing in the first pass, where the answer is no, and one
      // file in the second. "clarify with backup" converts one in both, and a row with an error
      // converts none in either.
      const bool converts = error.isEmpty() && (question.isEmpty() || yes);
      // One file also for a directory or a tree, as the folder has only Unit1.pas as a source.
      QCOMPARE(window->Engine->Totals().Files, converts ? 1 : 0);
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
    // The output stands beside the source under the same name with the extension "out", and the
    // source keeps its text.
    QVERIFY(QFileInfo::exists(Path("Unit1.out")));
    QCOMPARE(ReadFile(Path("Unit1.pas")), std::string(kUnit));
    QVERIFY2(window->sb->currentMessage().startsWith("Finished processing"), qPrintable(window->sb->currentMessage()));
    QVERIFY(hooks.errors.isEmpty());
  }

  // Settings values that do not fit their keys are said in the status bar at once and
  // listed in the next run's summary, naming the file and the key; later runs are quiet.
  void settingsValuesThatDoNotFitAreShown() {
    THookRecorder hooks;
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmSingleFile;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = Path("Unit1.pas").toStdString();
    });
    QString text = QString::fromStdString(ReadFile(settingsFile));
    // Edits the stored text directly, since a typed setting could not hold "abc". It relies on 90
    // being the value that StoreSettings wrote.
    text.replace(QStringLiteral("\"MaxLineLength\"=\"90\""), QStringLiteral("\"MaxLineLength\"=\"abc\""));
    // Stops the test if the replacement found nothing; otherwise the window would start from a
    // valid value and the later checks would fail for the wrong reason.
    QVERIFY(text.contains(QStringLiteral("\"abc\"")));
    WriteFile(settingsFile, text.toStdString());
    int summaries = 0;
    QString entries;
    // The second run finds the output of the first, and has to be allowed to replace it.
    hooks.overwriteAnswer = TOverwriteAnswer::Yes;
    hooks.onDialog = [&](QDialog& d) {
      if (auto* s = qobject_cast<TfrmRunSummary*>(&d)) {
        ++summaries;
        entries = s->mmoEntries->toPlainText();
      }
      return 0;
    };
    auto window = Window();
    // Checked before any run: the message is there as soon as the window is built.
    QVERIFY2(window->sb->currentMessage().contains(QStringLiteral("MaxLineLength")),
             qPrintable(window->sb->currentMessage()));
    window->aGo->trigger();
    QCOMPARE(summaries, 1);
    QVERIFY2(entries.contains(QStringLiteral("MaxLineLength")) && entries.contains(settingsFile), qPrintable(entries));
    // Cleared so that the last check sees only the second run. If that run opens no summary, the
    // text stays empty, which passes as well.
    entries.clear();
    window->aGo->trigger();
    QVERIFY2(!entries.contains(QStringLiteral("MaxLineLength")), qPrintable(entries));
  }

  void aRunShowsProgressAndLocksTheWindow() {
    THookRecorder hooks;
    WriteFile(Path("Unit2.pas"), kUnit);
    // Only the second unit has an output already, so the overwrite question comes exactly once, in
    // the middle of the run.
    WriteFile(Path("Unit2.out"), "older output");
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmDirectory;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = work->path().toStdString() + "/";
    });
    auto window = Window();
    QString status;
    bool locked = false;
    // The starting values of locked and closed are the opposite of what is expected, so the test
    // fails if the question never comes.
    bool closed = true;
    // The overwrite question comes while the second file is being formatted.
    DialogHooks().OverwriteQuestion = [&](QWidget*, const QString&) {
      status = window->sb->currentMessage();
      locked = !window->aGo->isEnabled() && !window->aOptions->isEnabled() && !window->aExit->isEnabled() &&
               !window->Settings1->isEnabled() && !window->mnuRevertSettings->isEnabled();
      // Closing is tried from inside the run, and the window has to refuse it: the engine is still
      // at work further up the call stack.
      closed = window->close();
      return TOverwriteAnswer::No;
    };
    window->aGo->trigger();
    QCOMPARE(status, QStringLiteral("(2 of 2) Formatting file %1").arg(Path("Unit2.pas")));
    QVERIFY(locked);
    QVERIFY(!closed);
    QVERIFY(window->aGo->isEnabled() && window->aOptions->isEnabled() && window->aExit->isEnabled());
    // The answer was no, so the older output stays as it was.
    QCOMPARE(ReadFile(Path("Unit2.out")), std::string("older output"));
  }

  void anErrorDuringTheRunIsShown() {
    THookRecorder hooks;
    StoreSettings([&](TSettings& s) {
      // Replaces the log folder with one that does not exist, so the run fails over its log and
      // not over the unit.
      s.Log().SpecifiedDirectory = "/no/such/folder/";
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = Path("Unit1.pas").toStdString();
    });
    auto window = Window();
    window->aGo->trigger();
    QCOMPARE(hooks.errors.size(), 1);
    // The commands have to come back after a failed run too, or the window would stay locked.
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
    // The action's own caption and hint. The menu further down shows "&Settings.." because it has
    // an entry of its own for the settings, apart from aOptions.
    const Row rows[] = {
        {window->aOpenFiles, "&Open File", "Open Files", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {window->aOptions, "&Settings", "Settings", QKeySequence()},
        {window->aGo, "&Run", "Format File", QKeySequence(Qt::Key_F9)},
        {window->aAbout, "&About", "About Me", QKeySequence(Qt::CTRL | Qt::Key_I)},
        {window->aExit, "E&xit", "Exit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {window->aStop, "Sto&p", "Stop the run after the current file", QKeySequence(Qt::Key_Escape)},
    };
    for (const Row& row : rows) {
      QCOMPARE(row.action->text(), QLatin1String(row.caption));
      QCOMPARE(row.action->toolTip(), QLatin1String(row.hint));
      QCOMPARE(row.action->shortcut(), row.shortcut);
    }
    QStringList menu;
    for (QAction* a : window->mnuActions->actions()) menu << a->text();
    QCOMPARE(menu, QStringList({"&Run", "Sto&p", "&Open File", "&Settings..", "R&evert settings..", "View last &Log",
                                "E&xit"}));
    // Every menu, and the menu bar, with a letter of its own for each entry.
    QList<QList<QAction*>> menus{window->menuBar()->actions()};
    for (QAction* top : window->menuBar()->actions()) menus << top->menu()->actions();
    for (const QList<QAction*>& entries : menus) {
      QSet<QChar> letters;
      for (QAction* a : entries) {
        const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
        // Each entry needs a marked letter, so an entry with empty text, such as a separator,
        // would fail here.
        QVERIFY2(amp >= 0, qPrintable(a->text()));
        // Case makes no difference to the key pressed, so "&Run" and an entry marked with a small
        // r would clash. "R&evert settings.." takes e and "E&xit" takes x to stay apart.
        const QChar letter = a->text().at(amp + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
        letters.insert(letter);
      }
    }
    QCOMPARE(window->menuBar()->actions().value(1)->text(), QStringLiteral("&Help"));
    QCOMPARE(window->mnuHelp->actions().value(0), window->aAbout);
    QCOMPARE(window->windowTitle(), QStringLiteral("Vesk Plexor"));
    // Resizable, and its body follows.
    QVERIFY(window->maximumSize().width() > window->minimumSize().width());
    window->resize(window->width() + 300, window->height() + 100);
    // The sizes are compared only after showing, when the layout has followed the resize.
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCOMPARE(window->frBasic->width(), window->width());
    QVERIFY(window->frBasic->edtInput->width() > 300);
  }

  void tabGoesInReadingOrder() {
    StoreSettings([](TSettings& s) { s.File().BackupMode = cmSeperateOutput; });
    auto window = Window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    TfrBasic* f = window->frBasic;
    // The groups and boxes as Tab reaches them, each once, from the first.
    const QList<QWidget*> expected{f->rgMode, f->rgFileRecurse, f->rgBackup, f->edtInput, f->sbOpen};
    QList<QWidget*> seen;
    QWidget* w = f->rgMode->Button(0);
    // The focus chain is a ring and never ends by itself. The walk stops when enough groups were
    // seen, or after 40 steps if one is missing.
    for (int i = 0; i < 40 && seen.size() < expected.size(); ++i, w = w->nextInFocusChain()) {
      // The chain also holds widgets that Tab skips and widgets outside the frame; neither counts.
      if (!(w->focusPolicy() & Qt::TabFocus) || !f->isAncestorOf(w)) continue;
      // Maps an inner widget to the group that contains it, so the radio buttons of rgMode all
      // count as rgMode.
      QWidget* owner = w;
      for (QWidget* e : expected)
        if (e == w || e->isAncestorOf(w)) owner = e;
      if (!expected.contains(owner)) continue;
      // Only repeats in a row are dropped. If Tab left a group and came back to it later, the
      // group would be listed twice and the comparison would fail.
      if (seen.isEmpty() || seen.last() != owner) seen << owner;
    }
    QCOMPARE(seen, expected);
  }

  // A directory of units: one formats, one is read only, one is over the token limit.
  void theSummaryAndTheLogListEveryFailure() {
    THookRecorder hooks;
    WriteFile(Path("Big.pas"), [] {
      std::string big;
      // Each "a;" line counts as three tokens: name, semicolon and line break. For a limit of 300
      // that makes 110 lines and 330 tokens, so the unit ends some 30 tokens over, whatever the
      // limit is.
      for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) big += "a;\n";
      return big;
    }());
    WriteFile(Path("ReadOnly.pas"), kUnit);
    QFile::setPermissions(Path("ReadOnly.pas"), QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmDirectory;
      s.File().BackupMode = cmInPlaceWithBackup;
      s.File().Input = work->path().toStdString() + "/";
    });
    auto window = Window();
    QString summary, entries;
    int dialogs = 0;
    hooks.onDialog = [&](QDialog& d) {
      ++dialogs;
      auto* s = qobject_cast<TfrmRunSummary*>(&d);
      if (s) {
        summary = s->lblSummary->text();
        entries = s->mmoEntries->toPlainText();
      }
      return static_cast<int>(QDialog::Accepted);
    };
    window->aGo->trigger();
    // One summary for the whole run, not a box for each failure.
    QCOMPARE(dialogs, 1);
    QVERIFY(hooks.errors.isEmpty() && hooks.messages.isEmpty());
    // The read-only file never reached the formatter, yet the count has it.
    QCOMPARE(summary, QStringLiteral("Finished processing 3 files: 1 formatted, 2 failed"));
    QCOMPARE(window->sb->currentMessage(), summary);
    // One line for each failed unit and none for the formatted one.
    const QStringList lines = entries.split('\n');
    QCOMPARE(lines.size(), 2);
    // Only the start is compared, since the message goes on after the reason.
    QVERIFY2(lines[0].startsWith("Failed: " + Path("Big.pas") + ": Could not convert the unit: Too many tokens"),
             qPrintable(lines[0]));
    QCOMPARE(lines[1], "Failed: " + Path("ReadOnly.pas") + ": read only");
    // The log has both with their reasons, and the units keep their text.
    const QString log = QString::fromStdString(ReadFile(Path("Plexor.log")));
    QVERIFY2(log.contains("Error: File: " + Path("Big.pas") + ": Could not convert the unit: Too many tokens"),
             qPrintable(log));
    QVERIFY2(log.contains("Error: File: " + Path("ReadOnly.pas") + " cannot be processed as it is read only"),
             qPrintable(log));
    QCOMPARE(ReadFile(Path("ReadOnly.pas")), std::string(kUnit));
    // The report can still be read after the run. Of the three units only Unit1.pas, written by
    // init, was formatted.
    QCOMPARE(window->Report().FormattedCount(), 1);
  }

  void nestingMessagesGoToTheListNeverToABox_data() {
    QTest::addColumn<bool>("warnings");
    QTest::newRow("warnings shown") << true;
    QTest::newRow("warnings off") << false;
  }
  void nestingMessagesGoToTheListNeverToABox() {
    QFETCH(bool, warnings);
    THookRecorder hooks;
    // Two "end;" too many: the message comes twice for each unit.
    const char* const nested = "unit N;\ninterface\nimplementation\nprocedure p;\nbegin\nend;\nend;\nend;\nend.\n";
    for (const char* name : {"N1.pas", "N2.pas", "N3.pas"}) WriteFile(Path(name), nested);
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmDirectory;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = work->path().toStdString() + "/";
      s.Clarify().Warnings = warnings;
    });
    auto window = Window();
    int boxesDuringRun = 0;
    // A box counts only if the run is still going when it opens: Running() adds 1 then and 0
    // afterwards. The summary comes after the run and so adds nothing.
    QString entries;
    // Every box the run could raise, counted while it runs.
    DialogHooks().ShowMessage = [&](QWidget*, const QString&) { boxesDuringRun += window->Running(); };
    DialogHooks().ShowError = [&](QWidget*, const QString&) { boxesDuringRun += window->Running(); };
    hooks.onDialog = [&](QDialog& d) {
      boxesDuringRun += window->Running();
      if (auto* s = qobject_cast<TfrmRunSummary*>(&d)) entries = s->mmoEntries->toPlainText();
      return 0;
    };
    window->aGo->trigger();
    QCOMPARE(boxesDuringRun, 0);
    const QString log = QString::fromStdString(ReadFile(Path("Plexor.log")));
    for (const char* name : {"N1.pas", "N2.pas", "N3.pas"}) {
      // The first surplus "end;" takes the level from 0 to -1, which is the level the message
      // names.
      const QString message = "Nesting level of -1 is below zero in " + Path(name);
      // Raised twice for the unit, but logged once. The log has it whether or not warnings are
      // asked for; the list in the summary has it only with warnings on.
      QCOMPARE(log.count(message), 1);
      QCOMPARE(entries.count(message), warnings ? 1 : 0);
    }
    // Warnings only when they are asked for.
    QCOMPARE(entries.contains("Empty begin..end block"), warnings);
    // A unit whose nesting cannot be followed is left as it was: a failure, not a formatted unit.
    QVERIFY2(window->sb->currentMessage().endsWith("1 formatted, 3 failed"), qPrintable(window->sb->currentMessage()));
  }

  void stopEndsTheRunAfterTheCurrentUnitAndProgressShows() {
    THookRecorder hooks;
    for (const char* name : {"Unit2.pas", "Unit3.pas", "Unit4.pas"}) WriteFile(Path(name), kUnit);
    StoreSettings([&](TSettings& s) {
      s.File().SourceMode = fmDirectory;
      s.File().BackupMode = cmSeperateOutput;
      s.File().Input = work->path().toStdString() + "/";
    });
    auto window = Window();
    QCOMPARE(window->aStop->shortcut(), QKeySequence(Qt::Key_Escape));
    QVERIFY(!window->aStop->isEnabled());
    QString progress;
    bool barShown = false;
    // The status bar changes as each unit starts, which gives the test a moment inside the run.
    // The window is the context object, so the connection ends with it.
    connect(window->sb, &QStatusBar::messageChanged, window.get(), [&](const QString& text) {
      if (!text.startsWith("(2 of 4) ")) return;
      // isHidden tells whether the bar itself was hidden. isVisible would be false throughout,
      // because the window is never shown here.
      barShown = !window->pbProgress->isHidden();
      progress = window->pbProgress->text();
      QVERIFY(window->aStop->isEnabled());
      // Stop comes as the second of four units starts. That unit is still finished, so Unit2.out
      // exists, and the third is not begun.
      window->aStop->trigger();
    });
    window->aGo->trigger();
    QCOMPARE(progress, QStringLiteral("2 of 4"));
    QVERIFY(barShown);
    QVERIFY(window->pbProgress->isHidden());
    QVERIFY(QFileInfo::exists(Path("Unit2.out")));
    QVERIFY(!QFileInfo::exists(Path("Unit3.out")));
    QVERIFY2(window->sb->currentMessage().startsWith("Aborted after 2 files: 2 formatted, stopped at 2 of 4"),
             qPrintable(window->sb->currentMessage()));
    // Stop can be used only during a run: it is off before the run and off again after it.
    QVERIFY(!window->aStop->isEnabled());
  }

  void commandsOpenTheirWindows() {
    THookRecorder hooks;
    StoreSettings();
    auto window = Window();
    QStringList shown;
    hooks.onDialog = [&](QDialog& d) {
      // Qt gives the class name with its namespace, so the expected names carry the prefix.
      shown << QString::fromLatin1(d.metaObject()->className());
      // Each window is cancelled at once, so none of them changes the settings for the next
      // command.
      d.reject();
      return static_cast<int>(QDialog::Rejected);
    };
    window->aOptions->trigger();
    window->Settings1->trigger();
    window->mnuRevertSettings->trigger();
    window->aAbout->trigger();
    // The toolbar action and the menu entry both lead to the same settings dialog.
    QCOMPARE(shown, QStringList({"plexor::TFormAllSettings", "plexor::TFormAllSettings", "plexor::TFormRevert",
                                 "plexor::TfrmAboutBox"}));
    // Nothing has been run in this folder yet, so there is no log to view.
    window->mnuViewLog->trigger();
    QCOMPARE(hooks.messages, QStringList({"No log file found"}));
    window->frBasic->edtInput->setText(Path("Unit1.pas"));
    window->aOpenFiles->trigger();
    // The recorder keeps the caption and then the start folder. The folder comes from the input
    // field: for Unit1.pas in the work folder it is the work folder with a closing slash.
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
      // Choosing the node in the tree makes its page the current frame, so this has to come before
      // CurrentFrame is cast to the page's class.
      dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName("Spaces"));
      qobject_cast<TfClarifySpaces*>(dialog.CurrentFrame)->edtSpacesPerTab->SetValue(9);
      dialog.bbOK->click();
      return dialog.result();
    };
    window->aOptions->trigger();
    // OK in the dialog changes only the settings the window holds in memory; the file still has 2
    // until the window goes.
    QCOMPARE(TSettings(settingsFile.toStdString()).Spaces().SpacesPerTab, 2);
    window->aExit->trigger();
    // The window must be gone before the file is read, because its changes are stored at the end
    // of its life.
    window.reset();
    TSettings stored(settingsFile.toStdString());
    // This copy is only for reading and must not write the file back when it goes out of scope.
    stored.WriteOnDestroy = false;
    QCOMPARE(stored.Spaces().SpacesPerTab, 9);
    QCOMPARE(stored.File().Input, std::string("/typed/Unit9.pas"));
    QCOMPARE(stored.UI().LastSettingsPage, std::string("Spaces"));
  }

  // Another program stores the settings while the window is open (the settings dialog an
  // editor started): at exit the window adds only what it changed itself.
  void settingsStoredElsewhereMeanwhileKeepTheirChanges() {
    THookRecorder hooks;
    StoreSettings();
    auto window = Window();
    // Plays the other program: it loads, changes and stores the same file while the window holds
    // its older copy.
    StoreSettings([](TSettings& s) {
      s.Returns().MaxLineLength = 123;
      s.Spaces().SpacesPerTab = 5;
    });
    window->frBasic->edtInput->setText(QStringLiteral("/typed/Unit9.pas"));
    // Both sides changed this key, 5 in the file and 9 here. The window's own change wins, whereas
    // MaxLineLength, which the window never touched, keeps the 123 stored meanwhile.
    window->Settings->Spaces().SpacesPerTab = 9;
    window.reset();
    TSettings stored(settingsFile.toStdString());
    stored.WriteOnDestroy = false;
    QCOMPARE(stored.Returns().MaxLineLength, 123);
    QCOMPARE(stored.Spaces().SpacesPerTab, 9);
    QCOMPARE(stored.File().Input, std::string("/typed/Unit9.pas"));
    QCOMPARE(stored.Log().SpecifiedDirectory, work->path().toStdString() + "/");
    QVERIFY(hooks.errors.isEmpty());
  }

  void anUnreadableSettingsFileIsReportedAndKept() {
    THookRecorder hooks;
    // The value is written as a dword, and this makes the whole file unreadable. That differs from
    // a quoted "abc", which costs only its own key: here the window starts from the defaults, with
    // 2 spaces and not 3.
    const std::string garbage = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Spaces]\n"
                                "\"SpacesPerTab\"=dword:00000003\n";
    WriteFile(settingsFile, garbage);
    {
      auto window = Window();
      QCOMPARE(hooks.errors.size(), 1);
      QVERIFY2(hooks.errors.first().contains(settingsFile), qPrintable(hooks.errors.first()));
      QCOMPARE(window->Settings->Spaces().SpacesPerTab, 2);
      // Gives the window a change it would normally store at exit, so the last check shows that
      // the file is kept even then.
      window->frBasic->edtInput->setText(QStringLiteral("/x.pas"));
    }
    // Compared after the block has destroyed the window, byte for byte.
    QCOMPARE(ReadFile(settingsFile), garbage);
  }

  void theSettingsDialogAloneStoresWhenItCloses() {
    THookRecorder hooks;
    StoreSettings();
    // RunSettingsDialog returns only when the dialog is closed, so the hook has to do all the work
    // of the user: choose the page, change the mode and press OK.
    hooks.onDialog = [&](QDialog& d) {
      auto& dialog = static_cast<TFormAllSettings&>(d);
      dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName("Basic"));
      qobject_cast<TfrBasic*>(dialog.CurrentFrame)->rgMode->Button(1)->click();
      dialog.bbOK->click();
      return dialog.result();
    };
    QCOMPARE(RunSettingsDialog(settingsFile.toStdString()), 0);
    // No main window is involved here, so the dialog's own run has to store the change and the
    // last page.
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
    // The recorder is the same for both parts, so a count of one also shows that the first part
    // raised no error.
    QCOMPARE(hooks.errors.size(), 1);
    QCOMPARE(ReadFile(settingsFile), garbage);
  }

  // The program takes one PATH, which must exist; anything else is bad usage, said on
  // standard error before any window opens.
  void theCommandLineTakesOnePathThatExists() {
    // One path that does not exist, one path too many, and a path after an option that takes none.
    const struct {
      QStringList args;
      QString error;
    } cases[] = {
        {{"/no/such/Unit1.pas"}, "vesk-plexor: /no/such/Unit1.pas: no such file or directory"},
        {{work->path(), work->path()}, "vesk-plexor: unexpected argument '" + work->path() + "'"},
        {{"--settings-dialog", work->path()}, "vesk-plexor: unexpected argument '" + work->path() + "'"},
    };
    for (const auto& c : cases) {
      QProcess program;
      // Runs the built program itself, since the exit code and standard error cannot be seen from
      // inside a window test.
      program.start(QStringLiteral(VESK_PLEXOR_BIN), c.args);
      QVERIFY(program.waitForFinished(30000));
      // Bad usage ends with 2. A program that opened its window instead would not end, and the
      // wait above would fail after 30 seconds.
      QCOMPARE(program.exitCode(), 2);
      const QString err = QString::fromLocal8Bit(program.readAllStandardError());
      QVERIFY2(err.contains(c.error), qPrintable(err));
    }
    QProcess help;
    help.start(QStringLiteral(VESK_PLEXOR_BIN), {QStringLiteral("--help")});
    QVERIFY(help.waitForFinished(30000));
    QVERIFY(QString::fromLocal8Bit(help.readAllStandardOutput()).contains(QLatin1String("[PATH]")));
  }

  // The main window stores while the dialog alone is open: the dialog adds only its changes.
  void theSettingsDialogAloneKeepsWhatAnotherProgramStoredMeanwhile() {
    THookRecorder hooks;
    StoreSettings();
    hooks.onDialog = [&](QDialog& d) {
      // Called from inside the hook, when the dialog is already open and has loaded the older
      // values. Stored any earlier, the change would simply be read in and prove nothing.
      StoreSettings([](TSettings& s) { s.Returns().MaxLineLength = 123; });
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
    // The dialog did not touch this key, so the value stored meanwhile has to survive its OK.
    QCOMPARE(stored.Returns().MaxLineLength, 123);
    QCOMPARE(stored.UI().LastSettingsPage, std::string("Basic"));
  }

  // The dialog alone names each value that did not fit its key before it shows the default.
  void theSettingsDialogAloneNamesBadValues() {
    THookRecorder hooks;
    // Two kinds of bad value: "abc" is no number at all, while "-4" is a number that the key does
    // not accept. The file itself can be read.
    WriteFile(settingsFile, "Windows Registry Editor Version 5.00\n\n"
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\n\"MaxLineLength\"=\"abc\"\n"
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Spaces]\n\"SpacesPerTab\"=\"-4\"\n");
    QStringList shown;
    hooks.onDialog = [&](QDialog& d) {
      // Copied when the dialog opens, so only messages given before that moment are seen.
      shown = hooks.messages;
      d.reject();
      return static_cast<int>(QDialog::Rejected);
    };
    QCOMPARE(RunSettingsDialog(settingsFile.toStdString()), 0);
    QCOMPARE(hooks.errors.size(), 0);
    // One message for both values, not one for each. It is a plain message and not an error, as
    // the dialog can go on with the defaults.
    QCOMPARE(shown.size(), 1);
    for (const char* key : {"Returns.MaxLineLength", "Spaces.SpacesPerTab"})
      QVERIFY2(shown.first().contains(settingsFile) && shown.first().contains(QLatin1String(key)),
               qPrintable(shown.first()));
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_test.moc"
