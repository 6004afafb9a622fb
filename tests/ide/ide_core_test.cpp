/*
 * Tests the plug-in core against the fake host, from its parts up to the whole package. The first
 * tests take the editor reader and writer, the converter and the delay on their own; most later
 * ones load the package, click its menu items and compare buffers, files and messages. Expected
 * texts largely come from running the formatter with the same settings, so the tests check what
 * the plug-in adds and not the formatting rules. The package is reached through static calls, so a
 * test that initialises it must also see it finalised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/engine_error.h"
#include "fake_host.h"
#include "ide/delay.h"
#include "ide/editor_converter.h"
#include "ide/kiv_ide_register.h"
#include "ide_files.h"
#include "support/format.h"

namespace plexor {
namespace {

using test::TFakeEditor;
using test::TFakeHost;
using test::TFakeModule;
using test::TFakeProject;

std::vector<std::string> Captions(IMenuItem* item) {
  std::vector<std::string> captions;
  for (int i = 0; i < item->Count(); ++i) captions.push_back(item->Items(i)->Caption());
  return captions;
}

// The package loaded into a fake host, with its menu installed.
class Package : public ::testing::Test {
 protected:
  void SetUp() override {
    settingsFile = dir.Write("settings.reg", test::SettingsText(dir.Path("log")));
    std::filesystem::create_directories(dir.Path("log"));
  }
  void TearDown() override {
    // The package has been given the address of host, a member of this fixture, so it must be
    // finalised before the fixture goes away. The flag spares tests that unloaded it themselves a
    // second Finalize.
    if (loaded) KivIdeRegister::Finalize();
  }
  void Load() {
    KivIdeRegister::Initialize(&host, settingsFile);
    KivIdeRegister::Register();
    // Register only starts the delay. The menu is installed when the timer fires, so Click would
    // find no submenu without this tick.
    host.TickTimers();
    loaded = true;
  }
  void Unload() {
    KivIdeRegister::Finalize();
    loaded = false;
  }
  void Click(const char* caption) {
    IMenuItem* submenu = host.Tools()->Find(KivIdeRegister::SubmenuCaption);
    // A failed ASSERT here leaves Click but not the test that called it, which goes on with its
    // own checks.
    ASSERT_NE(submenu, nullptr);
    ASSERT_NE(submenu->Find(caption), nullptr);
    submenu->Find(caption)->Click();
  }
  // What the formatter makes of the text with the same settings.
  std::string Formatted(const std::string& text) {
    TSettings settings(settingsFile);
    // Otherwise this object would write the settings file when destroyed, and the tests that
    // compare that file or reload it would see its output.
    settings.WriteOnDestroy = false;
    auto result = test::Format(text, settings);
    EXPECT_TRUE(result.has_value());
    return result.value_or("");
  }
  TKivIdeMain& Main() { return *KivIdeRegister::MainObject(); }

  test::TTempDir dir;
  std::string settingsFile;
  TFakeHost host;
  bool loaded = false;
};

// --- the editor reader and writer ------------------------------------------------------

TEST(EditorReader, ReadsInChunksUntilAShortRead) {
  struct Case {
    int size;
    std::vector<int> returned;
  };
  // A read that returns fewer bytes than asked for ends the loop. At exactly 10240 bytes the first
  // read is full, so a second one returning 0 is needed to find the end; at 10239 one read is
  // enough.
  const Case cases[] = {
      {0, {0}},
      {1, {1}},
      {10239, {10239}},
      {10240, {10240, 0}},
      {10241, {10240, 1}},
      {20480, {10240, 10240, 0}},
  };
  for (const Case& c : cases) {
    std::string text;
    // The letters repeat every 26 bytes and 10240 is no multiple of 26, so the second chunk starts
    // with w and not with a. A chunk read twice or left out would change the text.
    for (int i = 0; i < c.size; ++i) text += static_cast<char>('a' + i % 26);
    TFakeEditor editor("u.pas", text);
    TEditorReader reader;
    reader.SetEditorUnit(&editor);
    reader.ReadFromSource();
    EXPECT_EQ(reader.Source, text) << c.size;
    std::vector<int> returned;
    int position = 0;
    for (const auto& r : editor.Reads) {
      EXPECT_EQ(r.position, position) << c.size;
      EXPECT_EQ(r.count, 10240) << c.size;
      position += r.returned;
      returned.push_back(r.returned);
    }
    EXPECT_EQ(returned, c.returned) << c.size;
    EXPECT_EQ(reader.ReadPos, 1);
    EXPECT_TRUE(reader.SourceRead);
  }
}

TEST(EditorReader, WithoutAnEditorIsAnInternalError) {
  TEditorReader reader;
  EXPECT_THROW(reader.ReadFromSource(), EngineError);
}

// Unlike the reader, which throws without an editor, the writer returns silently.
TEST(EditorWriter, WithoutAnEditorWriteDoesNothing) {
  TEditorWriter writer;
  EXPECT_NO_THROW(writer.Write("text"));
}

// --- the editor converter ----------------------------------------------------------------

class EditorConverter : public ::testing::Test {
 protected:
  void SetUp() override {
    converter.SetSettings(&settings);
    converter.OnStatusMessage = [this](const std::string& s) { messages.push_back(s); };
    converter.OnRunStart();
  }
  // Declared before the log place and the converter, which both use it, so that it is destroyed
  // after them.
  TSettings settings{""};
  test::TTestLogPlace place{settings};
  TEditorConverter converter;
  std::vector<std::string> messages;
};

TEST_F(EditorConverter, ReplacesTheWholeBufferInOneUndoableStep) {
  const std::string cases[] = {
      test::UnitA,
      "unit c;\r\ninterface\r\nimplementation\r\nvar  i:integer;\r\nend.\r\n",
      std::string("unit d;\n{ a NUL \0 in a comment }\ninterface\nimplementation\nend.\n", 60),
  };
  for (const std::string& original : cases) {
    TFakeEditor editor("u.pas", original);
    const auto expected = test::Format(original, settings);
    ASSERT_TRUE(expected.has_value());
    converter.ConvertUnit(&editor);
    EXPECT_EQ(editor.Text, *expected);
    // Guards the case itself: a text that formatting leaves alone would pass even if nothing was
    // written.
    EXPECT_NE(editor.Text, original);
    // The fake editor cuts the largest int to the end of the text, so the first call empties the
    // buffer and the second puts in the new text. Both go through one writer, which is why a
    // single Undo brings the original back.
    EXPECT_EQ(editor.WriterCalls, (std::vector<std::string>{"DeleteTo(2147483647)", "Insert"}));
    editor.Undo();
    EXPECT_EQ(editor.Text, original);
    EXPECT_TRUE(editor.UndoStack.empty());
    // The editor is held only while its unit converts.
    EXPECT_EQ(converter.EditorReader().SourceEditor, nullptr);
    EXPECT_EQ(converter.EditorWriter().SourceEditor, nullptr);
  }
  EXPECT_EQ(converter.FileCount(), 3);
  EXPECT_EQ(messages.back(), "Formatted unit u.pas");
}

TEST_F(EditorConverter, ReadOnlyBufferIsReportedAndLeftAlone) {
  TFakeEditor editor("/src/ro.pas", test::UnitA, true);
  converter.ConvertUnit(&editor);
  EXPECT_EQ(messages, std::vector<std::string>{"Unit is read only. Cannot format /src/ro.pas"});
  EXPECT_EQ(editor.Text, test::UnitA);
  // No read and no writer shows that the unit is refused before any work on it, and the count
  // stays at 0.
  EXPECT_TRUE(editor.Reads.empty());
  EXPECT_EQ(editor.WritersCreated, 0);
  EXPECT_EQ(converter.FileCount(), 0);
}

TEST_F(EditorConverter, WarningsNameTheBuffersFile) {
  // The empty body of p gives one warning, which comes before the closing message. The warning
  // names the file without its directory, the closing message with it.
  TFakeEditor editor("/src/w.pas", "unit w;\ninterface\nimplementation\nprocedure p;\nbegin\nend;\nend.\n");
  converter.ConvertUnit(&editor);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind("w.pas line ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find(": Empty begin..end block"), std::string::npos) << messages[0];
  EXPECT_EQ(messages[1], "Formatted unit /src/w.pas");
}

TEST_F(EditorConverter, AFailedUnitKeepsItsTextAndIsStillCounted) {
  std::string big;
  // A name, a semicolon and a line end make three tokens a round. Dividing the limit by 3 drops at
  // most two tokens and the ten extra rounds add thirty, so the unit goes past the limit.
  for (int i = 0; i < TCodeWriter::TokenLimit / 3 + 10; ++i) big += "a;\n";
  TFakeEditor editor("big.pas", big);
  EXPECT_FALSE(converter.ConvertUnit(&editor));
  EXPECT_EQ(editor.Text, big);
  EXPECT_EQ(editor.WritersCreated, 0);
  // Only the failure, never "Formatted", and it names the buffer's file.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].rfind("Could not convert the unit: Too many tokens", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find("big.pas"), std::string::npos) << messages[0];
  // A unit that fails counts as processed, while a read-only one does not.
  EXPECT_EQ(converter.FileCount(), 1);
  // The next unit converts as usual.
  TFakeEditor next("b.pas", test::UnitB);
  converter.ConvertUnit(&next);
  EXPECT_EQ(next.Text, *test::Format(test::UnitB, settings));
}

TEST_F(EditorConverter, AfterConvertSummarisesAndShowsTheLogWhenAsked) {
  std::vector<std::string> viewed;
  settings.Log().Viewer = [&](const std::string& name) { viewed.push_back(name); };
  TFakeEditor editor("u.pas", test::UnitA);
  converter.ConvertUnit(&editor);
  converter.AfterConvert();
  EXPECT_EQ(messages.back(), "Finished processing 1 files");
  EXPECT_TRUE(viewed.empty());
  settings.Log().ViewLogAfterRun = true;
  // A new run sets the count back, so the second summary says 0 files although one was converted
  // before.
  converter.OnRunStart();
  converter.AfterConvert();
  EXPECT_EQ(messages.back(), "Finished processing 0 files");
  EXPECT_EQ(viewed, std::vector<std::string>{settings.Log().LogFileName()});
}

// --- the delay -----------------------------------------------------------------------------

std::vector<std::string>* calls = nullptr;
void PlainProc() { calls->push_back("Proc"); }

TEST(Delay, RunsProcThenObjectProcOnceWhenTheTimerTicks) {
  std::vector<std::string> log;
  calls = &log;
  // Declared before delay, so that the list still exists when the delay destroys its timer, which
  // then removes itself from it.
  std::vector<test::TFakeTimer*> timers;
  TDelay delay([&] { return std::make_unique<test::TFakeTimer>(timers); });
  EXPECT_EQ(delay.Interval, 500);
  EXPECT_THROW(delay.DoItNow(), EngineError);
  delay.Proc = &PlainProc;
  delay.ObjectProc = [&] { log.push_back("ObjectProc"); };
  delay.DoItSoon();
  ASSERT_EQ(timers.size(), 1u);
  EXPECT_EQ(timers[0]->Interval, 500);
  EXPECT_TRUE(timers[0]->On);
  EXPECT_FALSE(delay.Done);
  timers[0]->Tick();
  timers[0]->Tick();
  EXPECT_EQ(log, (std::vector<std::string>{"Proc", "ObjectProc"}));
  EXPECT_TRUE(delay.Done);
  EXPECT_FALSE(timers[0]->On);
  // The log is a local of this test, so the pointer must not outlast it.
  calls = nullptr;
}

// --- the package: menu, start and shut-down -----------------------------------------------

TEST_F(Package, MenuAppearsAtTheEndOfToolsOnlyWhenTheDelayHasRun) {
  const std::vector<std::string> toolsBefore = Captions(host.Tools());
  KivIdeRegister::Initialize(&host, settingsFile);
  // The test goes through Load's steps by hand, to look at the menu between Register and the tick.
  // Setting the flag lets TearDown finalise.
  loaded = true;
  KivIdeRegister::Register();
  EXPECT_EQ(Captions(host.Tools()), toolsBefore);
  host.TickTimers();
  std::vector<std::string> expected = toolsBefore;
  expected.push_back("Vesk &Plexor");
  EXPECT_EQ(Captions(host.Tools()), expected);
  IMenuItem* submenu = host.Tools()->Find("Vesk &Plexor");
  EXPECT_EQ(Captions(submenu), (std::vector<std::string>{"&Current source file", "&All files in project",
                                                         "All &open files", "&Settings"}));
  Unload();
  EXPECT_EQ(Captions(host.Tools()), toolsBefore);
  EXPECT_EQ(KivIdeRegister::MainObject(), nullptr);
}

TEST_F(Package, WithoutToolsOrMainWindowNothingIsInstalled) {
  struct Case {
    bool mainWindow;
    bool tools;
  };
  for (const Case c : {Case{false, true}, Case{true, false}}) {
    // Each round has a host of its own and finalises the package before that host is destroyed.
    // The loaded flag stays false, so TearDown does not finalise again.
    TFakeHost other;
    other.OffersMainWindow = c.mainWindow;
    if (!c.tools) other.Menu.Remove(other.Tools());
    const std::vector<std::string> menu = Captions(&other.Menu);
    KivIdeRegister::Initialize(&other, settingsFile);
    KivIdeRegister::Register();
    other.TickTimers();
    EXPECT_EQ(Captions(&other.Menu), menu);
    if (c.tools) {
      EXPECT_EQ(other.Tools()->Find("Vesk &Plexor"), nullptr);
    }
    KivIdeRegister::Finalize();
  }
}

TEST_F(Package, InfoTableDescribesThePackage) {
  EXPECT_EQ(KivIdeRegister::GetPackageInfoTable().Description, "Vesk Plexor IDE Pluggin");
}

// --- the commands ----------------------------------------------------------------------------

TEST_F(Package, CurrentSourceFileFormatsTheFrontBufferOnly) {
  Load();
  TFakeEditor& front = host.AddBuffer("/src/a.pas", test::UnitA);
  TFakeEditor& other = host.AddBuffer("/src/b.pas", test::UnitB);
  Click("&Current source file");
  EXPECT_TRUE(host.Events.empty()) << "no front window: nothing happens";
  host.Top = &front;
  Click("&Current source file");
  EXPECT_EQ(front.Text, Formatted(test::UnitA));
  EXPECT_EQ(other.Text, test::UnitB);
  // The view is cleared once at the start of the command. The converter's own messages have no
  // prefix; the package adds Kiv: to them.
  EXPECT_EQ(host.Events, (std::vector<std::string>{"clear", "Kiv: Formatted unit /src/a.pas",
                                                   "Kiv: Finished processing 1 files"}));
}

TEST_F(Package, MissingServicesMakeCommandsDoNothing) {
  Load();
  TFakeEditor& front = host.AddBuffer("/src/a.pas", test::UnitA);
  host.Top = &front;
  host.OffersEditors = false;
  Click("&Current source file");
  Click("All &open files");
  host.OffersEditors = true;
  host.OffersIterator = false;
  Click("All &open files");
  EXPECT_EQ(front.Text, test::UnitA);
  EXPECT_TRUE(host.Events.empty());
  // Without a message view the commands still run.
  host.OffersMessages = false;
  Click("&Current source file");
  EXPECT_EQ(front.Text, Formatted(test::UnitA));
}

TEST_F(Package, AllOpenFilesFormatsPascalSourcesAndSkipsTheRest) {
  Load();
  struct Case {
    const char* name;
    bool formatted;
  };
  // The extension decides, in either case of letters: p.DPR is formatted. A name such as pas, with
  // no dot, has no extension and is skipped.
  const Case cases[] = {{"/src/a.pas", true},  {"/src/Form1.dfm", false}, {"/src/readme.txt", false},
                        {"/src/p.DPR", true},  {"/src/pk.dpk", true},      {"/src/pas", false}};
  for (const Case& c : cases) host.AddBuffer(c.name, test::UnitA);
  host.AddBuffer("/src/ro.pas", test::UnitB, true);
  Click("All &open files");
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(host.Buffers[i]->Text, cases[i].formatted ? Formatted(test::UnitA) : test::UnitA) << cases[i].name;
  EXPECT_EQ(host.Buffers.back()->Text, test::UnitB);
  // Seven buffers are open. Three are formatted, three are skipped without a message, and the
  // read-only one is reported but not counted.
  EXPECT_EQ(host.Events, (std::vector<std::string>{"clear", "Kiv: Formatted unit /src/a.pas",
                                                   "Kiv: Formatted unit /src/p.DPR", "Kiv: Formatted unit /src/pk.dpk",
                                                   "Kiv: Unit is read only. Cannot format /src/ro.pas",
                                                   "Kiv: Finished processing 3 files"}));
}

TEST(FindCurrentProject, GroupAnswersAtOnceSeveralProjectsGiveNone) {
  struct Case {
    const char* modules;  // g: a group with project G, p/q: projects P and Q, o: another module
    const char* expected;
  };
  // The letters give the order of the modules. A single project is taken as it is, two without a
  // group are ambiguous and give none, and a group's active project wins wherever the group
  // stands, as in pgq.
  const Case cases[] = {{"", ""}, {"o", ""}, {"p", "P"}, {"op", "P"}, {"pq", ""},
                        {"gp", "G"}, {"pg", "G"}, {"pqg", "G"}, {"pgq", "G"}};
  for (const Case& c : cases) {
    TFakeHost host;
    for (const char* m = c.modules; *m; ++m) {
      if (*m == 'g') host.ModuleList.push_back(TFakeModule::Group(std::make_unique<TFakeProject>("G", std::vector<std::string>{})));
      if (*m == 'p') host.ModuleList.push_back(TFakeModule::Project(std::make_unique<TFakeProject>("P", std::vector<std::string>{})));
      if (*m == 'q') host.ModuleList.push_back(TFakeModule::Project(std::make_unique<TFakeProject>("Q", std::vector<std::string>{})));
      if (*m == 'o') host.ModuleList.push_back(TFakeModule::Other());
    }
    IProject* found = TKivIdeMain::FindCurrentProject(host);
    EXPECT_EQ(found ? found->FileName() : std::string(), c.expected) << c.modules;
  }
}

class ProjectCommand : public Package {
 protected:
  void SetUp() override {
    Package::SetUp();
    a = dir.Write("proj/a.pas", test::UnitA);
    b = dir.Write("proj/sub/b.pas", test::UnitB);
    notes = dir.Write("proj/notes.txt", test::UnitA);
    // Of the four modules one has no file on disk and one is not a Pascal source, so the question
    // speaks of 4 files while the run processes 2.
    host.ModuleList.push_back(TFakeModule::Project(std::make_unique<TFakeProject>(
        dir.Path("proj/p.dpr"), std::vector<std::string>{a, dir.Path("proj/missing.pas"), notes, b})));
    Load();
  }
  std::string a, b, notes;
};

TEST_F(ProjectCommand, DecliningLeavesEveryFileAndTheMessageViewAlone) {
  host.ConfirmAnswer = false;
  Click("&All files in project");
  EXPECT_EQ(host.Questions, std::vector<std::string>{"Vesk Plexor of " + dir.Path("proj/p.dpr") +
                                                     "\r\nAre you sure that you want to format all 4 files in the project."});
  EXPECT_EQ(test::ReadFile(a), test::UnitA);
  EXPECT_EQ(test::ReadFile(b), test::UnitB);
  EXPECT_TRUE(host.Events.empty());
}

TEST_F(ProjectCommand, FormatsTheProjectsPascalFilesOnDiskAndSkipsTheRest) {
  TFakeEditor& open = host.AddBuffer(a, test::UnitA);
  host.Top = &open;
  host.ConfirmAnswer = true;
  Click("&All files in project");
  EXPECT_EQ(test::ReadFile(a), Formatted(test::UnitA));
  EXPECT_EQ(test::ReadFile(b), Formatted(test::UnitB));
  EXPECT_EQ(test::ReadFile(notes), test::UnitA);
  EXPECT_FALSE(test::Exists(dir.Path("proj/missing.pas")));
  EXPECT_EQ(open.Text, test::UnitA) << "the disk is formatted, not the buffer";
  const std::vector<std::string> lines = host.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(host.Events.front(), "clear");
  EXPECT_EQ(lines.back(), "Kiv: Finished processing 2 files");
  for (const std::string& line : lines) EXPECT_EQ(line.rfind("Kiv: ", 0), 0u) << line;
  // One log for the run, written by both converters.
  const std::string log = test::ReadFile(dir.Path("log/Plexor.log"));
  EXPECT_NE(log.find("Formatting file " + a), std::string::npos) << log;
  EXPECT_NE(log.find("Finished processing 2 files"), std::string::npos) << log;
  // If one converter emptied the log while the other went on writing at its old place, the gap
  // between would read back as NUL bytes.
  EXPECT_EQ(log.find('\0'), std::string::npos);
  EXPECT_EQ(log.rfind("Logging started at ", 0), 0u) << log;
}

TEST_F(ProjectCommand, ASecondRunTakesTheSettingsAsTheyAreThen) {
  host.ConfirmAnswer = true;
  Click("&All files in project");
  EXPECT_EQ(test::ReadFile(a), Formatted(test::UnitA));
  // As the settings dialog would change them between two commands.
  Main().GetSettings().Obfuscate().Enabled = true;
  Click("&All files in project");
  TSettings obfuscate(settingsFile);
  obfuscate.WriteOnDestroy = false;
  obfuscate.Obfuscate().Enabled = true;
  EXPECT_EQ(test::ReadFile(a), *test::Format(Formatted(test::UnitA), obfuscate));
}

// The project's files and the buffers are one run: every process starts it, so the word
// list applies to the files on disk as it does to a buffer.
TEST_F(ProjectCommand, TheFilesOnDiskTakeTheWholeChainAsBuffersDo) {
  const std::string unit = "unit c;\ninterface\nimplementation\nfunction f: boolean;\nbegin\nresult := true;\nend;\nend.\n";
  const std::string c = dir.Write("proj/c.pas", unit);
  // SetUp has added a project already, and two projects without a group would give no current
  // project.
  host.ModuleList.clear();
  host.ModuleList.push_back(
      TFakeModule::Project(std::make_unique<TFakeProject>(dir.Path("proj/p.dpr"), std::vector<std::string>{c})));
  host.ConfirmAnswer = true;
  Click("&All files in project");
  const std::string expected = Formatted(unit);
  // Makes sure the expected text itself shows the recased words; otherwise the comparison below
  // could pass with the word list out of action on both sides.
  EXPECT_NE(expected.find("Result := True;"), std::string::npos) << expected;
  EXPECT_EQ(test::ReadFile(c), expected);
}

TEST_F(ProjectCommand, WithoutAProjectNothingIsAsked) {
  // With the project from SetUp this makes two and no group, so none is current. The answer is set
  // to yes, so only the missing project can be what stops the command.
  host.ModuleList.push_back(TFakeModule::Project(std::make_unique<TFakeProject>("other.dpr", std::vector<std::string>{a})));
  host.ConfirmAnswer = true;
  Click("&All files in project");
  EXPECT_TRUE(host.Questions.empty());
  EXPECT_EQ(test::ReadFile(a), test::UnitA);
  EXPECT_TRUE(host.Events.empty());
}

// --- settings ----------------------------------------------------------------------------------

TEST_F(Package, SettingsAreReadAtFirstUseAndStoredOnlyAtUnload) {
  Load();
  // Changed after loading, before the first command: the command sees the change.
  const std::string upper = test::SettingsText(dir.Path("log"),
                                               "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Capitalisation]\r\n"
                                               "\"ReservedWords\"=\"0\"\r\n\r\n");
  // The stream is a temporary that closes the file at the end of this statement, so the text is on
  // disk before the command reads it.
  std::ofstream(settingsFile, std::ios::binary | std::ios::trunc) << upper;
  // Null shows that loading has not read the settings yet; the first command does.
  EXPECT_EQ(Main().Settings, nullptr);
  TFakeEditor& front = host.AddBuffer("a.pas", test::UnitA);
  host.Top = &front;
  Click("&Current source file");
  EXPECT_NE(front.Text.find("UNIT"), std::string::npos) << front.Text;
  EXPECT_EQ(test::ReadFile(settingsFile), upper) << "nothing is stored before unloading";
  Click("&Settings");
  // The dialog is given the package's own settings object and not a copy, so changes made there
  // reach later commands.
  EXPECT_EQ(host.DialogRuns, std::vector<TSettings*>{Main().Settings.get()});
  Unload();
  const std::string stored = test::ReadFile(settingsFile);
  EXPECT_NE(stored, upper);
  EXPECT_NE(stored.find("VeskPlexor\\Returns]"), std::string::npos) << stored;
}

// Values that do not fit their keys are shown once, in one message naming the file and
// each key; the keys hold their defaults.
TEST_F(Package, SettingsValuesThatDoNotFitAreShownOnce) {
  std::ofstream(settingsFile, std::ios::binary | std::ios::trunc)
      << test::SettingsText(dir.Path("log"),
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Returns]\r\n\"MaxLineLength\"=\"abc\"\r\n\r\n"
                            "[HKEY_CURRENT_USER\\Software\\Vesk\\VeskPlexor\\Indent]\r\n\"IndentationSpaces\"=\"99\"\r\n");
  Load();
  TFakeEditor& front = host.AddBuffer("a.pas", test::UnitA);
  host.Top = &front;
  Click("&Current source file");
  // The second command uses the settings already read, so the message must not come again.
  Click("&Current source file");
  ASSERT_EQ(host.Shown.size(), 1u);
  for (const char* part : {"MaxLineLength", "IndentationSpaces"})
    EXPECT_NE(host.Shown[0].find(part), std::string::npos) << host.Shown[0];
  EXPECT_NE(host.Shown[0].find(settingsFile), std::string::npos) << host.Shown[0];
  EXPECT_EQ(Main().GetSettings().Returns().MaxLineLength, TSettings("").Returns().MaxLineLength);
}

TEST_F(Package, AnUnreadableSettingsFileIsReportedAndKept) {
  const std::string broken = "this is no registry file";
  std::ofstream(settingsFile, std::ios::binary | std::ios::trunc) << broken;
  Load();
  TFakeEditor& front = host.AddBuffer("a.pas", test::UnitA);
  host.Top = &front;
  Click("&Current source file");
  ASSERT_EQ(host.Shown.size(), 1u);
  EXPECT_NE(host.Shown[0].find(settingsFile), std::string::npos) << host.Shown[0];
  // Unloading normally writes the settings. Here it must not, or the file's own content would be
  // lost.
  Unload();
  EXPECT_EQ(test::ReadFile(settingsFile), broken);
}

}  // namespace
}  // namespace plexor
