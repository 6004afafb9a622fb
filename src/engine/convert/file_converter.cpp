/*
 * Runs the conversion over a single file or a folder tree on disk. Convert first records which
 * files the run will read, then ProcessDirectory and ProcessFile walk them, and a sync and the
 * summary close the run. ConvertUnit gets a file's text, either by converting it here or by
 * replaying a worker's unit through ApplyUnit. The writer's Deliver catches that text in memory,
 * and it is compared with the source bytes before WriteResult touches the disk. The identities in
 * sources_ and written_ keep an output from replacing a source or an earlier output. With OnResult
 * set, results go to that callback instead of to files.
 */
#include "engine/convert/file_converter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/convert/unit_prefetcher.h"
#include "engine/convert/unit_result.h"
#include "base/engine_error.h"
#include "engine/settings/settings.h"
#include "engine/tokens/token.h"

namespace plexor {

namespace fs = std::filesystem;

namespace {

bool Exists(const std::string& name) {
  std::error_code ec;
  // A dangling link exists too: nothing is ever written through it.
  return fs::exists(fs::symlink_status(name, ec));
}

// The bytes a result takes in its file: a UTF-16 source was formatted as its UTF-8 text and
// gets its result back in UTF-16, byte order and byte-order mark as they were.
std::string InSourceEncoding(const std::optional<std::string>& source, const std::string& name,
                             const std::string& text) {
  // Without the source bytes the encoding is unknown, and the text is passed on as it is.
  const auto encoding = source ? TFileReader::EncodingOf(*source) : TFileReader::TEncoding::Bytes;
  if (encoding == TFileReader::TEncoding::Bytes) return text;
  std::string why;
  std::string bytes = TFileReader::Encode(text, encoding, why);
  // This runs inside Deliver, so the exception is caught by the conversion step and reported as a
  // failed unit, before anything is written.
  if (!why.empty()) throw EngineError("the result for " + name + " " + why + "; the file is left as it is");
  return bytes;
}

std::string WithSlash(std::string name) {
  if (name.empty() || name.back() != '/') name += '/';
  return name;
}

}  // namespace

// Called from this constructor, Init reaches the CreateReader and CreateWriter of this class;
// overrides in a class derived from it would not be used.
TFileConverter::TFileConverter() { Init(); }

TFileConverter::~TFileConverter() {
  // The gathered text of an unfinished unit is never delivered.
  if (Writer) Writer->Discard();
}

std::unique_ptr<TCodeReader> TFileConverter::CreateReader() { return std::make_unique<TFileReader>(); }
std::unique_ptr<TCodeWriter> TFileConverter::CreateWriter() { return std::make_unique<TFileWriter>(); }

// Only the part from the last dot counts: "a.b.pas" is a source, while a file named just ".pas"
// has no extension for std::filesystem and is not.
bool TFileConverter::IsSourceFileName(const std::string& name) {
  const std::string ext = fs::path(name).extension().string();
  return SameText(ext, ".pas") || SameText(ext, ".dpr");
}

// A file that cannot be examined counts as read only. The mode bits are tested apart from access
// because access lets the superuser write regardless: a file with mode 0444 has none of the three
// write bits and is read only for that user too.
bool TFileConverter::IsReadOnly(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return true;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(name.c_str(), W_OK) != 0;
}

void TFileConverter::NothingWritten(const std::string& name) {
  SendStatusMessage("Nothing to write for " + name + "; it is left as it is");
}

void TFileConverter::Announce(const std::string& text) {
  Log->LogMessage(text);
  SendStatusMessage(text);
}

void TFileConverter::Convert() {
  Assert(Settings != nullptr, "TFileConverter.Convert: no settings");
  BeginRun();
  const auto started = std::chrono::steady_clock::now();
  SkippedCount = 0;
  ChangedCount = 0;
  UnchangedCount = 0;
  // With KeepRunMemory the identities of earlier runs stay, so their sources and outputs remain
  // protected in this one.
  if (!KeepRunMemory) {
    sources_.clear();
    written_.clear();
  }
  // Must come before the first file is processed, so that an early file's output is also checked
  // against sources that come later in the walk.
  RememberSources();
  const TSetFile& file = Settings->File();
  switch (file.SourceMode) {
    case fmSingleFile:
      ProcessFile(file.Input);
      break;
    case fmDirectory:
    case fmDirectoryRecursive: {
      // Declared first, so that the workers stop and are waited for on every way out.
      const std::unique_ptr<TUnitPrefetcher> workers = StartWorkers();
      // Locals are destroyed in reverse order, so prefetcher_ is set to null before the workers it
      // points to are gone.
      struct TClear {
        TUnitPrefetcher*& p;
        ~TClear() { p = nullptr; }
      } clear{prefetcher_};
      prefetcher_ = workers.get();
      ProcessDirectory(file.Input);
      break;
    }
    default:
      throw EngineError("TConverter.Convert: Bad file recurse type");
  }
  if (Settings->Log().LOG_TIME) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", took.count());
    Log->LogPriorityMessage(std::string("Run took ") + seconds + " seconds");
  }
  // Sync failures are written to the log, so this has to come before EndRun closes it.
  SyncOutputs();
  EndRun();
  // Without a log file, ViewLog reports that through the front end itself.
  if (Settings->Log().ViewLogAfterRun) Settings->Log().ViewLog();
}

// Device and inode identify a file whatever path, hard link or symbolic link leads to it, since
// stat follows links. No value when stat fails, as for a name that does not exist.
std::optional<TFileConverter::TFileId> TFileConverter::IdOf(const std::string& name) {
  struct stat st {};
  if (::stat(name.c_str(), &st) != 0) return std::nullopt;
  return TFileId{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino)};
}

void TFileConverter::RememberWritten(const std::string& name) {
  if (auto id = IdOf(name)) written_.insert(*id);
}

// Asks the plan for read-only files as well: the run may skip them, but they are still sources
// that no output may replace.
void TFileConverter::RememberSources() {
  const TSetFile& file = Settings->File();
  std::vector<TPlannedFile> plan;
  if (file.SourceMode == fmSingleFile)
    plan.push_back({file.Input, Settings});
  else
    plan = PlanDirectory(*Settings, OnFolderSettings, true);
  for (const TPlannedFile& planned : plan)
    if (auto id = IdOf(planned.Name)) sources_.insert(*id);
}

// Holds one folder for each device, as syncfs writes out the whole file system the folder lies on.
// When open fails, syncfs is not called, so errno still tells why. A failure is counted and the
// remaining devices are still synced.
void TFileConverter::SyncOutputs() {
  for (const auto& [device, folder] : unsynced_) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::syncfs(fd) != 0) {
      const std::string text = "Could not sync the outputs in " + folder + ": " + std::strerror(errno);
      Log->LogError(text);
      SendErrorMessage(text);
      ++FailedCount;
    }
    if (fd >= 0) ::close(fd);
  }
  unsynced_.clear();
}

void TFileConverter::Skip(const std::string& text) {
  ++SkippedCount;
  Log->LogError(text);
  SendErrorMessage(text);
}

bool TFileConverter::ConfirmReplace(const std::string& name, const std::string& outputName) {
  TOverwriteAnswer answer = TOverwriteAnswer::Yes;
  if (!YesToAll) {
    // With nobody to ask, the answer is No: an existing file is replaced only on consent or with
    // YesToAll set.
    answer = OnOverwriteQuestion
                 ? OnOverwriteQuestion("Output/backup file " + outputName + " exists already. Remove it?")
                 : TOverwriteAnswer::No;
  }
  switch (answer) {
    case TOverwriteAnswer::All:
      YesToAll = true;
      [[fallthrough]];
    case TOverwriteAnswer::Yes:
      return true;
    case TOverwriteAnswer::Abort:
      // The loops in ProcessDirectory test this before each entry, so the walk ends at all folder
      // levels.
      Aborted = true;
      ++SkippedCount;
      return false;
    case TOverwriteAnswer::No:
    case TOverwriteAnswer::Closed:
      break;
  }
  // A dismissed question keeps the existing file, as No does.
  ++SkippedCount;
  const std::string text = "Skipped file: " + name + " (" + outputName + " exists already)";
  Log->LogMessage(text);
  SendErrorMessage(text);
  return false;
}

// A name that is still free passes at once. For a taken one, files are compared by identity and
// not by spelling, so another path or a link to the same file is recognised.
bool TFileConverter::OutputNameAllowed(const std::string& name, const std::string& outputName) {
  if (outputName.empty()) {
    DoShowMessage("No output/backup file specifed");
    return false;
  }
  if (!Exists(outputName)) return true;
  std::error_code ec;
  // Replacing the "output" would replace the source itself.
  if (fs::equivalent(name, outputName, ec)) {
    Skip("File: " + name + " cannot be processed as its output/backup file is the file itself");
    return false;
  }
  const std::optional<TFileId> id = IdOf(outputName);
  // When two sources lead to the same output name, the first one writes it and the second is
  // refused here, without a question.
  if (id && written_.count(*id)) {
    Skip("Skipped file: " + name + " (its output/backup file " + outputName +
         " was written by this run for another source of the same name)");
    return false;
  }
  // The test by name also protects source files outside the plan, such as excluded ones.
  if ((id && sources_.count(*id)) || IsSourceFileName(outputName)) {
    Skip("Skipped file: " + name + " (its output/backup file " + outputName + " is a source file)");
    return false;
  }
  return true;
}

void TFileConverter::ProcessFile(const std::string& name) {
  if (name.empty()) {
    DoShowMessage("Select a file");
    return;
  }
  std::error_code ec;
  if (!fs::is_regular_file(name, ec)) {
    DoShowMessage("The file \"" + name + "\" does not exist");
    return;
  }
  const TSetFile& file = Settings->File();
  // Exclusions apply to folder runs only; a file named directly is processed even if it matches.
  // The name is tested without its extension, "Unit1" for "Unit1.pas".
  if (file.SourceMode != fmSingleFile && file.FileIsExcluded(fs::path(name).stem().string())) {
    Log->LogMessage("Exluded file: " + name);
    return;
  }
  if (OnResult) {
    ConvertToResult(name);
    return;
  }
  if (::access(name.c_str(), R_OK) != 0) {
    const std::string text = "File: " + name + " cannot be read: " + std::strerror(errno);
    ++FailedCount;
    Log->LogError(text);
    SendErrorMessage(text);
    return;
  }
  // With separate output the source is only read, so it may be read only.
  if (file.BackupMode != cmSeperateOutput && IsReadOnly(name)) {
    Skip("File: " + name + " cannot be processed as it is read only");
    return;
  }
  Announce("Formatting file " + name);
  CurrentFileName = name;
  const std::string outputName = file.GetOutputFileName(name);
  // Refused before the conversion, which would be wasted work. Converting in place has no second
  // file to check.
  if (file.BackupMode != cmInPlace && !OutputNameAllowed(name, outputName)) return;

  std::optional<std::string> source;
  try {
    source = TFileReader::ReadBytes(name);
  } catch (const std::exception&) {
    // The conversion reads it again and reports what it finds.
  }
  std::optional<std::string> result;
  FileReader().SetSourceFileName(name);
  // Only stores the encoded text, so the disk stays untouched until the checks below are passed.
  // It refers to locals of this method and is therefore removed as soon as ConvertUnit returns.
  FileWriter().Deliver = [&](const std::string& text) { result = InSourceEncoding(source, name, text); };
  const bool converted = ConvertUnit(name, source);
  FileWriter().Deliver = nullptr;
  if (!converted) {
    ++FileCount;
    return;
  }
  if (!result) {
    // A unit with no text to deliver (nothing but NUL bytes) leaves its source as it is.
    ++FileCount;
    NothingWritten(name);
    return;
  }
  // Both sides are bytes in the file's own encoding, so a UTF-16 source is compared with a UTF-16
  // result.
  if (source && *result == *source) {
    ++FileCount;
    ++UnchangedCount;
    Log->LogMessage("Already formatted: " + name);
    SendStatusMessage("Already formatted: " + name + "; it is left as it is");
    return;
  }
  // Asked only now that the result is known to differ, so an already formatted file raises no
  // question. A refusal counts as skipped and not in FileCount.
  if (file.BackupMode != cmInPlace && Exists(outputName) && !ConfirmReplace(name, outputName)) return;
  ++FileCount;
  try {
    WriteResult(name, outputName, source.value_or(""), *result);
    ++ChangedCount;
  } catch (const std::exception& e) {
    ++FailedCount;
    const std::string text = std::string("Could not write the result: ") + e.what();
    Log->LogError(text);
    SendErrorMessage(text);
  }
}

void TFileConverter::WriteResult(const std::string& name, const std::string& outputName, const std::string& source,
                                 const std::string& result) {
  const TBackupMode mode = Settings->File().BackupMode;
  if (mode == cmSeperateOutput) {
    // The source stays as it is, so an output need not wait for the disk one by one: the
    // run syncs the file systems it wrote outputs to once, at its end.
    TFileWriter::WriteReplacing(outputName, result, std::nullopt, std::nullopt, Exists(outputName), false);
    // Only after the write, because the identity is read from the file that now stands under this
    // name.
    RememberWritten(outputName);
    struct stat st {};
    const std::string folder = fs::path(outputName).parent_path().string();
    // emplace keeps the first folder seen on a device, which is all SyncOutputs needs. An output
    // name without a folder, such as "a.out", has an empty parent path and stands for ".".
    if (::stat(folder.empty() ? "." : folder.c_str(), &st) == 0)
      unsynced_.emplace(static_cast<unsigned long long>(st.st_dev), folder.empty() ? "." : folder);
    return;
  }
  std::error_code ec;
  // Through a link the file it points to is the one replaced.
  const fs::path target = fs::canonical(name, ec);
  if (ec) throw EngineError("could not resolve " + name + ": " + ec.message());
  struct stat st {};
  if (::stat(target.c_str(), &st) != 0) throw EngineError("could not read the attributes of " + name);
  // Drops the file type and keeps the permission, set-id and sticky bits: 0100644 becomes 0644.
  const unsigned permissions = static_cast<unsigned>(st.st_mode & 07777);
  const TFileWriter::TOwner owner{static_cast<unsigned>(st.st_uid), static_cast<unsigned>(st.st_gid)};
  // The backup is written before the source is replaced; if it fails, the exception leaves the
  // source as it was.
  if (mode == cmInPlaceWithBackup) {
    // The backup holds exactly the text that was converted.
    TFileWriter::WriteReplacing(outputName, source, permissions, owner, Exists(outputName));
    RememberWritten(outputName);
  }
  TFileWriter::WriteReplacing(target.string(), result, permissions, owner, true);
}

void TFileConverter::ConvertToResult(const std::string& name) {
  Announce("Formatting file " + name);
  CurrentFileName = name;
  std::optional<std::string> source;
  try {
    source = TFileReader::ReadBytes(name);
  } catch (const std::exception&) {
    // The conversion reads it again and reports what it finds.
  }
  FileReader().SetSourceFileName(name);
  // OnResult is called from within the conversion, so a std::exception it raises is reported as a
  // failure of this unit. A unit that fails earlier does not reach it.
  FileWriter().Deliver = [&](const std::string& text) { OnResult(name, InSourceEncoding(source, name, text)); };
  ConvertUnit(name, source);
  FileWriter().Deliver = nullptr;
  ++FileCount;
}

void TFileConverter::ProcessDirectory(const std::string& name) {
  std::error_code ec;
  if (!fs::is_directory(name, ec)) {
    DoShowMessage("The directory " + name + " does not exist");
    return;
  }
  std::string bare = name;
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  // Judged by the settings of the folder above, before this folder's own take over. Trailing
  // slashes are cut first so that "src/units/" is tested as "units".
  if (Settings->File().DirIsExcluded(GetLastDir(bare))) {
    Log->LogMessage("Exluded dir: " + name);
    return;
  }
  const std::string directory = WithSlash(name);
  // The settings above come back for the folders that follow this one.
  TSettings* const outer = Settings;
  // Runs on each way out, exceptions included. Nothing may escape the destructor, as that could
  // end the program.
  struct TRestore {
    TFileConverter& c;
    TSettings* outer;
    ~TRestore() {
      try {
        c.ChangeSettings(outer);
      } catch (const std::exception&) {
      }
    }
  } restore{*this, outer};
  ChangeSettings(FolderSettings(Settings, OnFolderSettings, directory));
  Announce("Processing directory " + directory);

  std::vector<std::string> files;
  // The names are gathered before the first file is processed, so an output written into this
  // folder does not join the list.
  GetFileNames(directory, &files);
  for (const std::string& f : files) {
    if (Aborted) break;
    ProcessFile(directory + f);
  }
  if (Settings->File().SourceMode != fmDirectoryRecursive) return;
  std::vector<std::string> dirs;
  GetDirNames(directory, &dirs);
  for (const std::string& d : dirs) {
    if (Aborted) break;
    ProcessDirectory(directory + d);
  }
}

// An error during the walk keeps the names found so far and is handed back in error. Linked files
// are listed, since is_regular_file follows links, and names that start with a dot are left out
// for files but not for directories. Sorting gives the plan and the actual walk the same order.
void TFileConverter::ListDirectory(const std::string& directory, bool directories, std::vector<std::string>& list,
                                   std::string& error) {
  std::error_code ec;
  for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string leaf = it->path().filename().string();
    std::error_code typeError;
    if (directories) {
      // Linked directories are not followed: a link to a parent would never end.
      if (leaf == "." || leaf == ".." || it->is_symlink(typeError)) continue;
      if (it->is_directory(typeError)) list.push_back(leaf);
    } else {
      if (leaf.empty() || leaf[0] == '.' || !it->is_regular_file(typeError)) continue;
      if (IsSourceFileName(leaf)) list.push_back(leaf);
    }
  }
  if (ec) error = "Could not list the directory " + directory + ": " + ec.message();
  std::sort(list.begin(), list.end());
}

void TFileConverter::ReportListingError(const std::string& error) {
  if (error.empty()) return;
  Log->LogError(error);
  SendErrorMessage(error);
}

void TFileConverter::GetFileNames(const std::string& directory, std::vector<std::string>* list) {
  Assert(!directory.empty(), "TFileConverter.GetFileNames: no directory");
  Assert(list != nullptr, "TFileConverter.GetFileNames: no list");
  std::string error;
  ListDirectory(directory, false, *list, error);
  ReportListingError(error);
}

void TFileConverter::GetDirNames(const std::string& directory, std::vector<std::string>* list) {
  Assert(!directory.empty(), "TFileConverter.GetDirNames: no directory");
  Assert(list != nullptr, "TFileConverter.GetDirNames: no list");
  std::string error;
  ListDirectory(directory, true, *list, error);
  ReportListingError(error);
}

// Falls back to the settings above when the folder has none of its own. The source mode and input
// are carried down, so a folder's settings cannot change how the walk itself proceeds.
TSettings* TFileConverter::FolderSettings(TSettings* settings, const TFolderSettingsProc& folderSettings,
                                          const std::string& directory) {
  if (!folderSettings) return settings;
  TSettings* own = folderSettings(directory);
  if (own == nullptr || own == settings) return settings;
  // Written only when they differ: workers may be reading these settings already.
  TSetFile& file = own->File();
  if (file.SourceMode != settings->File().SourceMode) file.SourceMode = settings->File().SourceMode;
  if (file.Input != settings->File().Input) file.Input = settings->File().Input;
  return own;
}

// Empty for a single-file run. Read-only files are left out when the source would have to be
// written; every keeps them, and so does toResults, where no file is written.
std::vector<TPlannedFile> TFileConverter::PlanDirectory(TSettings& settings, const TFolderSettingsProc& folderSettings,
                                                        bool every, bool toResults) {
  std::vector<TPlannedFile> plan;
  const TSetFile& file = settings.File();
  if (file.SourceMode == fmDirectory || file.SourceMode == fmDirectoryRecursive)
    PlanFolder(&settings, folderSettings, file.Input, every, toResults, plan);
  return plan;
}

// Follows the same rules as ProcessDirectory, so that workers prepare the files the walk will ask
// for. Listing errors are dropped, as the walk meets and reports them itself. The settings pointer
// is a copy for this call, so a change here reaches the subfolders but not the sibling folders.
void TFileConverter::PlanFolder(TSettings* settings, const TFolderSettingsProc& folderSettings,
                                const std::string& name, bool every, bool toResults,
                                std::vector<TPlannedFile>& plan) {
  std::error_code ec;
  if (!fs::is_directory(name, ec)) return;
  std::string bare = name;
  while (bare.size() > 1 && bare.back() == '/') bare.pop_back();
  if (settings->File().DirIsExcluded(GetLastDir(bare))) return;
  const std::string directory = WithSlash(name);
  settings = FolderSettings(settings, folderSettings, directory);
  const TSetFile& file = settings->File();
  std::string error;
  std::vector<std::string> files;
  ListDirectory(directory, false, files, error);
  for (const std::string& f : files) {
    const std::string path = directory + f;
    if (file.FileIsExcluded(fs::path(path).stem().string())) continue;
    if (!every && !toResults && file.BackupMode != cmSeperateOutput && IsReadOnly(path)) continue;
    plan.push_back({path, settings});
  }
  if (file.SourceMode != fmDirectoryRecursive) return;
  std::vector<std::string> dirs;
  ListDirectory(directory, true, dirs, error);
  for (const std::string& d : dirs) PlanFolder(settings, folderSettings, directory + d, every, toResults, plan);
}

// Null means no workers: with one job or fewer than two files, ConvertUnit converts each file
// itself.
std::unique_ptr<TUnitPrefetcher> TFileConverter::StartWorkers() {
  if (Jobs <= 1) return nullptr;
  std::vector<TPlannedFile> plan = PlanDirectory(*Settings, OnFolderSettings, false, static_cast<bool>(OnResult));
  if (plan.size() < 2) return nullptr;
  return std::make_unique<TUnitPrefetcher>(std::move(plan), Jobs, Settings);
}

bool TFileConverter::ConvertUnit(const std::string& name, const std::optional<std::string>& source) {
  std::optional<std::string> now = source;
  if (prefetcher_) {
    if (std::optional<TUnitResult> unit = prefetcher_->Take(name)) {
      // A worker's unit counts only if it came from the bytes the file holds now and from the
      // settings in force here, so the bytes are read again if the caller could not.
      if (!now) {
        try {
          now = TFileReader::ReadBytes(name);
        } catch (const std::exception&) {
        }
      }
      // Otherwise an earlier step of this run has written the file (through a link, or as
      // another file's output): it is converted here from what it holds now.
      if (now && !now->empty() && *now == unit->Source && unit->Settings == Settings) return ApplyUnit(*unit);
    }
  }
  // Reuses the bytes already read, so the text converted is the one ProcessFile compares with the
  // result and writes to the backup.
  if (source) FileReader().SetSourceText(*source);
  return DoConvertUnit();
}

// Puts a worker's unit in its place as DoConvertUnit would have: the same log lines and
// messages in the same order, the text delivered where the writer was told, the same
// report when a step fails.
bool TFileConverter::ApplyUnit(TUnitResult& unit) {
  bool delivered = false;
  try {
    for (const TUnitEvent& event : unit.Events) {
      switch (event.Kind) {
        case TUnitEvent::LogLine:
          Log->LogLine(event.Text);
          break;
        case TUnitEvent::StatusMessage:
          SendStatusMessage(event.Text);
          break;
        case TUnitEvent::ErrorMessage:
          SendErrorMessage(event.Text);
          break;
        case TUnitEvent::ShowMessage:
          DoShowMessage(event.Text);
          break;
        case TUnitEvent::ContextMessage:
          ContextMessage(event.Text);
          break;
        case TUnitEvent::Delivered:
          FileWriter().DeliverText(unit.Text.value_or(""));
          // Set only once DeliverText has returned. If it raises, as for a text that cannot be
          // encoded, the counts as they stood at delivery are added instead of the unit's full
          // ones.
          delivered = true;
          break;
      }
    }
  } catch (const std::exception& e) {
    FileWriter().Discard();
    Reader->Clear();
    (delivered ? unit.Counts : unit.CountsAtDelivery).AddTo(*Pipeline);
    ++FailedCount;
    SendErrorMessage(std::string("Could not convert the unit: ") + e.what());
    return false;
  }
  Reader->Clear();
  unit.Counts.AddTo(*Pipeline);
  // Only counted here; the messages the worker recorded were already replayed above.
  if (!unit.Converted) ++FailedCount;
  return unit.Converted;
}

}  // namespace plexor
