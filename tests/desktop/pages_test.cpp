// The settings pages: each edits exactly its keys, keeps dependent controls in step, and
// keeps its integer boxes in range.
#include <QCoreApplication>
#include <QMimeData>
#include <QtTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "desktop/form_all_settings.h"
#include "desktop/pages/f_clarify_align.h"
#include "desktop/pages/f_clarify_indent.h"
#include "desktop/pages/f_clarify_returns.h"
#include "desktop/pages/f_clarify_spaces.h"
#include "desktop/pages/f_exclude_files.h"
#include "desktop/pages/f_files.h"
#include "desktop/pages/f_replace.h"
#include "desktop/pages/f_uses.h"
#include "desktop/pages/fr_any_caps_settings.h"
#include "desktop/pages/fr_reserved_caps_settings.h"
#include "desktop_test_support.h"
#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"

using namespace plexor;
using namespace plexor::test;

namespace {

// Drives the settings pages without the dialog around them: a page is created from its caption,
// handed a TSettings, filled by Read and stored back by Write. Most of the expectations sit in
// tables (keys by page, check boxes with their dependents, typed keys), and the test slots loop
// over them, so a new page or control usually needs a new row and no new code. MakePage returns
// null for a caption without a frame class. It passes the settings on as a plain pointer, so they
// have to live for as long as the page uses them.
std::unique_ptr<TfrSettingsFrame> MakePage(const char* caption, TSettings* settings) {
  const TFrameClass frameClass = TFormAllSettings::GetFrameType(QLatin1String(caption));
  if (!frameClass) return nullptr;
  std::unique_ptr<TfrSettingsFrame> page(frameClass(nullptr));
  page->Settings = settings;
  return page;
}

// The cast gives null when the page is of another class, and the callers use the result at once,
// so the caption and the Page type of a table row have to belong together.
template <typename Page>
Page* As(TfrSettingsFrame* page) {
  return qobject_cast<Page*>(page);
}

// Every key a page edits, set away from its default.
struct PageKeys {
  // Both the key for finding the frame class and the text shown when the row fails.
  const char* caption;
  // Applied to settings that hold the defaults. A key left out here stays at its default on both
  // sides of the comparison, so its loss in Write would go unnoticed.
  std::function<void(TSettings&)> change;
};

// A new key of a page belongs in its row, with a value that differs from the default and that its
// control accepts. Pages may share a section: Returns and Blocks both edit TSetReturns, and
// Logging, Exclusions and Basic all edit the File section.
const PageKeys kPageKeys[] = {
    {"Logging",
     [](TSettings& s) {
       s.Log().LogLevel = eLogTokens;
       s.Log().LogPlace = eLogSpecifiedDir;
       // The closing slash is part of the stored form: a folder picked as "/logs" is kept as
       // "/logs/".
       s.Log().SpecifiedDirectory = "/var/logs/";
       s.Log().ViewLogAfterRun = true;
       s.Log().LOG_TIME = true;
       // The extensions live in the File section although the Logging page edits them. Two
       // characters fit the backup box, which stops at three.
       s.File().BackupExt = "bk";
       s.File().OutputExt = "o";
     }},
    {"Exclusions",
     [](TSettings& s) {
       s.File().ExclusionsFiles = {"Unit1", "Two"};
       s.File().ExclusionsDirs = {"sub", "other"};
     }},
    {"Obfuscate",
     [](TSettings& s) {
       s.Obfuscate().Caps = ctMixed;
       s.Obfuscate().RemoveComments = false;
       s.Obfuscate().RemoveWhiteSpace = false;
       s.Obfuscate().RemoveIndent = false;
       s.Obfuscate().RebreakLines = false;
     }},
    {"Clarify",
     [](TSettings& s) {
       s.Clarify().OnceOffs = true;
       s.Clarify().Warnings = false;
     }},
    {"Spaces",
     [](TSettings& s) {
       TSetSpaces& p = s.Spaces();
       p.TabsToSpaces = false;
       p.SpacesToTabs = true;
       // The two widths differ, so boxes mixed up in Read or Write would show. TabsToSpaces is off
       // in this row, which disables the box for SpacesPerTab, yet its 7 still has to reach the
       // settings: a disabled control is written like an enabled one.
       p.SpacesForTab = 5;
       p.SpacesPerTab = 7;
       p.FixSpacing = false;
       p.SpaceBeforeClassHeritage = true;
       // Six different numbers for six similar boxes, so that swapping two of them in either Read
       // or Write changes the exported text.
       p.SpacesBeforeColonVar = 1;
       p.SpacesBeforeColonParam = 2;
       p.SpacesBeforeColonFn = 3;
       p.SpacesBeforeColonClass = 4;
       p.SpacesBeforeColonCaseLabel = 5;
       p.SpacesBeforeColonLabel = 6;
     }},
    {"Indentation",
     [](TSettings& s) {
       TSetIndent& p = s.Indent();
       p.IndentationSpaces = 4;
       p.FirstLevelIndent = 7;
       p.HasFirstLevelIndent = true;
       p.IndentGlobals = false;
       p.IndentClasses = false;
       p.IndentProcedures = false;
       p.IndentBeginEnd = true;
       // A negative value is fine here, as this box goes down to -10, while the boxes for block
       // spaces and first level refuse a minus.
       p.IndentbeginEndSpaces = -3;
       p.KeepCommentsWithCodeInProcs = false;
       p.KeepCommentsWithCodeInGlobals = false;
       p.KeepCommentsWithCodeInClassDef = false;
     }},
    {"Returns",
     [](TSettings& s) {
       TSetReturns& p = s.Returns();
       p.RebreakLines = false;
       // RebreakLines is off, so the box for this number is disabled; the number has to survive
       // the round trip all the same.
       p.MaxLineLength = 120;
       p.RemoveBadReturns = false;
       p.AddGoodReturns = false;
       p.RemoveExpressionReturns = true;
       p.RemoveVarReturns = false;
       p.NoReturnsInProperty = false;
       p.RemoveProcedureDefReturns = true;
       p.RemoveReturns = false;
       p.RemoveVarBlankLines = true;
       p.RemoveProcHeaderBlankLines = false;
       p.NumReturnsAfterFinalEnd = 3;
       p.ReturnChars = rcCrLf;
     }},
    {"Blocks",
     [](TSettings& s) {
       TSetReturns& p = s.Returns();
       p.Block = eAlways;
       p.BlockBegin = eNever;
       p.Label = eNever;
       p.LabelBegin = eAlways;
       p.EndElse = eNever;
     }},
    {"Align",
     [](TSettings& s) {
       TSetAlign& p = s.Align();
       p.AlignAssign = true;
       p.AlignConst = true;
       p.AlignTypedef = true;
       p.AlignVars = true;
       p.MinColumn = 5;
       // Kept above MinColumn and below the 150 at which the column box stops, so that no
       // correction by the page can blur the comparison.
       p.MaxColumn = 70;
       p.MaxVariance = 20;
       p.InterfaceOnly = true;
     }},
    {"Object Pascal",
     [](TSettings& s) {
       TSetCaps& p = s.Capitalisation();
       // Switching the page off disables its five choice groups, but their values below must still
       // be stored.
       p.Enabled = false;
       p.ReservedWords = ctUpper;
       p.Operators = ctMixed;
       p.Directives = ctLeaveAlone;
       p.Constants = ctUpper;
       p.Types = ctMixed;
     }},
    {"Any Word",
     [](TSettings& s) {
       s.SpecificWordCaps().Enabled = false;
       s.SpecificWordCaps().Words = {"MyWord", "TStringList"};
     }},
    {"Find and replace",
     [](TSettings& s) {
       s.Replace().Enabled = true;
       // One line has a blank after its semicolon and the other has none; replaceRebuildsItsLists
       // covers how such lines are split into pairs.
       s.Replace().Words = {"foo; bar", "a;b"};
     }},
    {"Uses",
     [](TSettings& s) {
       TSetUses& p = s.Uses();
       p.RemoveEnabled = true;
       p.InsertInterfaceEnabled = true;
       p.InsertImplementationEnabled = true;
       p.FindReplaceEnabled = true;
       p.Remove = {"Old"};
       p.InsertInterface = {"IntfA", "IntfB"};
       p.InsertImplementation = {"ImplA"};
       p.Find = {"FindA"};
       p.Replace = {"ReplA"};
     }},
    {"Basic",
     [](TSettings& s) {
       s.Obfuscate().Enabled = true;
       s.File().SourceMode = fmDirectory;
       s.File().BackupMode = cmInPlace;
       s.File().Input = "/src/";
     }},
    {"About", [](TSettings&) {}},
};

// A check box and the controls enabled exactly when it is checked.
struct Dependency {
  const char* caption;
  const char* box;
  // A function and not a widget pointer, because the table outlives the pages: the check box is
  // looked up anew on every page the test creates.
  std::function<QCheckBox*(TfrSettingsFrame*)> check;
  // A list, since one check box can govern several controls, such as the find and replace memos of
  // the Uses page.
  std::function<QList<QWidget*>(TfrSettingsFrame*)> dependents;
  // Sets the key behind the check box before Read, so that the starting state comes from the
  // settings and not from a click.
  std::function<void(TSettings&, bool)> key;
};

// The two tab rows are easy to confuse: tabs to spaces governs edtSpacesPerTab, and spaces to tabs
// governs edtSpacesForTab.
const Dependency kDependencies[] = {
    {"Spaces", "tabs to spaces", [](auto* p) { return As<TfClarifySpaces>(p)->cbTabsToSpaces; },
     [](auto* p) { return QList<QWidget*>{As<TfClarifySpaces>(p)->edtSpacesPerTab}; },
     [](TSettings& s, bool on) { s.Spaces().TabsToSpaces = on; }},
    {"Spaces", "spaces to tabs", [](auto* p) { return As<TfClarifySpaces>(p)->cbSpacesToTabs; },
     [](auto* p) { return QList<QWidget*>{As<TfClarifySpaces>(p)->edtSpacesForTab}; },
     [](TSettings& s, bool on) { s.Spaces().SpacesToTabs = on; }},
    {"Indentation", "begin/end", [](auto* p) { return As<TfClarifyIndent>(p)->cbIndentBeginEnd; },
     [](auto* p) { return QList<QWidget*>{As<TfClarifyIndent>(p)->eIndentBeginEndSpaces}; },
     [](TSettings& s, bool on) { s.Indent().IndentBeginEnd = on; }},
    {"Indentation", "first level", [](auto* p) { return As<TfClarifyIndent>(p)->cbHasFirstLevelIndent; },
     [](auto* p) { return QList<QWidget*>{As<TfClarifyIndent>(p)->eFirstLevelIndent}; },
     [](TSettings& s, bool on) { s.Indent().HasFirstLevelIndent = on; }},
    {"Returns", "rebreak", [](auto* p) { return As<TfClarifyReturns>(p)->cbRebreakLines; },
     [](auto* p) { return QList<QWidget*>{As<TfClarifyReturns>(p)->edtMaxLineLength}; },
     [](TSettings& s, bool on) { s.Returns().RebreakLines = on; }},
    {"Object Pascal", "enable", [](auto* p) { return As<TfrReservedCapsSettings>(p)->cbEnable; },
     [](auto* p) {
       auto* page = As<TfrReservedCapsSettings>(p);
       return QList<QWidget*>{page->rgReservedWords, page->rgOperators, page->rgDirectives, page->rgConstants,
                              page->rgTypes};
     },
     [](TSettings& s, bool on) { s.Capitalisation().Enabled = on; }},
    {"Any Word", "enable", [](auto* p) { return As<TfrAnyCapsSettings>(p)->cbEnableAnyWords; },
     [](auto* p) { return QList<QWidget*>{As<TfrAnyCapsSettings>(p)->mWords}; },
     [](TSettings& s, bool on) { s.SpecificWordCaps().Enabled = on; }},
    {"Find and replace", "enable", [](auto* p) { return As<TfReplace>(p)->cbEnable; },
     [](auto* p) { return QList<QWidget*>{As<TfReplace>(p)->mWords}; },
     [](TSettings& s, bool on) { s.Replace().Enabled = on; }},
    {"Uses", "remove", [](auto* p) { return As<TfUses>(p)->cbRemoveEnabled; },
     [](auto* p) { return QList<QWidget*>{As<TfUses>(p)->mRemove}; },
     [](TSettings& s, bool on) { s.Uses().RemoveEnabled = on; }},
    {"Uses", "interface", [](auto* p) { return As<TfUses>(p)->cbInsertInterface; },
     [](auto* p) { return QList<QWidget*>{As<TfUses>(p)->mInsertInterface}; },
     [](TSettings& s, bool on) { s.Uses().InsertInterfaceEnabled = on; }},
    {"Uses", "implementation", [](auto* p) { return As<TfUses>(p)->cbInsertImplementation; },
     [](auto* p) { return QList<QWidget*>{As<TfUses>(p)->mInsertImplementation}; },
     [](TSettings& s, bool on) { s.Uses().InsertImplementationEnabled = on; }},
    {"Uses", "replace", [](auto* p) { return As<TfUses>(p)->cbFindReplace; },
     [](auto* p) { return QList<QWidget*>{As<TfUses>(p)->mFind, As<TfUses>(p)->mReplace}; },
     [](TSettings& s, bool on) { s.Uses().FindReplaceEnabled = on; }},
};

// Keys typed into an emptied integer box, and the text it is left with.
struct Typing {
  const char* caption;
  const char* box;
  std::function<TVkIntegerEdit*(TfrSettingsFrame*)> edit;
  // Sent one key at a time, so the box judges each intermediate text and not just the final one.
  const char* keys;
  const char* text;
};

// A refused key leaves the text as it was, and typing goes on from there. With "256" the box takes
// 2 and 25, refuses the 6 and ends with "25". With "-15" it refuses the minus and still takes 1
// and 5. With "05" the leading 0 is dropped and the 5 stays.
const Typing kTypings[] = {
    {"Spaces", "spaces per tab refuses 13", [](auto* p) { return As<TfClarifySpaces>(p)->edtSpacesPerTab; }, "13",
     "1"},
    {"Spaces", "colon box refuses a minus", [](auto* p) { return As<TfClarifySpaces>(p)->eSpaceBeforeColonVar; },
     "-15", "15"},
    {"Spaces", "colon box refuses 256", [](auto* p) { return As<TfClarifySpaces>(p)->eSpaceBeforeColonVar; },
     "256", "25"},
    {"Indentation", "begin/end takes -10",
     [](auto* p) { return As<TfClarifyIndent>(p)->eIndentBeginEndSpaces; }, "-10", "-10"},
    {"Indentation", "begin/end refuses -11",
     [](auto* p) { return As<TfClarifyIndent>(p)->eIndentBeginEndSpaces; }, "-11", "-1"},
    {"Indentation", "block spaces refuse a minus", [](auto* p) { return As<TfClarifyIndent>(p)->edtIndentSpaces; },
     "-4", "4"},
    {"Returns", "line length refuses 256", [](auto* p) { return As<TfClarifyReturns>(p)->edtMaxLineLength; },
     "256", "25"},
    {"Returns", "line length refuses 0", [](auto* p) { return As<TfClarifyReturns>(p)->edtMaxLineLength; },
     "0", ""},
    {"Returns", "line length takes 1", [](auto* p) { return As<TfClarifyReturns>(p)->edtMaxLineLength; },
     "1", "1"},
    {"Indentation", "first level refuses a minus",
     [](auto* p) { return As<TfClarifyIndent>(p)->eFirstLevelIndent; }, "-2", "2"},
    {"Returns", "final end takes 0", [](auto* p) { return As<TfClarifyReturns>(p)->eNumReturnsAfterFinalEnd; },
     "0", "0"},
    {"Align", "variance refuses a leading 0", [](auto* p) { return As<TfClarifyAlign>(p)->edtMaxVariance; }, "05",
     "5"},
    {"Align", "columns stop at 150", [](auto* p) { return As<TfClarifyAlign>(p)->edtMaxColumn; }, "151", "15"},
};

}  // namespace

// Qt Test calls the private slots in the order of their declaration, with initTestCase before the
// rest. A slot whose name ends in _data is no test of its own: it supplies the rows for the slot
// of the same name without the ending.
class PagesTest : public QObject {
  Q_OBJECT

  QTemporaryDir configHome;

 private Q_SLOTS:
  // configHome is a member so that the directory exists until the test object is destroyed, when
  // QTemporaryDir removes it.
  void initTestCase() { UseTemporaryConfigHome(configHome); }

  // Read shows every key; Write stores those keys and nothing else.
  void everyPageEditsExactlyItsKeys() {
    const std::string defaults = TSettings("").ExportText();
    for (const PageKeys& row : kPageKeys) {
      TSettings changed("");
      row.change(changed);
      // About has no keys, so its export equals the defaults. The std::string makes this a
      // comparison of text; two char pointers would be compared by address.
      if (row.caption != std::string("About"))
        QVERIFY2(changed.ExportText() != defaults, row.caption);
      // The page is filled from one settings object and written into another. Writing back into
      // the first would prove nothing, since the expected values are already there.
      auto page = MakePage(row.caption, &changed);
      QVERIFY2(page, row.caption);
      page->Read();
      TSettings fresh("");
      page->Settings = &fresh;
      page->Write();
      // fresh began with the defaults, so a key that Read or Write skips still has its default
      // here and the two texts differ.
      QVERIFY2(fresh.ExportText() == changed.ExportText(), row.caption);
    }
  }

  // A page without settings must report an EngineError from Read and Write instead of using the
  // null pointer. About is left out because it has no keys to load or store.
  void readAndWriteNeedSettings() {
    for (const PageKeys& row : kPageKeys) {
      if (row.caption == std::string("About")) continue;
      auto page = MakePage(row.caption, nullptr);
      QVERIFY_THROWS_EXCEPTION(EngineError, page->Read());
      QVERIFY_THROWS_EXCEPTION(EngineError, page->Write());
    }
  }

  void dependentControlsFollowTheirCheckBox() {
    for (const Dependency& row : kDependencies) {
      const QByteArray name = QByteArray(row.caption) + ": " + row.box;
      // Starting from both states covers both directions: off, then clicked on, and on, then
      // clicked off.
      for (bool on : {false, true}) {
        TSettings settings("");
        row.key(settings, on);
        auto page = MakePage(row.caption, &settings);
        page->Read();
        // First check, before any click: Read alone must bring the dependents in step, even if the
        // loaded state equals the one the box was created with.
        for (QWidget* w : row.dependents(page.get())) QVERIFY2(w->isEnabled() == on, name);
        // click() acts like a user and emits clicked as well as toggled; setChecked would miss a
        // page that listens to clicked.
        row.check(page.get())->click();
        for (QWidget* w : row.dependents(page.get())) QVERIFY2(w->isEnabled() == !on, name);
      }
    }
  }

  void integerBoxesKeepTheirRange() {
    for (const Typing& row : kTypings) {
      TSettings settings("");
      auto page = MakePage(row.caption, &settings);
      page->Read();
      TVkIntegerEdit* edit = row.edit(page.get());
      // Some of these boxes are disabled while their check box is off, and a disabled widget takes
      // no keys. Enabling it here makes the row independent of the default settings.
      edit->setEnabled(true);
      // Read has put the current value into the box; without clearing it, the typed keys would be
      // added to that number.
      edit->clear();
      QTest::keyClicks(edit, QLatin1String(row.keys));
      QVERIFY2(edit->Text() == QLatin1String(row.text),
               qPrintable(QStringLiteral("%1 (%2): got \"%3\"").arg(row.caption, row.box, edit->Text())));
    }
  }

  // Every integer key has a box, and every box exactly the bounds of its key.
  void integerBoxesTakeTheKeyTablesBounds() {
    // One list comes from the widgets and one from the key table; comparing them at the end finds
    // a key without a box as well as a box without a key.
    QStringList boxes, keys;
    for (const TKeyInfo& info : SettingsKeys())
      if (info.Kind == TKeyKind::Integer) keys << QString::fromStdString(info.Section + "." + info.Key);
    for (const PageKeys& row : kPageKeys) {
      TSettings settings("");
      auto page = MakePage(row.caption, &settings);
      for (TVkIntegerEdit* edit : page->findChildren<TVkIntegerEdit*>()) {
        // The page marks each box with a dynamic property of the form section, dot, key. A box
        // without it yields an empty string and fails the next check.
        const QString key = edit->property("settingsKey").toString();
        const QByteArray name = QByteArray(row.caption) + ": " + key.toLatin1();
        QVERIFY2(key.contains(QLatin1Char('.')), name);
        // Splits at the first dot: the part before it is the section, and everything after it is
        // the key, further dots included.
        const auto bounds = KeyBounds(key.section(QLatin1Char('.'), 0, 0).toStdString(),
                                      key.section(QLatin1Char('.'), 1).toStdString());
        QVERIFY2(bounds.has_value(), name);
        QVERIFY2(edit->HasMinValue() && edit->HasMaxValue(), name);
        QVERIFY2(edit->MinValue() == bounds->Min && edit->MaxValue() == bounds->Max, name);
        boxes << key;
      }
    }
    // Pages list their boxes in their own order, so both lists are sorted before the comparison.
    // Duplicates stay in, which means that two boxes for one key fail the test too.
    boxes.sort();
    keys.sort();
    QCOMPARE(boxes, keys);
  }

  // An emptied box, or one given a number out of its bounds, keeps its last valid value, in
  // the settings and, once left, on the screen.
  void anEmptiedOrOutOfRangeBoxKeepsItsLastValue_data() {
    // These texts are set by SetText and not typed, so they get past the check on single keys and
    // leave the box holding something it cannot store.
    QTest::addColumn<QString>("text");
    QTest::newRow("emptied") << "";
    QTest::newRow("minus alone") << "-";
    QTest::newRow("above the bound") << "999";
    QTest::newRow("no number") << "12a";
  }
  void anEmptiedOrOutOfRangeBoxKeepsItsLastValue() {
    QFETCH(QString, text);
    TSettings settings("");
    // Loaded as 90 and then changed to 100, so the expected 100 shows that the box falls back to
    // the last valid text and not to the value that Read put in.
    settings.Returns().MaxLineLength = 90;
    auto page = MakePage("Returns", &settings);
    page->Read();
    TVkIntegerEdit* box = As<TfClarifyReturns>(page.get())->edtMaxLineLength;
    box->SetText(QStringLiteral("100"));
    box->SetText(text);
    // Written while the bad text is still in the box: the stored value must be right even if the
    // user never left the control.
    page->Write();
    QCOMPARE(settings.Returns().MaxLineLength, 100);
    // Leaving the control is what puts the number back on the screen.
    LeaveControl(box);
    QCOMPARE(box->Text(), QStringLiteral("100"));
  }

  // The box just left wins and the other one moves to it: 70 and 60 become 70 and 70 after leaving
  // min, while 20 and 10 become 10 and 10 after leaving max. Leaving the variance box acts like
  // leaving max.
  void alignKeepsTheColumnsInOrder_data() {
    QTest::addColumn<int>("minColumn");
    QTest::addColumn<int>("maxColumn");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("expectedMin");
    QTest::addColumn<int>("expectedMax");
    QTest::newRow("leaving min raises max") << 70 << 60 << "min" << 70 << 70;
    QTest::newRow("leaving max lowers min") << 20 << 10 << "max" << 10 << 10;
    QTest::newRow("leaving variance checks max") << 20 << 10 << "variance" << 10 << 10;
    QTest::newRow("in order stays") << 10 << 20 << "min" << 10 << 20;
  }
  void alignKeepsTheColumnsInOrder() {
    QFETCH(int, minColumn);
    QFETCH(int, maxColumn);
    QFETCH(QString, left);
    QFETCH(int, expectedMin);
    QFETCH(int, expectedMax);
    TSettings settings("");
    settings.Align().MinColumn = minColumn;
    settings.Align().MaxColumn = maxColumn;
    auto holder = MakePage("Align", &settings);
    auto* page = As<TfClarifyAlign>(holder.get());
    page->Read();
    // Read leaves loaded values alone.
    QCOMPARE(page->edtMinColumn->GetValue(), minColumn);
    QCOMPARE(page->edtMaxColumn->GetValue(), maxColumn);
    // Any text other than min or max selects the variance box, so a misspelt row would test that
    // one.
    LeaveControl(left == "min" ? page->edtMinColumn : left == "max" ? page->edtMaxColumn : page->edtMaxVariance);
    QCOMPARE(page->edtMinColumn->GetValue(), expectedMin);
    QCOMPARE(page->edtMaxColumn->GetValue(), expectedMax);
  }

  // The entries are checked by position: 0 is the temporary folder, 1 the application folder and 2
  // the specified one.
  void loggingShowsTheThreeFolders() {
    TSettings settings("");
    settings.Log().SpecifiedDirectory = "/var/logs/";
    auto holder = MakePage("Logging", &settings);
    auto* page = As<TfFiles>(holder.get());
    page->Read();
    const QString temp = QString::fromStdString(std::filesystem::temp_directory_path().string());
    // The system may report its temporary folder with or without a closing slash, and the label
    // has none: "/tmp/" is expected as "/tmp".
    QCOMPARE(page->rgLogDir->Item(0), QStringLiteral("Temp: ") + (temp.endsWith('/') ? temp.chopped(1) : temp));
    QCOMPARE(page->rgLogDir->Item(1), QStringLiteral("Application: ") + QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(page->rgLogDir->Item(2), QStringLiteral("Specified: /var/logs/"));
  }

  void loggingPicksASpecifiedFolder() {
    // Has to exist before the click, as it answers the folder dialog with directoryResult and
    // records the call.
    THookRecorder hooks;
    TSettings settings("");
    auto holder = MakePage("Logging", &settings);
    auto* page = As<TfFiles>(holder.get());
    page->Read();
    hooks.directoryResult = QStringLiteral("/logs");
    page->sbSpecifedDir->click();
    QCOMPARE(hooks.directoryCalls, QStringList({"select a directory", ""}));
    QCOMPARE(page->rgLogDir->Item(2), QStringLiteral("Specified: /logs/"));
    // Picking a folder changes the text of the third entry but does not select it; the log place
    // stays at the temporary folder.
    QCOMPARE(page->rgLogDir->ItemIndex(), static_cast<int>(eLogTempDir));
    page->Write();
    QCOMPARE(settings.Log().SpecifiedDirectory, std::string("/logs/"));

    // With no folder returned, the second click must leave the earlier choice in place.
    hooks.directoryResult.clear();
    page->sbSpecifedDir->click();
    QCOMPARE(page->SpecifiedDir, QStringLiteral("/logs/"));
  }

  // Typed key by key, "abcd" loses its fourth letter and "abc" remains.
  void loggingExtensionsTakeThreeCharacters() {
    TSettings settings("");
    auto holder = MakePage("Logging", &settings);
    auto* page = As<TfFiles>(holder.get());
    page->Read();
    page->edtBackupExt->clear();
    QTest::keyClicks(page->edtBackupExt, QStringLiteral("abcd"));
    QCOMPARE(page->edtBackupExt->text(), QStringLiteral("abc"));
  }

  void loggingViewsTheLogAsStored() {
    THookRecorder hooks;
    QTemporaryDir logs;
    TSettings settings("");
    settings.Log().LogPlace = eLogSpecifiedDir;
    settings.Log().SpecifiedDirectory = logs.path().toStdString() + "/";
    auto holder = MakePage("Logging", &settings);
    auto* page = As<TfFiles>(holder.get());
    page->Read();
    // The folder is still empty, so this click must end in a message. The list of opened files,
    // checked at the end, shows that it opened nothing.
    page->btnViewLog->click();
    QCOMPARE(hooks.messages, QStringList({"No log file found"}));
    WriteFile(logs.filePath("Plexor.log"), "log\n");
    // The page's unsaved choice does not count.
    page->rgLogDir->Button(0)->click();
    page->btnViewLog->click();
    QCOMPARE(hooks.opened, QList<QUrl>({QUrl::fromLocalFile(logs.filePath("Plexor.log"))}));
  }

  // Write splits each line at its semicolon and trims the parts, so "foo; bar" gives foo and bar.
  // A line without a semicolon goes into neither list, which keeps both equally long and each pair
  // at the same index.
  void replaceRebuildsItsLists() {
    TSettings settings("");
    auto holder = MakePage("Find and replace", &settings);
    auto* page = As<TfReplace>(holder.get());
    page->Read();
    page->mWords->SetLines({"foo; bar", "Alpha;Beta", "no pair"});
    page->Write();
    QCOMPARE(settings.Replace().FindWords, TStringList({"foo", "Alpha"}));
    QCOMPARE(settings.Replace().ReplaceWords, TStringList({"bar", "Beta"}));
  }

  void exclusionsTakeDroppedFilesAndFolders() {
    QTemporaryDir root;
    QDir(root.path()).mkpath("src/sub");
    for (const char* name : {"src/Unit1.pas", "src/My.Unit.pas", "src/sub/Unit1.pas"})
      WriteFile(root.filePath(name), "unit x;\n");
    TSettings settings("");
    auto holder = MakePage("Exclusions", &settings);
    auto* page = As<TfExcludeFiles>(holder.get());
    // The drops below are aimed at positions within the page, so it needs a real size and a
    // finished layout first.
    page->resize(400, 400);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page));
    page->Read();

    // One drop: the list it is aimed at, the path, and whether the path arrives as plain text or
    // as a file URL.
    struct Drop {
      const char* list;
      QString item;
      bool isText;
    };
    // Run in order on the same page, so later drops meet the entries of earlier ones. Unit1.pas is
    // dropped twice but listed once, and My.Unit.pas is cut at its first dot to My. The folder
    // list ignores a file and a text that is no path, and takes src/sub once, although it comes
    // again as text with a closing slash.
    const Drop drops[] = {
        {"files", root.filePath("src/Unit1.pas"), false},
        {"files", root.filePath("src/UNIT1.pas"), false},  // missing: ignored
        {"files", root.filePath("src/Unit1.pas"), false},
        {"files", root.filePath("src/My.Unit.pas"), false},
        {"files", root.filePath("src/sub"), false},  // a folder is no file
        {"dirs", root.filePath("src/sub/Unit1.pas"), false},
        {"dirs", root.filePath("src/sub"), false},
        {"dirs", root.filePath("src/sub/"), true},
        {"dirs", QStringLiteral("not a path"), true},
    };
    for (const Drop& d : drops) {
      QWidget* target = d.list == std::string("files") ? static_cast<QWidget*>(page->mFiles) : page->mDirs;
      QMimeData data;
      if (d.isText)
        data.setText(d.item);
      else
        data.setUrls({QUrl::fromLocalFile(d.item)});
      // geometry() counts from the parent widget, so this point fits the page's own coordinates as
      // long as the lists are its direct children.
      const QPoint at = target->geometry().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      // Sent before the drop, as in a real drag. sendEvent returns after the event is handled, so
      // the local data object lives long enough.
      QCoreApplication::sendEvent(page, &enter);
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::NoButton, Qt::NoModifier);
      QCoreApplication::sendEvent(page, &drop);
    }
    QCOMPARE(page->mFiles->Lines(), QStringList({"Unit1", "My"}));
    QCOMPARE(page->mDirs->Lines(), QStringList({"sub"}));
  }
};

// Supplies main with an application object, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PagesTest)
#include "pages_test.moc"
