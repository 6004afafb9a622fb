#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/convert/run_callbacks.h"
#include "base/callbacks.h"

namespace plexor {

class TFileConverter;
class TSettings;
class TToken;

// What a front end hears of a run. Every callback may be left empty.
struct TEngineCallbacks {
  // Progress ("Formatting file ", "Processing directory "), remarks, and the run's last
  // line ("Finished processing N files", "Aborted after N files").
  TStatusMessageProc OnStatus;
  // Failures and skipped files, which the user must see even when progress is hidden
  // ("Could not convert the unit: ", "Skipped file: "); OnStatus without it.
  TStatusMessageProc OnError;
  // Problems with the request itself (no such file or directory, no output name); with
  // GuiMessages off, or without it, they go to OnStatus.
  TStatusMessageProc OnRequestMessage;
  // The remark on a unit whose block nesting goes below zero; OnRequestMessage without it.
  TStatusMessageProc OnUnitMessage;
  // The processes' warnings, which are in the log already; OnStatus without it.
  TStatusMessageProc OnWarning;
  // The log file could not be written.
  TStatusMessageProc OnLogFailure;
  // Asked before an existing output or backup file is removed; the answer is No without it.
  TOverwriteQuestionProc OnOverwriteQuestion;
  // Where set, file and tree runs hand every result here, as the bytes the file would hold
  // (a UTF-16 file's in UTF-16), and change no file.
  TResultProc OnResult;
  // Where set, a tree run formats the files of each folder with the settings this gives
  // for it (the walk itself stays the run's).
  TFolderSettingsProc OnFolderSettings;
};

// What the last run did, as its messages told it.
struct TRunTotals {
  int Files = 0;      // units that reached the chain
  int Changed = 0;    // files written with a changed text
  int Unchanged = 0;  // files whose text was already the result
  int Skipped = 0;    // left as they were: kept outputs, read-only sources, an abort
  int Failed = 0;     // could not be converted, read or written
  bool Aborted = false;
};

// The engine as the front ends see it: settings in; a text, a file or a tree through; what
// happens comes back through the callbacks. The chain and its members stay inside.
//
// A run has one shape whatever goes through it: the chain is told the run starts and every
// process reads its settings, the units follow, and the summary ends it. Run and
// FormatText are whole runs; BeginRun, FormatUnit / FormatFile and EndRun make a run of
// units handed in one at a time (editor buffers, a project's files).
class TPlexorEngine {
 public:
  explicit TPlexorEngine(TEngineCallbacks callbacks = {});
  ~TPlexorEngine();
  TPlexorEngine(const TPlexorEngine&) = delete;
  TPlexorEngine& operator=(const TPlexorEngine&) = delete;

  // Not owned; read, never changed, while a run lasts (a tree run sets the File section's
  // walk in the settings OnFolderSettings gives).
  void SetSettings(TSettings* settings);
  TSettings* Settings() const;

  // Worker threads for the units of a directory run; 1 converts everything on the caller's.
  void SetJobs(int jobs);
  // Off: the request messages go to OnStatus.
  void SetGuiMessages(bool on);
  // On: runs remember what earlier runs wrote and read as sources, so that several runs
  // make one (no backup or output of one replaces a source of another).
  void SetKeepRunMemory(bool on);

  // One file, the files of a directory or of a tree, as the File section says.
  void Run();
  // Remembers the sources a run of the File section would read, so that no backup or
  // output of a later run replaces them (with SetKeepRunMemory).
  void RememberSources();
  // Asks the run under way to stop before its next file.
  void Abort();
  TRunTotals Totals() const;

  // One text as a run of its own; name stands for it in messages. Nothing when the unit
  // could not be converted (that was reported).
  std::optional<std::string> FormatText(const std::string& text, const std::string& name);

  void BeginRun();
  // Settings for the units that follow within the run (a unit's project settings file):
  // every process reads them again; the run's log and counts go on. Not owned.
  void ChangeSettings(TSettings* settings);
  // The settings may have changed since the last unit: every process reads them again.
  // Nothing when the unit could not be converted.
  std::optional<std::string> FormatUnit(const std::string& text, const std::string& name);
  // One file on disk within the run, written as the File section says.
  void FormatFile(const std::string& fileName);
  // The summary and the log closed; the log shown when the settings ask for it and
  // viewLog is set.
  void EndRun(bool viewLog);

  // A line in the run's log, as the run's own errors are written.
  void LogError(const std::string& text);

  // The files a directory run of settings' File section will reach, by the run's own
  // rules: source files only, not hidden, not excluded, not read-only unless the results
  // go elsewhere. Nothing in single-file mode.
  static std::vector<std::string> PlanRun(TSettings& settings);
  // ".pas" or ".dpr", in any letter case: the files a directory run takes.
  static bool IsSourceFileName(const std::string& name);
  // A file the user cannot write, which a run in place leaves alone.
  static bool IsReadOnly(const std::string& name);

  // The tokens of text as they leave the chain's first member, which gives every token
  // its context; onMessage receives that member's remarks.
  static void DumpTokens(const std::string& text, const std::string& name, TSettings& settings,
                         const std::function<void(const TToken&)>& onToken, const TStatusMessageProc& onMessage);

 private:
  TEngineCallbacks callbacks_;
  std::unique_ptr<TFileConverter> converter_;
};

}  // namespace plexor
