// The settings dialog, the revert dialog and the about page.
#include <QtTest>

#include <functional>
#include <memory>

#include "desktop/form_all_settings.h"
#include "desktop/pages/f_capitalisation.h"
#include "desktop/form_revert.h"
#include "desktop/frm_about_box.h"
#include "desktop/frm_run_summary.h"
#include "desktop/run_report.h"
#include "desktop/pages/f_clarify_spaces.h"
#include "desktop/pages/f_replace.h"
#include "desktop/pages/f_uses.h"
#include "desktop/pages/fr_reserved_caps_settings.h"
#include "desktop_test_support.h"
#include "engine/settings/settings.h"

using namespace plexor;
using namespace plexor::test;

namespace {

// Runs the modal dialogs without a user: a test stores a callback in THookRecorder::onDialog,
// Execute reaches it in place of a modal loop, and the callback selects pages, edits controls and
// presses a button before handing back the dialog's result. What it sees is copied into locals and
// checked after Execute, because the check macros use a plain return, which does not fit a lambda
// that returns int. Pages are chosen through the tree's current item, the same path a remembered
// page takes. The revert tests share one table that pairs each check box with a change to its
// section and a test for the default.
void Select(TFormAllSettings& dialog, const char* caption) {
  dialog.tvFrames->setCurrentItem(dialog.GetTreeNodeByName(QLatin1String(caption)));
}

// Gives null when the node holds no page of this class, as after Execute has returned, so select
// the page before using the result.
TfClarifySpaces* SpacesPage(TFormAllSettings& dialog) {
  return qobject_cast<TfClarifySpaces*>(TFormAllSettings::FrameOfNode(dialog.GetTreeNodeByName("Spaces")));
}

// Keeps the order of the nodes, so a comparison also checks the order of the tree.
QStringList Captions(const QList<QTreeWidgetItem*>& nodes) {
  QStringList captions;
  for (const QTreeWidgetItem* node : nodes) captions << node->text(0);
  return captions;
}

// One revert check box, a change to its section, and whether the section is back at its defaults.
struct RevertRow {
  // Labels failure messages, and also picks out the "Uses" row in
  // revertStoresAtOnceAndLeavesTheRest.
  const char* name;
  // Takes the form as an argument because the tests create a new dialog for each run while the
  // table stays the same.
  std::function<QCheckBox*(TFormRevert&)> box;
  // Must store a value that isDefault rejects; otherwise a section that was not reverted would
  // look reverted.
  std::function<void(TSettings&)> change;
  std::function<bool(TSettings&)> isDefault;
};

// One row for each section that can be reverted. For Align the change stores 99 and the default is
// 60, so isDefault turns false after the change and true again after a revert. If a default
// changes in the engine, its row here has to follow.
const RevertRow kRevertRows[] = {
    {"Align", [](TFormRevert& f) { return f.cbAlign; }, [](TSettings& s) { s.Align().MaxColumn = 99; },
     [](TSettings& s) { return s.Align().MaxColumn == 60; }},
    {"Capitalisation", [](TFormRevert& f) { return f.cbCaps; },
     [](TSettings& s) { s.Capitalisation().Types = ctUpper; },
     [](TSettings& s) { return s.Capitalisation().Types == ctLower; }},
    {"Clarify", [](TFormRevert& f) { return f.cbClarify; }, [](TSettings& s) { s.Clarify().Warnings = false; },
     [](TSettings& s) { return s.Clarify().Warnings; }},
    {"File", [](TFormRevert& f) { return f.cbFile; }, [](TSettings& s) { s.File().BackupExt = "xx"; },
     [](TSettings& s) { return s.File().BackupExt == "bak"; }},
    {"Indent", [](TFormRevert& f) { return f.cbIndent; }, [](TSettings& s) { s.Indent().IndentationSpaces = 8; },
     [](TSettings& s) { return s.Indent().IndentationSpaces == 2; }},
    {"Log", [](TFormRevert& f) { return f.cbLog; }, [](TSettings& s) { s.Log().LOG_TIME = true; },
     [](TSettings& s) { return !s.Log().LOG_TIME; }},
    {"Obfuscate", [](TFormRevert& f) { return f.cbObfuscate; }, [](TSettings& s) { s.Obfuscate().Caps = ctUpper; },
     [](TSettings& s) { return s.Obfuscate().Caps == ctLower; }},
    {"Replace", [](TFormRevert& f) { return f.cbReplace; }, [](TSettings& s) { s.Replace().Enabled = true; },
     [](TSettings& s) { return !s.Replace().Enabled; }},
    {"Spaces", [](TFormRevert& f) { return f.cbSpaces; }, [](TSettings& s) { s.Spaces().SpacesPerTab = 9; },
     [](TSettings& s) { return s.Spaces().SpacesPerTab == 2; }},
    {"Returns", [](TFormRevert& f) { return f.cbReturns; }, [](TSettings& s) { s.Returns().MaxLineLength = 33; },
     [](TSettings& s) { return s.Returns().MaxLineLength == 90; }},
    {"SpecificWordCaps", [](TFormRevert& f) { return f.cbSpecificWordCaps; },
     [](TSettings& s) { s.SpecificWordCaps().Enabled = false; },
     [](TSettings& s) { return s.SpecificWordCaps().Enabled; }},
    {"Uses", [](TFormRevert& f) { return f.cbUses; }, [](TSettings& s) { s.Uses().RemoveEnabled = true; },
     [](TSettings& s) { return !s.Uses().RemoveEnabled; }},
};

// Every section changed and stored in the settings file, as a session would leave them.
std::unique_ptr<TSettings> StoredChangedSettings(const QString& file) {
  auto settings = std::make_unique<TSettings>(file.toStdString());
  for (const RevertRow& row : kRevertRows) row.change(*settings);
  // No row covers this value, so it shows whether a revert leaves alone what has no check box.
  settings->UI().LastSettingsPage = "Align";
  // Written at once, so the file already holds the changed values before a revert dialog opens.
  settings->Write();
  return settings;
}

}  // namespace

// There is no init or cleanup: the tests keep their objects as locals. A recorder comes first and
// the settings precede the dialog that points to them, so destruction in reverse order removes the
// dialog, then the settings, and puts the real hooks back last.
class DialogsTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;

 private Q_SLOTS:
  void initTestCase() { UseTemporaryConfigHome(configHome); }

  void firstOpeningShowsNoPage() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    // Starts true and is cleared by a closed node, while empty starts false, so the test still
    // fails if the callback does not run at all.
    bool expanded = true;
    bool empty = false;
    hooks.onDialog = [&](QDialog&) {
      // Nodes without children are skipped, as they have nothing to expand.
      for (QTreeWidgetItem* node : dialog.AllNodes())
        if (node->childCount() && !node->isExpanded()) expanded = false;
      empty = !dialog.tvFrames->currentItem() && !dialog.CurrentFrame &&
              dialog.pnlSet->findChildren<TfrSettingsFrame*>().isEmpty();
      dialog.bbCancel->click();
      return dialog.result();
    };
    dialog.Execute();
    QVERIFY(expanded);
    QVERIFY(empty);
    QCOMPARE(Captions(dialog.AllNodes()),
             QStringList({"Logging", "Exclusions", "Obfuscate", "Clarify", "Spaces", "Indentation", "Returns",
                          "Blocks", "Align", "Capitalisation", "Object Pascal", "Any Word", "Find and Replace",
                          "Uses"}));
    // Closing without having chosen a page stores no page name.
    QCOMPARE(settings.UI().LastSettingsPage, std::string());
  }

  // No callback is set, so the recorder's default cancels the dialog. The 6 counts only top-level
  // nodes, while AllNodes also lists the nested ones.
  void theIdeDialogHasBasicAndAbout() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog(nullptr, true);
    dialog.Settings = &settings;
    dialog.Execute();
    const QStringList captions = Captions(dialog.AllNodes());
    QCOMPARE(captions.first(), QStringLiteral("Basic"));
    QCOMPARE(captions.last(), QStringLiteral("About"));
    QCOMPARE(dialog.tvFrames->topLevelItemCount(), 6);
  }

  // Compares the addresses of the Create functions, so no page is built. The lookup ignores case
  // and gives null for an unknown or empty caption.
  void pageClassesByCaption() {
    QVERIFY(TFormAllSettings::GetFrameType("find and REPLACE") == &TfReplace::Create);
    QVERIFY(TFormAllSettings::GetFrameType("Capitalisation") == &TfCapitalisation::Create);
    QVERIFY(TFormAllSettings::GetFrameType("No such page") == nullptr);
    QVERIFY(TFormAllSettings::GetFrameType("") == nullptr);
  }

  // The page is read from the settings when first opened and then keeps its own values: 7 is
  // typed, the stored value becomes 3 behind its back, and returning to the page still shows 7. OK
  // then writes the 7 over the 3.
  void pagesKeepTheirEditsWhileOpen() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    int shown = 0;
    bool current = false;
    hooks.onDialog = [&](QDialog&) {
      Select(dialog, "Spaces");
      SpacesPage(dialog)->edtSpacesPerTab->SetValue(7);
      Select(dialog, "Align");
      settings.Spaces().SpacesPerTab = 3;  // not read again
      Select(dialog, "Spaces");
      shown = SpacesPage(dialog)->edtSpacesPerTab->GetValue();
      current = SpacesPage(dialog)->isVisibleTo(&dialog) && dialog.CurrentFrame == SpacesPage(dialog);
      // The Returns page is never opened: it writes nothing.
      settings.Returns().MaxLineLength = 77;
      dialog.bbOK->click();
      return dialog.result();
    };
    dialog.Execute();
    QCOMPARE(shown, 7);
    QVERIFY(current);
    QCOMPARE(settings.Spaces().SpacesPerTab, 7);
    // Align was opened but not edited, so writing it back leaves its default.
    QCOMPARE(settings.Align().MaxColumn, 60);
    QCOMPARE(settings.Returns().MaxLineLength, 77);
    QCOMPARE(settings.UI().LastSettingsPage, std::string("Spaces"));
    // The pages are gone once Execute has returned, so pointers to them must not be kept beyond
    // it.
    QCOMPARE(SpacesPage(dialog), nullptr);
  }

  void cancelWritesNothingButRemembersThePage() {
    THookRecorder hooks;
    TSettings settings("");
    // The exported text covers the settings as a whole, so a stray write is noticed in sections
    // this test does not name.
    const std::string before = settings.ExportText();
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    hooks.onDialog = [&](QDialog&) {
      Select(dialog, "Spaces");
      SpacesPage(dialog)->edtSpacesPerTab->SetValue(7);
      Select(dialog, "Uses");
      qobject_cast<TfUses*>(dialog.CurrentFrame)->cbRemoveEnabled->click();
      dialog.bbCancel->click();
      return dialog.result();
    };
    dialog.Execute();
    QCOMPARE(settings.UI().LastSettingsPage, std::string("Uses"));
    // The page name is the one intended difference. It was empty in the snapshot, so it is emptied
    // again before the texts are compared.
    settings.UI().LastSettingsPage.clear();
    QCOMPARE(settings.ExportText(), before);
  }

  void closingTheWindowWritesNothingButRemembersThePage() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    hooks.onDialog = [&](QDialog&) {
      Select(dialog, "Spaces");
      SpacesPage(dialog)->edtSpacesPerTab->SetValue(7);
      // QDialog turns the closing of its window into reject(), so this takes the same path without
      // going through the Cancel button.
      dialog.reject();
      return dialog.result();
    };
    dialog.Execute();
    QCOMPARE(settings.Spaces().SpacesPerTab, 2);
    QCOMPARE(settings.UI().LastSettingsPage, std::string("Spaces"));
  }

  void capitalisationShowsAPageThatLeadsToItsTwo() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    bool capsPage = false, reservedShown = false, anyShown = false;
    hooks.onDialog = [&](QDialog&) {
      Select(dialog, "Spaces");
      Select(dialog, "Capitalisation");
      auto* caps = qobject_cast<TfCapitalisation*>(dialog.CurrentFrame);
      capsPage = caps && caps->isVisibleTo(&dialog) && !caps->lblInfo->text().isEmpty();
      // If the page is missing, the flags stay false and the checks after Execute fail, instead of
      // a null pointer being used here.
      if (caps) {
        caps->btnObjectPascal->click();
        reservedShown = qobject_cast<TfrReservedCapsSettings*>(dialog.CurrentFrame) &&
                        dialog.CurrentFrame->isVisibleTo(&dialog);
        // Back to the first page before the second button is tried. The pointer caps is still good
        // because pages live on while another one is shown.
        Select(dialog, "Capitalisation");
        caps->btnAnyWord->click();
        anyShown = dialog.tvFrames->currentItem()->text(0) == QLatin1String("Any Word");
      }
      dialog.bbCancel->click();
      return dialog.result();
    };
    dialog.Execute();
    QVERIFY(capsPage);
    QVERIFY(reservedShown);
    QVERIFY(anyShown);
  }

  // The dialog grows with its font and its page, and Tab goes tree, page, OK, Cancel.
  void resizesWithItsContentsAndTabsInReadingOrder() {
    THookRecorder hooks;
    TSettings settings("");
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    QList<QWidget*> chain;
    QSize page;
    qsizetype ok = -1;
    bool pageBetween = true;
    hooks.onDialog = [&](QDialog&) {
      // The hook replaces the modal loop that would have shown the dialog, and the layout needs a
      // shown window to react to the resize.
      dialog.show();
      Select(dialog, "Uses");
      QWidget* w = dialog.tvFrames;
      // The focus chain is a ring, so 30 steps bound the walk and contains() drops controls met a
      // second time. Controls that Tab does not reach, or that are hidden within the dialog, are
      // left out.
      for (int i = 0; i < 30; ++i, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dialog) && !chain.contains(w)) chain << w;
      ok = chain.indexOf(dialog.bbOK);
      // Everything between the tree at 0 and the OK button must lie on the current page. If OK is
      // not found, ok is -1 and this loop does not run, which the check for ok > 4 catches.
      for (qsizetype i = 1; i < ok; ++i) pageBetween = pageBetween && dialog.CurrentFrame->isAncestorOf(chain[i]);
      dialog.resize(dialog.width() + 200, dialog.height() + 150);
      // Lets the pending layout work finish before the page is measured.
      QCoreApplication::processEvents();
      page = dialog.CurrentFrame->size();
      dialog.bbCancel->click();
      return dialog.result();
    };
    dialog.Execute();
    QCOMPARE(chain.value(0), dialog.tvFrames);
    QVERIFY(ok > 4);
    QCOMPARE(chain.value(ok + 1), dialog.bbCancel);
    QVERIFY(pageBetween);
    // The page must be at least 470 by 400 to begin with and take up the whole growth of the
    // dialog, which makes 670 by 550 here.
    QVERIFY2(page.width() >= 470 + 200 && page.height() >= 400 + 150,
             qPrintable(QStringLiteral("%1x%2").arg(page.width()).arg(page.height())));
  }

  // A remembered name is matched without regard to case, and an unknown one selects nothing.
  void reopensOnTheRememberedPage_data() {
    QTest::addColumn<QString>("remembered");
    QTest::addColumn<QString>("selected");
    QTest::newRow("lower case") << "uses" << "Uses";
    QTest::newRow("node without page") << "Capitalisation" << "Capitalisation";
    QTest::newRow("unknown name") << "Nowhere" << "";
  }
  void reopensOnTheRememberedPage() {
    QFETCH(QString, remembered);
    QFETCH(QString, selected);
    THookRecorder hooks;
    TSettings settings("");
    settings.UI().LastSettingsPage = remembered.toStdString();
    TFormAllSettings dialog;
    dialog.Settings = &settings;
    QString shown;
    hooks.onDialog = [&](QDialog&) {
      // Without a current item shown stays empty, which is what the row with the unknown name
      // expects.
      if (QTreeWidgetItem* node = dialog.tvFrames->currentItem()) shown = node->text(0);
      dialog.bbCancel->click();
      return dialog.result();
    };
    dialog.Execute();
    QCOMPARE(shown, selected);
  }

  void revertTellsWhereTheSettingsAre() {
    TFormRevert dialog;
    const QStringList lines = dialog.mInfo->toPlainText().split('\n');
    // The text is there without Settings and before Execute. value() gives an empty string when
    // there are fewer lines, so a short text fails the comparison instead of stopping the program.
    QCOMPARE(lines.value(2), QStringLiteral("HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor"));
  }

  void revertEachBoxItsSection() {
    THookRecorder hooks;
    hooks.onDialog = [](QDialog& d) {
      d.accept();
      return static_cast<int>(QDialog::Accepted);
    };
    // Each of the 12 boxes is tried alone against all 12 sections. A section must be at its
    // default exactly when its own box was checked, which catches a box wired to the wrong section
    // as well as one that reverts too much.
    for (const RevertRow& chosen : kRevertRows) {
      TSettings settings("");
      for (const RevertRow& row : kRevertRows) row.change(settings);
      TFormRevert dialog;
      dialog.Settings = &settings;
      // Every box is set one way or the other, so the state the dialog starts with does not
      // matter. Rows are told apart by their address in the table.
      for (const RevertRow& row : kRevertRows) row.box(dialog)->setChecked(&row == &chosen);
      dialog.Execute();
      for (const RevertRow& row : kRevertRows)
        QVERIFY2(row.isDefault(settings) == (&row == &chosen), qPrintable(QString(chosen.name) + " / " + row.name));
    }
  }

  void revertStoresAtOnceAndLeavesTheRest() {
    THookRecorder hooks;
    QTemporaryDir dir;
    const QString file = dir.filePath("settings.reg");
    auto settings = StoredChangedSettings(file);
    TFormRevert dialog;
    dialog.Settings = settings.get();
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(box == dialog.cbUses);
    hooks.onDialog = [](QDialog& d) {
      d.accept();
      return static_cast<int>(QDialog::Accepted);
    };
    dialog.Execute();
    QVERIFY(dialog.mInfo->toPlainText().contains(file));
    // The file is read back while settings is still alive, so reread can see only what was stored
    // by the end of Execute; a write left to the destructor would come too late.
    settings->WriteOnDestroy = false;
    TSettings reread(file.toStdString());
    for (const RevertRow& row : kRevertRows)
      QVERIFY2(row.isDefault(reread) == (row.name == std::string("Uses")), row.name);
    QCOMPARE(reread.UI().LastSettingsPage, std::string("Align"));
  }

  void revertCancelledOrWithNothingCheckedRevertsNothing() {
    THookRecorder hooks;
    // The first pass cancels with the boxes as the dialog sets them, and the second presses OK
    // with every box cleared. Both must leave the exported text unchanged.
    for (bool ok : {false, true}) {
      TSettings settings("");
      for (const RevertRow& row : kRevertRows) row.change(settings);
      const std::string before = settings.ExportText();
      TFormRevert dialog;
      dialog.Settings = &settings;
      if (ok) {
        for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) box->setChecked(false);
        hooks.onDialog = [&](QDialog&) {
          dialog.bbOk->click();
          return dialog.result();
        };
      } else {
        hooks.onDialog = [&](QDialog&) {
          dialog.bbCancel->click();
          return dialog.result();
        };
      }
      dialog.Execute();
      QCOMPARE(settings.ExportText(), before);
    }
  }

  // Escape, pressed wherever the focus is, closes every dialog as Cancel would.
  void escapeClosesEveryDialog() {
    TSettings settings("");
    TFormAllSettings all;
    all.Settings = &settings;
    // Puts a page into the settings dialog first, so Escape is also tried with one showing.
    all.tvFrames->setCurrentItem(all.GetTreeNodeByName("Spaces"));
    TFormRevert revert;
    revert.Settings = &settings;
    TfrmAboutBox about;
    TRunReport report;
    report.Add(TRunReport::Failed, QStringLiteral("/a/Unit1.pas"), QStringLiteral("read only"));
    TfrmRunSummary summary(report, QStringLiteral("Finished processing 1 files"));
    for (QDialog* dialog : std::initializer_list<QDialog*>{&all, &revert, &about, &summary}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      dialog->activateWindow();
      // The key goes where a user's would, to the control with the focus, and has to travel up to
      // the dialog from there. Without a focused control the dialog gets it directly.
      QWidget* focus = dialog->focusWidget() ? dialog->focusWidget() : dialog;
      QTest::keyClick(focus, Qt::Key_Escape);
      QVERIFY2(!dialog->isVisible(), dialog->metaObject()->className());
      // A dialog could also vanish by being accepted, so the result is checked along with the
      // visibility.
      QCOMPARE(dialog->result(), static_cast<int>(QDialog::Rejected));
    }
  }

  void aboutShowsVersionAndDate() {
    TfrmAboutBox box;
    QCOMPARE(box.windowTitle(), QStringLiteral("About Vesk Plexor"));
    const QStringList lines = box.FrameAbout->mWhat->toPlainText().split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("Version 0.60"));
    QCOMPARE(lines.value(1), QStringLiteral("September 2001"));
    QVERIFY(box.FrameAbout->mWhat->isReadOnly());
    QVERIFY(box.FrameAbout->mWarning->isReadOnly());
  }

  // The two labels open the address they display, while the picture has no text and uses
  // SiteAddress. The recorder keeps the order of the clicks and starts no browser.
  void aboutLinksOpenTheirAddresses() {
    THookRecorder hooks;
    TFrameAbout about;
    QTest::mouseClick(about.lblHomePage, Qt::LeftButton);
    QTest::mouseClick(about.lblLicence, Qt::LeftButton);
    QTest::mouseClick(about.imgOpenSource, Qt::LeftButton);
    QCOMPARE(hooks.opened, QList<QUrl>({QUrl(about.lblHomePage->text()), QUrl(about.lblLicence->text()),
                                        QUrl(QLatin1String(TFrameAbout::SiteAddress))}));
  }

  void aboutTakesNoDrops() {
    TFrameAbout about;
    about.show();
    // Waits until the page is on screen, so anything set up while it is being shown is covered by
    // the checks below.
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(!about.DropEnabled);
    QVERIFY(!about.acceptDrops());
    QCOMPARE(about.DropInterface.get(), nullptr);
  }
};

// Supplies main with a QApplication, without which none of these widgets could be created.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
