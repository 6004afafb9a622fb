#pragma once
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "engine/convert/converter.h"
#include "engine/convert/file_reader.h"
#include "engine/convert/file_writer.h"
#include "engine/convert/run_callbacks.h"

namespace plexor {

class TUnitPrefetcher;
struct TUnitResult;

// A file a directory run will reach, and the settings it will be formatted with.
struct TPlannedFile {
  std::string Name;
  TSettings* Settings = nullptr;
  bool operator==(const TPlannedFile&) const = default;
};

// Formats one file, the source files of a directory or of a directory tree, as the File
// settings section says, and replaces or accompanies the source with the result.
//
// No original is ever lost. Every file is written as a new hidden file beside its place,
// synced and renamed over it, so a killed run or a full disk leaves the old text or the
// whole new one; a unit whose result equals its text is not written at all, and gets no
// backup or output file; a backup or output never replaces a file this run wrote, nor a
// source of the run, nor any .pas or .dpr file: such a unit is skipped and reported.
// Directories are listed in name order, files before subdirectories.
//
// With Jobs above one, a directory run has its units converted ahead on that many worker
// threads, one converter each, while this converter walks the tree as it always does:
// it asks every question, moves and writes every file, and replays each unit's log lines
// and messages in file order into its own log and callbacks, so that the run's results,
// messages and log are those of one worker. The settings must not change during a run.
class TFileConverter : public TConverter {
 public:
  TFileConverter();
  ~TFileConverter() override;

  std::string CurrentFileName;
  // Asks before an existing output or backup file is removed; without it the answer is No.
  TOverwriteQuestionProc OnOverwriteQuestion;
  // When set, every result goes here and no file is created, changed or removed.
  TResultProc OnResult;
  // Files of this run left as they were: an output or backup file kept or clashing, a
  // read-only source, an abort.
  int SkippedCount = 0;
  // Files of this run written with a changed text, and files whose text was already the result.
  int ChangedCount = 0;
  int UnchangedCount = 0;
  // When true, Convert keeps what earlier runs wrote and listed as sources, so that several
  // runs make one (the command line's paths); otherwise each run starts afresh.
  bool KeepRunMemory = false;
  // Worker threads for the units of a directory run; one converts everything here.
  int Jobs = 1;
  // Asked in a directory run for every folder it enters, after the folder's exclusion was
  // decided by the settings above it. The walk itself (SourceMode, Input) stays the run's.
  TFolderSettingsProc OnFolderSettings;

  void Convert() override;
  // Adds the sources the File section's SourceMode and Input name to the run's sources,
  // which no backup or output may replace.
  void RememberSources();
  void ProcessFile(const std::string& name);
  void ProcessDirectory(const std::string& name);
  void GetFileNames(const std::string& directory, std::vector<std::string>* list);
  void GetDirNames(const std::string& directory, std::vector<std::string>* list);
  // The files a directory run of settings' File section reaches, in its order, found as
  // ProcessDirectory finds them but without a word to the log, each with its settings.
  // Read-only files are left out unless every, toResults or a separate output says the run
  // will not skip them. Nothing in single-file mode.
  static std::vector<TPlannedFile> PlanDirectory(TSettings& settings, const TFolderSettingsProc& folderSettings,
                                                 bool every = false, bool toResults = false);
  // ".pas" or ".dpr", in any letter case.
  static bool IsSourceFileName(const std::string& name);
  // A file the user cannot write, or one without any write permission.
  static bool IsReadOnly(const std::string& name);

  std::string OriginalFileName() override { return CurrentFileName; }
  std::unique_ptr<TCodeReader> CreateReader() override;
  std::unique_ptr<TCodeWriter> CreateWriter() override;
  const char* ClassName() const override { return "TFileConverter"; }

  TFileReader& FileReader() { return static_cast<TFileReader&>(*Reader); }
  TFileWriter& FileWriter() { return static_cast<TFileWriter&>(*Writer); }

 private:
  bool ConfirmReplace(const std::string& name, const std::string& outputName);
  void ConvertToResult(const std::string& name);
  // False, after reporting and counting it, when the unit is not to be converted.
  bool OutputNameAllowed(const std::string& name, const std::string& outputName);
  void WriteResult(const std::string& name, const std::string& outputName, const std::string& source,
                   const std::string& result);
  void Skip(const std::string& text);
  void SyncOutputs();
  using TFileId = std::pair<unsigned long long, unsigned long long>;
  static std::optional<TFileId> IdOf(const std::string& name);
  void RememberWritten(const std::string& name);
  void Announce(const std::string& text);
  void NothingWritten(const std::string& name);
  // DoConvertUnit, or the worker's result for the file while the file still holds the
  // text the worker converted.
  bool ConvertUnit(const std::string& name, std::optional<std::string> source);
  bool ApplyUnit(TUnitResult& unit);
  static void PlanFolder(TSettings* settings, const TFolderSettingsProc& folderSettings, const std::string& name,
                         bool every, bool toResults, std::vector<TPlannedFile>& plan);
  // The settings for the folder directory, its walk set to the run's; settings when none.
  static TSettings* FolderSettings(TSettings* settings, const TFolderSettingsProc& folderSettings,
                                   const std::string& directory);
  std::unique_ptr<TUnitPrefetcher> StartWorkers();
  static void ListDirectory(const std::string& directory, bool directories, std::vector<std::string>& list,
                            std::string& error);
  void ReportListingError(const std::string& error);

  TUnitPrefetcher* prefetcher_ = nullptr;  // during a directory run with workers
  std::set<TFileId> sources_;  // the run's sources
  std::set<TFileId> written_;  // the backups and outputs the run wrote
  std::map<unsigned long long, std::string> unsynced_;  // a folder of each file system with outputs not yet synced
};

}  // namespace plexor
