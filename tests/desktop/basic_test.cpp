// The basic frame: what one run needs, as the main window shows it.
#include <QMimeData>
#include <QtTest>

#include <memory>

#include "desktop/fr_basic.h"
#include "desktop_test_support.h"
#include "base/engine_error.h"
#include "engine/settings/settings.h"

using namespace plexor;
using namespace plexor::test;

// Exercises a TfrBasic frame without a user: settings go in through Read, clicks, typing, browsing
// and drops change the controls, and the tests look at the resulting texts, captions and hidden
// rows or at what Write stores. Qt Test calls init before and cleanup after every test function,
// and again for every data row, so no row sees the controls of the one before. A slot whose name
// ends in _data fills the table for the slot of the same name without that ending.
class BasicFrameTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;
  // Declared before the frame because the frame keeps a plain pointer to it; members are destroyed
  // in reverse order, so the pointer's target goes last.
  std::unique_ptr<TSettings> settings;
  std::unique_ptr<TfrBasic> frame;

  // Builds a matching pair of settings and frame. init makes the ordinary one, and a test may call
  // this again with true to replace both.
  void Make(bool inIde = false) {
    settings = std::make_unique<TSettings>("");
    frame = std::make_unique<TfrBasic>(nullptr, inIde);
    frame->Settings = settings.get();
  }

 private Q_SLOTS:
  // Runs once, ahead of the first init, so the configuration directory is already redirected when
  // the first TSettings is constructed.
  void initTestCase() { UseTemporaryConfigHome(configHome); }
  void init() { Make(); }
  void cleanup() {
    // The frame goes first, while the settings it points to still exist.
    frame.reset();
    settings.reset();
  }

  void readAndWriteTheirFourKeys() {
    settings->File().SourceMode = fmDirectoryRecursive;
    settings->File().BackupMode = cmInPlaceWithBackup;
    settings->File().Input = "/src/";
    settings->Obfuscate().Enabled = true;
    frame->Read();
    QCOMPARE(frame->rgFileRecurse->ItemIndex(), 2);
    QCOMPARE(frame->rgBackup->ItemIndex(), 1);
    QCOMPARE(frame->edtInput->text(), QStringLiteral("/src/"));
    QCOMPARE(frame->rgMode->ItemIndex(), 1);
    QCOMPARE(frame->lblInput->text(), QStringLiteral("Start directory"));

    // A second settings object receives the write, so the recursive mode, the backup mode and the
    // path can reach it only through the controls, which were filled from the first one.
    TSettings other("");
    frame->Settings = &other;
    frame->rgMode->Button(0)->click();
    frame->Write();
    QCOMPARE(other.File().SourceMode, fmDirectoryRecursive);
    QCOMPARE(other.File().BackupMode, cmInPlaceWithBackup);
    QCOMPARE(other.File().Input, std::string("/src/"));
    QCOMPARE(other.Obfuscate().Enabled, false);
  }

  // A null Settings is an error for both directions, whereas DisplayOutputFile accepts it and
  // shows an empty name.
  void readAndWriteNeedSettings() {
    frame->Settings = nullptr;
    QVERIFY_THROWS_EXCEPTION(EngineError, frame->Read());
    QVERIFY_THROWS_EXCEPTION(EngineError, frame->Write());
  }

  // The mode is the button index: 0 a file, 1 a directory, 2 a directory tree. Modes 1 and 2 keep
  // the text up to its last separator, so "/src" becomes "/" because "src" counts as a file name,
  // while "/src/" stays whole.
  void filesGroupTakesTheDirectoryPart_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("caption");
    QTest::newRow("file to directory") << "/src/Unit1.pas" << 1 << "/src/" << "Directory";
    QTest::newRow("no trailing separator") << "/src" << 2 << "/" << "Start directory";
    QTest::newRow("deeper, no separator") << "/home/me/src" << 1 << "/home/me/" << "Directory";
    QTest::newRow("directory stays") << "/home/me/src/" << 2 << "/home/me/src/" << "Start directory";
    QTest::newRow("empty becomes a lone separator") << "" << 1 << "/" << "Directory";
    QTest::newRow("single file leaves the text") << "/src/" << 0 << "/src/" << "Input file";
  }
  void filesGroupTakesTheDirectoryPart() {
    QFETCH(QString, input);
    QFETCH(int, mode);
    QFETCH(QString, expected);
    QFETCH(QString, caption);
    frame->Read();
    // Start on another button than the one to be clicked (1 for mode 0, otherwise 0), since
    // clicking a button that is already checked changes nothing.
    frame->rgFileRecurse->SetItemIndex(mode == 0 ? 1 : 0);
    frame->edtInput->setText(input);
    bool changed = false;
    // Attached after the set-up, so changed can be set only by the click. A failed QCOMPARE in
    // here leaves just the lambda, but the test is already marked as failed.
    frame->OnChange = [&](TfrSettingsFrame* sender) {
      QCOMPARE(sender, frame.get());
      changed = true;
    };
    frame->rgFileRecurse->Button(mode)->click();
    QCOMPARE(frame->edtInput->text(), expected);
    QCOMPARE(frame->lblInput->text(), caption);
    QVERIFY(changed);
  }

  void outputRowFollowsTheGroups_data() {
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("backup");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("shown");
    QTest::newRow("backup") << 0 << 1 << "Backup file" << "/src/Unit1.bak" << true;
    QTest::newRow("output") << 0 << 2 << "Output file" << "/src/Unit1.out" << true;
    QTest::newRow("in place") << 0 << 0 << "" << "" << false;
    QTest::newRow("directory") << 1 << 1 << "Backup file" << "" << false;
  }
  void outputRowFollowsTheGroups() {
    QFETCH(int, source);
    QFETCH(int, backup);
    QFETCH(QString, caption);
    QFETCH(QString, output);
    QFETCH(bool, shown);
    frame->Read();
    frame->edtInput->setText(QStringLiteral("/src/Unit1.pas"));
    frame->rgFileRecurse->Button(source)->click();
    frame->rgBackup->Button(backup)->click();
    QCOMPARE(frame->lblOutput->text(), caption);
    // The output column means nothing for a hidden row, so it is compared only when the row is
    // shown.
    if (shown) QCOMPARE(frame->edtOutput->text(), output);
    // isHidden reads the control's own flag. The frame itself is not on screen here, so isVisible
    // would be false for every control.
    QCOMPARE(!frame->edtOutput->isHidden(), shown);
    QCOMPARE(!frame->lblOutput->isHidden(), shown);
  }

  void outputNameFollowsTyping() {
    frame->Read();
    frame->rgBackup->Button(1)->click();
    QTest::keyClicks(frame->edtInput, QStringLiteral("/a/b.pas"));
    QCOMPARE(frame->edtOutput->text(), QStringLiteral("/a/b.bak"));
  }

  // Index -1 means that no button is chosen. Setting it must not throw by itself; the exception
  // belongs to DisplayOutputFile, which has no case for it.
  void badBackupIndexIsAnError() {
    frame->rgBackup->SetItemIndex(-1);
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, frame->DisplayOutputFile());
  }

  // The same input and backup choice give "/src/Unit1.bak" when settings are present.
  void withoutSettingsTheOutputIsEmpty() {
    frame->Settings = nullptr;
    frame->rgBackup->SetItemIndex(1);
    frame->edtInput->setText(QStringLiteral("/src/Unit1.pas"));
    frame->DisplayOutputFile();
    QCOMPARE(frame->edtOutput->text(), QString());
  }

  // The three indexes pick the verb, the object and the ending of the hint in that order, so 0, 1,
  // 1 gives "Format", "directory" and "with backup".
  void goHints_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("backup");
    QTest::addColumn<QString>("hint");
    QTest::newRow("clarify file in place") << 0 << 0 << 0 << "Format file in place";
    QTest::newRow("obfuscate tree output") << 1 << 2 << 2 << "Obfuscate directory heirarchy to output";
    QTest::newRow("clarify directory backup") << 0 << 1 << 1 << "Format directory with backup";
  }
  void goHints() {
    QFETCH(int, mode);
    QFETCH(int, source);
    QFETCH(int, backup);
    QFETCH(QString, hint);
    frame->rgMode->SetItemIndex(mode);
    frame->rgFileRecurse->SetItemIndex(source);
    frame->rgBackup->SetItemIndex(backup);
    QCOMPARE(frame->GetGoHint(), hint);
  }

  void browseForAFile() {
    // From here on the recorder answers the file dialogs. Its destructor restores the defaults
    // even when a failed check returns early.
    THookRecorder hooks;
    frame->Read();
    frame->rgBackup->Button(2)->click();
    frame->edtInput->setText(QStringLiteral("/src/Old.pas"));
    hooks.openFileResult = QStringLiteral("/x/New.pas");
    frame->sbOpenClick();
    QCOMPARE(hooks.openFileCalls, QStringList({"Select a Delphi source file", "/src/"}));
    QCOMPARE(frame->edtInput->text(), QStringLiteral("/x/New.pas"));
    QCOMPARE(frame->edtOutput->text(), QStringLiteral("/x/New.out"));

    // An empty result stands for a cancelled dialog, which must leave the input alone.
    hooks.openFileResult.clear();
    frame->sbOpenClick();
    QCOMPARE(frame->edtInput->text(), QStringLiteral("/x/New.pas"));
  }

  void browseForAFolder() {
    THookRecorder hooks;
    frame->Read();
    frame->rgFileRecurse->Button(1)->click();
    // This folder exists, so it is offered as the start directory once the file name is cut off.
    // The picked folder then gains a trailing separator.
    frame->edtInput->setText(configHome.path() + QStringLiteral("/Unit1.pas"));
    hooks.directoryResult = QStringLiteral("/picked");
    frame->sbOpenClick();
    QCOMPARE(hooks.directoryCalls, QStringList({"select a directory", configHome.path() + "/"}));
    QCOMPARE(frame->edtInput->text(), QStringLiteral("/picked/"));

    // A start folder that does not exist is not preselected; cancelling keeps the text.
    hooks.directoryCalls.clear();
    hooks.directoryResult.clear();
    frame->edtInput->setText(QStringLiteral("/no/such/folder/x"));
    frame->sbOpenClick();
    QCOMPARE(hooks.directoryCalls, QStringList({"select a directory", ""}));
    QCOMPARE(frame->edtInput->text(), QStringLiteral("/no/such/folder/x"));
  }

  void dropsSetTheInput_data() {
    QTest::addColumn<QList<QUrl>>("urls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("three files: the last stays")
        << QList<QUrl>{QUrl::fromLocalFile("/a/One.pas"), QUrl::fromLocalFile("/a/Two.pas"),
                       QUrl::fromLocalFile("/a/Three.pas")}
        << "" << "/a/Three.pas";
    QTest::newRow("text") << QList<QUrl>{} << "/typed/Name.pas" << "/typed/Name.pas";
  }
  void dropsSetTheInput() {
    QFETCH(QList<QUrl>, urls);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    frame->Read();
    frame->rgBackup->Button(1)->click();
    frame->show();
    QVERIFY(QTest::qWaitForWindowExposed(frame.get()));
    QMimeData data;
    // Only the format under test goes into the data, so the frame meets either URLs or text, not
    // an empty version of the other.
    if (!urls.isEmpty()) data.setUrls(urls);
    if (!text.isEmpty()) data.setText(text);
    const QPoint at = frame->edtInput->geometry().center();
    // The events are built by hand and sent to the frame itself, the enter before the drop as in a
    // real drag.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(frame.get(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(frame->edtInput->text(), expected);
    QCOMPARE(frame->edtOutput->text(), QString(expected).replace(".pas", ".bak"));
  }

  void inTheIdeOnlyTheModeShows() {
    Make(true);
    settings->File().Input = "/src/Unit1.pas";
    settings->File().BackupMode = cmInPlaceWithBackup;
    frame->Read();
    for (QWidget* w : std::initializer_list<QWidget*>{frame->lblInput, frame->edtInput, frame->sbOpen,
                                                      frame->lblOutput, frame->edtOutput, frame->rgFileRecurse,
                                                      frame->rgBackup})
      QVERIFY(w->isHidden());
    QVERIFY(!frame->rgMode->isHidden());
    // The hidden label still gets its caption, but the output name stays empty although Input and
    // BackupMode would give one in the ordinary frame.
    QCOMPARE(frame->lblOutput->text(), QStringLiteral("Backup file"));
    QCOMPARE(frame->edtOutput->text(), QString());
  }
};

// Creates the QApplication that widgets need before the test object. The .moc include must follow
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(BasicFrameTest)
#include "basic_test.moc"
