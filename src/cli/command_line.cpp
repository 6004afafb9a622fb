/*
 * Runs the formatter from a command line. Main parses the options, answers the requests that only
 * print settings, and otherwise hands over to Run. Run checks every path and loads its settings
 * before any file changes, lets the engine note all sources, and then formats path by path.
 * Results come back through engine callbacks or run totals into shared counters, from which
 * Summary and ExitStatus are derived. Settings objects are cached by file name and may serve
 * several paths, so their File section must be set again before each use.
 */
#include "cli/command_line.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/plain_arguments.h"
#include "cli/terminal.h"
#include "cli/token_dump.h"
#include "cli/unified_diff.h"
#include "engine/convert/file_reader.h"
#include "engine/plexor_engine.h"
#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"

namespace plexor::cli {

namespace fs = std::filesystem;

namespace {

const char* const kStdinName = "<stdin>";

// On a read error the result is false but bytes may hold the part already read, so callers must
// test the result.
bool ReadFileBytes(const std::string& path, std::string& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  bytes.clear();
  // The size is only a hint to avoid regrowing the string. Reading still goes on to the end, so a
  // pipe or a file that has grown is read in full.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[65536];
  bool ok = true;
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    // A signal may interrupt read before any data has arrived; that is no failure, so the call is
    // repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return ok;
}

std::string ReadStandardInput() {
  std::string bytes;
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) bytes.append(buffer, n);
  return bytes;
}

// The cores this process may run on, as nproc counts them.
int CoreCount() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
  // hardware_concurrency may return 0 when the count is unknown, and at least one worker is
  // needed.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

TCommandLine::TCommandLine() = default;
// Defined here, where TSettings and TPlexorEngine are complete types, as their owning pointers
// need for deletion.
TCommandLine::~TCommandLine() = default;

void TCommandLine::Status(const std::string& text) {
  if (!options_.Quiet) std::cerr << text + '\n';  // one write a line: standard error is unbuffered
}

void TCommandLine::Error(const std::string& text) { std::cerr << "plexor: " + text + '\n'; }

// Recognises the engine's own closing line for one run, which is held back because Summary gives
// one line for all paths. "Finished processing 12 files" matches: after the 20 characters of the
// prefix and before the 6 of " files" stands "12". Summary's own line does not match, since it
// goes on after "files".
bool TCommandLine::IsRunSummary(const std::string& text) {
  for (const char* start : {"Finished processing ", "Aborted after "}) {
    const std::string prefix = start;
    // At least one character must remain between prefix and ending; this also keeps the unsigned
    // subtraction below from wrapping round.
    if (text.rfind(prefix, 0) != 0 || text.size() <= prefix.size() + 6) continue;
    const std::string count = text.substr(prefix.size(), text.size() - prefix.size() - 6);
    if (text.compare(text.size() - 6, 6, " files") == 0 && !count.empty() &&
        count.find_first_not_of("0123456789") == std::string::npos)
      return true;
  }
  return false;
}

bool TCommandLine::WriteOut(const std::string& text) {
  // The first failure is remembered, so a closed pipe is reported once and not for every later
  // result.
  if (outputFailed_) return false;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    outputFailed_ = true;
    Error("could not write to standard output");
    return false;
  }
  return true;
}

int TCommandLine::Main(int argc, char** argv) {
  // A file size limit is a write error to report, not a reason to die with a truncated file.
  std::signal(SIGXFSZ, SIG_IGN);
  if (int status = Parse(argc, argv); status >= 0) return status;
  if (options_.SettingsReference) {
    WriteOut(SettingsReference());
    std::fflush(stdout);
    return outputFailed_ ? ExitFailed : ExitDone;
  }
  if (options_.DumpSettings) {
    // The name "-" starts the search for project settings in the current folder.
    TSettings* settings = SettingsFor("-");
    if (!settings) return ExitUsage;
    WriteOut(settings->ExportText());
    std::fflush(stdout);
    return outputFailed_ ? ExitFailed : ExitDone;
  }
  int status = Run();
  // Output is buffered, so a full disk may show only at this flush. If an earlier write failed,
  // the message is already out and the status already counts it.
  if (std::fflush(stdout) != 0 && !outputFailed_) {
    Error("could not write to standard output");
    status = ExitFailed;
  }
  return status;
}

// Returns -1 to go on, or the exit status.
int TCommandLine::Parse(int argc, char** argv) {
  // The full parser runs only when the plain one does not accept the arguments.
  if (!ParsePlainArguments(argc, argv, options_))
    if (const int status = ParseArguments(argc, argv, options_); status >= 0) return status;
  // Tested here, after either parser, so that the rule holds for both.
  if ((options_.DumpSettings || options_.SettingsReference) && !options_.Paths.empty()) {
    Error(std::string(options_.DumpSettings ? "--dump-settings" : "--settings-reference") + " takes no PATH");
    return ExitUsage;
  }
  return -1;
}

// The plain forms of these options are read by ParsePlainArguments too: change both.
int ParseArguments(int argc, char** argv, TOptions& options) {
  CLI::App app{"Formats Delphi Object Pascal source code: files, directories, or standard input to standard "
               "output.",
               "plexor"};
  app.set_version_flag("--version", std::string("plexor ") + PLEXOR_VERSION);
  app.add_option("PATH", options.Paths,
                 "Files and directories to format; none, or -, reads standard input and writes standard output");
  app.add_flag("-r,--recursive", options.Recursive, "Format directories with all their subdirectories");
  app.add_option("--settings", options.SettingsFile,
                 "Read the settings from FILE, not from a project's .plexor.reg or the user's settings store")
      ->type_name("FILE");
  // Each --set takes exactly one value. Without allow_extra_args(false) a PATH following it would
  // be swallowed as a further setting.
  app.add_option("--set", options.Sets,
                 "Override one setting for this run, e.g. Capitalisation.ReservedWords=ctUpper (repeatable)")
      ->type_name("SECTION.KEY=VALUE")
      ->allow_extra_args(false);
  app.add_option("--mode", options.Mode, "Clarify or obfuscate (the Obfuscate section's Enabled)")
      ->check(CLI::IsMember(kModeValues));
  app.add_option("--backup", options.Backup,
                 "In place, in place with a backup file, or a separate output file (the File section's BackupMode)")
      ->check(CLI::IsMember(kBackupValues));
  auto* out = app.add_flag("--stdout", options.Stdout, "Write the results to standard output; change no file");
  auto* check = app.add_flag("--check", options.Check,
                             "Write nothing; list the files whose formatting would change, exit 1 if any");
  auto* diff = app.add_flag("--diff", options.Diff,
                            "Write nothing; print a unified diff of what formatting would change, exit 1 if any");
  auto* tokens = app.add_flag("--dump-tokens", options.DumpTokens,
                              "Print the tokens as they leave the token context, one JSON object a line");
  auto* dumpSettings =
      app.add_flag("--dump-settings", options.DumpSettings, "Print the effective settings as a settings file");
  auto* reference = app.add_flag("--settings-reference", options.SettingsReference,
                                 "Print every settings key with its type, default and allowed values (Markdown)");
  app.add_option("-j,--jobs", options.Jobs,
                 "Format the files of a directory on N workers (default: the number of cores); results, messages "
                 "and the log are those of one")
      ->type_name("N")
      ->check(CLI::Range(1, 1024));
  app.add_option("--max-tokens", options.MaxTokens,
                 "Take up to N tokens from one unit (default 100000, a guard against a runaway run)")
      ->type_name("N")
      ->check(CLI::Range(1, INT_MAX));
  app.add_flag("-y,--yes", options.Yes, "Answer every question with yes (All for the overwrite question)");
  auto* quiet = app.add_flag("-q,--quiet", options.Quiet, "Show errors only");
  auto* verbose = app.add_flag("-v,--verbose", options.Verbose, "Also say which settings file each run uses");
  // In CLI11 an exclusion works in both directions, so each pair is stated once. A new output mode
  // must be set against all the existing ones, since TakeResult picks the first that is on.
  out->excludes(check)->excludes(diff)->excludes(tokens);
  check->excludes(tokens)->excludes(diff);
  diff->excludes(tokens);
  dumpSettings->excludes(out)->excludes(check)->excludes(diff)->excludes(tokens);
  quiet->excludes(verbose);
  reference->excludes(dumpSettings)->excludes(out)->excludes(check)->excludes(diff)->excludes(tokens);
  // This text describes the order in SettingsFor and LoadSettings and the values from ExitStatus;
  // change them together.
  app.footer(
      "Settings come from --settings FILE, else from the nearest .plexor.reg in the folder of the\n"
      "formatted file or above it (up to a folder that holds .git), else from the user's settings\n"
      "store ($XDG_CONFIG_HOME/VeskPlexor/settings.reg, else ~/.config/VeskPlexor/settings.reg);\n"
      "the command line never writes them. --mode and --backup apply before --set.\n\n"
      "Exit status: 0 every file formatted or already formatted; 1 --check or --diff found changes;\n"
      "2 bad usage, a missing file or directory, unreadable settings; 3 a file could not be\n"
      "converted, read or written, or was skipped.");
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers must
  // come first. For them exit prints the text and returns success; for real errors it prints the
  // message, and its own code is replaced by ExitUsage.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::CallForVersion& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    app.exit(e);
    return ExitUsage;
  }
  return -1;
}

TSettings* TCommandLine::SettingsFor(const std::string& path, std::optional<bool> directory) {
  if (!options_.SettingsFile.empty()) return SettingsFromFile(options_.SettingsFile, true);
  std::error_code ec;
  // This asks whether the optional holds a value, not whether that value is true. Run passes what
  // it has already looked up; FolderSettings and --dump-settings leave it out.
  if (path != "-" && !directory) directory = fs::is_directory(path, ec);
  // The path is made absolute first because a bare "a.pas" has no parent part; in /w/src it
  // becomes /w/src/a.pas and gives /w/src.
  const std::string folder = path == "-" ? "." : *directory ? path : fs::absolute(path, ec).parent_path().string();
  const std::string file = ProjectSettingsOf(folder);
  // A missing default file is no error, hence false; a project file that was found must be
  // readable.
  return file.empty() ? SettingsFromFile(TSettings::DefaultFileName(), false) : SettingsFromFile(file, true);
}

// Climbs from the folder towards the root by recursion. Every folder passed on the way is
// remembered with the answer, an empty one included, so a sibling folder stops at the first known
// parent. Only a file found, a known folder or the stop flag ends the climb, for the parent of the
// root is the root itself.
std::string TCommandLine::ProjectSettingsOf(const std::string& folder) {
  std::error_code ec;
  fs::path dir = fs::absolute(folder, ec).lexically_normal();
  if (ec) return "";
  // After normalising, "/w/src/" has an empty last part; removing it gives the same key as
  // "/w/src".
  if (!dir.empty() && dir.filename().empty()) dir = dir.parent_path();
  const auto known = projectFiles_.find(dir.string());
  if (known != projectFiles_.end()) return known->second;
  bool stop = false;
  std::string found = TSettings::ProjectFileIn(dir.string(), stop);
  if (found.empty() && !stop) found = ProjectSettingsOf(dir.parent_path().string());
  projectFiles_.emplace(dir.string(), found);
  return found;
}

// The engine calls this while it walks folders. A null result alone would not end the command, so
// the flag lets Run stop once the sources are remembered.
TSettings* TCommandLine::FolderSettings(const std::string& folder) {
  TSettings* settings = SettingsFor(folder);
  if (!settings) folderSettingsFailed_ = true;
  return settings;
}

TSettings* TCommandLine::SettingsFromFile(const std::string& file, bool named) {
  // Paths with the same settings file get the same object, owned by settings_, so the messages
  // below appear once for each file. A failed load is not stored.
  auto it = settings_.find(file);
  if (it != settings_.end()) return it->second.get();
  std::unique_ptr<TSettings> loaded = LoadSettings(file, named);
  if (!loaded) return nullptr;
  if (options_.Verbose || options_.DumpSettings) {
    std::error_code ec;
    const bool stored = !file.empty() && fs::exists(fs::status(file, ec));
    // The named flag is also true for a file given with --settings, so that case must be tested
    // first. The line goes to standard error and stays out of a dump on standard output.
    Status(!options_.SettingsFile.empty() ? "Settings: " + file
           : named                        ? "Settings: the project settings file " + file
           : stored                       ? "Settings: the user's settings file " + file
                                          : "Settings: the defaults (there is no settings file " + file + ")");
  }
  return settings_.emplace(file, std::move(loaded)).first->second.get();
}

std::unique_ptr<TSettings> TCommandLine::LoadSettings(const std::string& file, bool named) {
  std::unique_ptr<TSettings> settings;
  try {
    std::error_code ec;
    // Only a file that does not exist is caught here; other trouble surfaces as an exception from
    // TSettings or through LoadError.
    if (named && fs::status(file, ec).type() == fs::file_type::not_found) {
      Error("cannot read the settings file " + file + ": no such file");
      return nullptr;
    }
    settings = std::make_unique<TSettings>(file);
  } catch (const std::exception& e) {
    Error(std::string("cannot read the settings: ") + e.what());
    return nullptr;
  }
  // Keeps the overrides made below from being stored when the object is destroyed.
  settings->WriteOnDestroy = false;
  if (!settings->LoadError().empty()) {
    Error(settings->LoadError());
    return nullptr;
  }
  // A bad value is reported but the run goes on, unlike a load error or a wrong --set, which give
  // no settings at all.
  for (const std::string& bad : settings->BadValues()) Error(bad);
  // The options are applied before the --set list, so a later --set of the same key wins.
  if (options_.Mode == "clarify") settings->Obfuscate().Enabled = false;
  if (options_.Mode == "obfuscate") settings->Obfuscate().Enabled = true;
  if (options_.Backup == "inplace") settings->File().BackupMode = cmInPlace;
  if (options_.Backup == "backup") settings->File().BackupMode = cmInPlaceWithBackup;
  if (options_.Backup == "output") settings->File().BackupMode = cmSeperateOutput;
  for (const std::string& set : options_.Sets) {
    // The first dot and the first equals sign divide the text, so the value may contain both. In
    // Capitalisation.ReservedWords=ctUpper they stand at 14 and 28, which makes the key 28 - 14 -
    // 1 = 13 characters long. "A=1.5" is refused because its dot comes after the equals sign.
    const auto eq = set.find('=');
    const auto dot = set.find('.');
    if (eq == std::string::npos || dot == std::string::npos || dot > eq) {
      Error("--set expects SECTION.KEY=VALUE, not \"" + set + "\"");
      return nullptr;
    }
    std::string error;
    if (!SetKeyFromText(*settings, set.substr(0, dot), set.substr(dot + 1, eq - dot - 1), set.substr(eq + 1),
                        error)) {
      Error("--set " + set + ": " + error);
      return nullptr;
    }
  }
  // Without the option the limit already in the settings stays.
  if (options_.MaxTokens > 0) settings->MaxTokens = options_.MaxTokens;
  settings->MaxTokensOption = "--max-tokens";
  settings->Log().Viewer = [](const std::string& name) { std::cerr << "Log file: " << name << '\n'; };
  settings->Log().OnMessage = [this](const std::string& text) { Error(text); };
  return settings;
}

void TCommandLine::SetUpEngine(bool directories) {
  TEngineCallbacks callbacks;
  callbacks.OnStatus = [this](const std::string& text) {
    if (!IsRunSummary(text)) Status(text);
  };
  callbacks.OnError = [this](const std::string& text) { Error(text); };
  // A request message is an error that makes the exit status ExitUsage, unless ExitStatus finds a
  // failed, skipped or aborted file first.
  callbacks.OnRequestMessage = [this](const std::string& text) {
    Error(text);
    requestFailed_ = true;
  };
  callbacks.OnLogFailure = [this](const std::string& text) { Error(text); };
  // A block level below zero is a remark on the source, not a fault of the request.
  callbacks.OnUnitMessage = [this](const std::string& text) { Status(text); };
  // Without --yes and without a terminal the answer is No, so an unattended run overwrites nothing
  // that needs a question.
  callbacks.OnOverwriteQuestion = [this](const std::string& question) {
    if (options_.Yes) return TOverwriteAnswer::All;
    if (HaveTerminal()) return AskOverwrite(question);
    return TOverwriteAnswer::No;
  };
  if (options_.Stdout || options_.Check || options_.Diff)
    callbacks.OnResult = [this](const std::string& name, const std::string& text) {
      std::string original;
      // The engine passes only the name and the new text, so the old bytes are read again for the
      // comparison. An unreadable file counts as empty.
      if (!ReadFileBytes(name, original)) original.clear();
      TakeResult(name, original, text);
    };
  // Each folder's own project settings file, unless one file was named for the whole run.
  if (options_.SettingsFile.empty())
    callbacks.OnFolderSettings = [this](const std::string& folder) { return FolderSettings(folder); };
  // The callbacks are moved into the engine, so all of them must be set by now.
  engine_ = std::make_unique<TPlexorEngine>(std::move(callbacks));
  engine_->SetKeepRunMemory(true);
  // Workers share out the files of a directory; files named one by one need none.
  engine_->SetJobs(options_.Jobs > 0 ? options_.Jobs : directories ? CoreCount() : 1);
}

int TCommandLine::Run() {
  if (options_.Paths.empty()) options_.Paths.push_back("-");
  // A bad path is noted and the loop goes on, so the user sees all of them in one run before it
  // stops.
  bool missing = false;
  std::vector<char> directory(options_.Paths.size(), false);  // looked up once per path
  for (std::size_t i = 0; i < options_.Paths.size(); ++i) {
    const std::string& path = options_.Paths[i];
    if (path == "-") continue;
    std::error_code ec;
    const auto status = fs::status(path, ec);
    directory[i] = fs::is_directory(status);
    if (!fs::exists(status)) {
      Error(path + ": no such file or directory");
      missing = true;
    } else if (options_.DumpTokens && fs::is_directory(status)) {
      Error(path + ": --dump-tokens takes files, not directories");
      missing = true;
    } else if (!fs::is_directory(status) && !fs::is_regular_file(status)) {
      Error(path + ": not a file or directory");
      missing = true;
    }
  }
  if (missing) return ExitUsage;
  // Every path's settings first, so that a bad one stops the run before any file changes.
  std::vector<TSettings*> settings;
  // The pointers stay valid throughout the run because settings_ owns the objects.
  for (std::size_t i = 0; i < options_.Paths.size(); ++i) {
    settings.push_back(SettingsFor(options_.Paths[i], directory[i] != 0));
    if (!settings.back()) return ExitUsage;
  }

  SetUpEngine(std::find(directory.begin(), directory.end(), 1) != directory.end());
  // No backup or output of any path may replace a source of another. This also reads the
  // settings of every folder a run will enter, so that a bad one stops it here too.
  for (std::size_t i = 0; i < options_.Paths.size(); ++i) {
    const std::string& path = options_.Paths[i];
    if (path == "-") continue;
    // Two paths may share this object, so mode and input are written just before the engine reads
    // them; RunPath writes them again for the same reason.
    TSetFile& file = settings[i]->File();
    file.SourceMode = !directory[i] ? fmSingleFile : options_.Recursive ? fmDirectoryRecursive : fmDirectory;
    file.Input = path;
    engine_->SetSettings(settings[i]);
    engine_->RememberSources();
  }
  // The flag may have been set by FolderSettings during the loop above, for a folder below one of
  // the paths.
  if (folderSettingsFailed_) return ExitUsage;
  bool runFailed = false;
  for (std::size_t i = 0; i < options_.Paths.size() && !aborted_; ++i) {
    const std::string& path = options_.Paths[i];
    try {
      if (path == "-")
        RunStandardInput(*settings[i]);
      else
        RunPath(path, directory[i] != 0, *settings[i]);
    } catch (const std::exception& e) {
      // An exception ends this path only; the next one still runs. However many paths throw, they
      // add one to the failed count after the loop.
      Error(e.what());
      runFailed = true;
      cutShort_ = true;
    }
    if (outputFailed_) break;
  }
  if (runFailed) ++failed_;
  if (!options_.DumpTokens) Summary();
  return ExitStatus();
}

int TCommandLine::ExitStatus() const {
  // The order ranks the outcomes: a failure or skipped file hides a request error, and both hide
  // the changes found by --check or --diff.
  if (outputFailed_ || failed_ > 0 || skipped_ > 0 || nothingFound_ || aborted_) return ExitFailed;
  if (requestFailed_) return ExitUsage;
  if ((options_.Check || options_.Diff) && formatted_ > 0) return ExitChanges;
  return ExitDone;
}

// The run's last line: what was done, skipped and failed.
void TCommandLine::Summary() {
  const int total = formatted_ + unchanged_ + skipped_ + failed_;
  const bool checking = options_.Check || options_.Diff;
  Status(std::string(aborted_ ? "Aborted after " : "Finished processing ") + std::to_string(total) +
         " files: " + std::to_string(formatted_) + (checking ? " would be reformatted, " : " formatted, ") +
         std::to_string(unchanged_) + " already formatted, " + std::to_string(skipped_) + " skipped, " +
         std::to_string(failed_) + " failed");
}

void TCommandLine::TakeResult(const std::string& name, const std::string& original, const std::string& result) {
  // The comparison is on raw bytes, so a change of line ends alone counts as formatted even where
  // a diff shows the text in readable form.
  if (result == original)
    ++unchanged_;
  else
    ++formatted_;
  if (options_.Stdout) {
    WriteOut(result);
  } else if (options_.Check) {
    if (result != original) WriteOut(name + "\n");
  } else if (options_.Diff) {
    const std::string header = DiffHeaderName(name);
    WriteOut(UnifiedDiff(ReadableText(original), ReadableText(result), header, header));
  } else {
    WriteOut(result);  // standard input to standard output
  }
}

void TCommandLine::RunStandardInput(TSettings& settings) {
  const std::string bytes = ReadStandardInput();
  // UTF-16 is formatted as its text and given back in UTF-16, as a file is; broken UTF-16
  // is refused rather than damaged.
  const auto encoding = TFileReader::EncodingOf(bytes);
  // The converters report failure by filling this string; their returned text is used only while
  // it is empty.
  std::string why;
  const std::string text =
      encoding == TFileReader::TEncoding::Bytes ? bytes : TFileReader::DecodeUtf16(bytes, encoding, why);
  if (!why.empty()) {
    Error(std::string("standard input ") + why + ": nothing was formatted");
    ++failed_;
    return;
  }
  if (options_.DumpTokens) {
    DumpTokens(text, kStdinName, settings, stdout, [this](const std::string& m) { Status(m); });
    return;
  }
  // Standard input has an engine of its own, without result or folder callbacks, because
  // FormatText returns the text directly. Request messages are plain status here and do not touch
  // requestFailed_; a missing result counts as the failure.
  TEngineCallbacks callbacks;
  callbacks.OnLogFailure = [this](const std::string& s) { Error(s); };
  callbacks.OnStatus = [this](const std::string& s) {
    if (!IsRunSummary(s)) Status(s);
  };
  callbacks.OnError = [this](const std::string& s) { Error(s); };
  callbacks.OnRequestMessage = [this](const std::string& s) { Status(s); };
  TPlexorEngine engine(std::move(callbacks));
  engine.SetSettings(&settings);
  const auto result = engine.FormatText(text, kStdinName);
  if (!result) {
    ++failed_;
    return;
  }
  // The result returns to the input's encoding before TakeResult, so that bytes are compared with
  // bytes.
  const std::string out = TFileReader::Encode(*result, encoding, why);
  if (!why.empty()) {
    Error(std::string("the result for standard input ") + why);
    ++failed_;
    return;
  }
  TakeResult(kStdinName, bytes, out);
}

void TCommandLine::RunPath(const std::string& path, bool directory, TSettings& settings) {
  if (options_.DumpTokens) {
    std::string text;
    if (!ReadFileBytes(path, text)) {
      Error("cannot read " + path);
      ++failed_;
      return;
    }
    text = ReadableText(text);
    DumpTokens(text, path, settings, stdout, [this](const std::string& m) { Status(m); });
    return;
  }
  TSetFile& file = settings.File();
  file.SourceMode = !directory ? fmSingleFile : options_.Recursive ? fmDirectoryRecursive : fmDirectory;
  file.Input = path;
  engine_->SetSettings(&settings);
  const bool toResult = options_.Stdout || options_.Check || options_.Diff;
  // Confirmation is needed only when files will be written. A refusal counts as skipped and so
  // leads to ExitFailed.
  if (!toResult && !Confirmed(path, directory, settings)) {
    ++skipped_;
    return;
  }
  engine_->Run();
  const TRunTotals run = engine_->Totals();
  failed_ += run.Failed;
  skipped_ += run.Skipped;
  // In the result modes TakeResult has already counted each file; adding the run's totals would
  // count them twice.
  if (!toResult) {
    formatted_ += run.Changed;
    unchanged_ += run.Unchanged;
  }
  if (run.Aborted) aborted_ = true;
  // A directory in which nothing was formatted, failed or skipped is an error too, unless the run
  // was aborted before it got that far.
  if (directory && run.Files == 0 && run.Failed == 0 && run.Skipped == 0 && !run.Aborted) {
    Error("No .pas or .dpr file was formatted in " + path);
    nothingFound_ = true;
  }
}

// The desktop program's confirmations before changing files in place or obfuscating.
bool TCommandLine::Confirmed(const std::string& path, bool directory, TSettings& settings) {
  const bool inPlace = settings.File().BackupMode == cmInPlace;
  const std::string phrase =
      directory ? "the files in " + path : "the file " + fs::path(path).filename().string();
  std::string question;
  if (settings.Obfuscate().Enabled)
    question = "Are you sure that you want to obfuscate " + phrase + (inPlace ? " without backup" : "") + "?";
  else if (inPlace)
    question = "Are you sure you want to convert " + phrase + " without backup?";
  else
    return true;
  if (options_.Yes) return true;
  // Without a terminal nobody can answer, so the path is refused and the message points to --yes.
  if (HaveTerminal() && AskYesNo(question)) return true;
  Error("skipped " + path + ", not confirmed: " + question + (HaveTerminal() ? "" : " (no terminal; use --yes)"));
  return false;
}

}  // namespace plexor::cli
