#include "cli/command_line.h"

#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

#include <CLI/CLI.hpp>

#include "cli/terminal.h"
#include "cli/token_dump.h"
#include "engine/convert/file_converter.h"
#include "engine/convert/string_converter.h"
#include "engine/framework/token_context.h"
#include "engine/settings/settings.h"
#include "engine/settings/settings_keys.h"

namespace plexor::cli {

namespace fs = std::filesystem;

namespace {

const char* const kStdinName = "<stdin>";

bool ReadFileBytes(const std::string& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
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
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

TCommandLine::TCommandLine() = default;
TCommandLine::~TCommandLine() = default;

void TCommandLine::Status(const std::string& text) {
  if (!options_.Quiet) std::cerr << text << '\n';
}

void TCommandLine::Error(const std::string& text) { std::cerr << "plexor: " << text << '\n'; }

bool TCommandLine::WriteOut(const std::string& text) {
  if (outputFailed_) return false;
  if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
    outputFailed_ = true;
    Error("could not write to standard output");
    return false;
  }
  return true;
}

int TCommandLine::Main(int argc, char** argv) {
  if (int status = Parse(argc, argv); status >= 0) return status;
  if (int status = LoadSettings(); status != ExitDone) return status;
  if (options_.DumpSettings) {
    WriteOut(settings_->ExportText());
    std::fflush(stdout);
    return outputFailed_ ? ExitFailed : ExitDone;
  }
  int status = Run();
  if (std::fflush(stdout) != 0 && !outputFailed_) {
    Error("could not write to standard output");
    status = ExitFailed;
  }
  return status;
}

// Returns -1 to go on, or the exit status.
int TCommandLine::Parse(int argc, char** argv) {
  CLI::App app{"Formats Delphi Object Pascal source code: files, directories, or standard input to standard "
               "output.",
               "plexor"};
  app.set_version_flag("--version", std::string("plexor ") + PLEXOR_VERSION);
  app.add_option("PATH", options_.Paths,
                 "Files and directories to format; none, or -, reads standard input and writes standard output");
  app.add_flag("-r,--recursive", options_.Recursive, "Format directories with all their subdirectories");
  app.add_option("--settings", options_.SettingsFile, "Read the settings from FILE, not the user's settings store")
      ->type_name("FILE");
  app.add_option("--set", options_.Sets,
                 "Override one setting for this run, e.g. Capitalisation.ReservedWords=ctUpper (repeatable)")
      ->type_name("SECTION.KEY=VALUE")
      ->allow_extra_args(false);
  app.add_option("--mode", options_.Mode, "Clarify or obfuscate (the Obfuscate section's Enabled)")
      ->check(CLI::IsMember({"clarify", "obfuscate"}));
  app.add_option("--backup", options_.Backup,
                 "In place, in place with a backup file, or a separate output file (the File section's BackupMode)")
      ->check(CLI::IsMember({"inplace", "backup", "output"}));
  auto* out = app.add_flag("--stdout", options_.Stdout, "Write the results to standard output; change no file");
  auto* check = app.add_flag("--check", options_.Check,
                             "Write nothing; list the files whose formatting would change, exit 1 if any");
  auto* tokens = app.add_flag("--dump-tokens", options_.DumpTokens,
                              "Print the tokens as they leave the token context, one JSON object a line");
  auto* dumpSettings =
      app.add_flag("--dump-settings", options_.DumpSettings, "Print the effective settings as a settings file");
  app.add_option("-j,--jobs", options_.Jobs,
                 "Format the files of a directory on N workers (default: the number of cores); results, messages "
                 "and the log are those of one")
      ->type_name("N")
      ->check(CLI::Range(1, 1024));
  app.add_flag("-y,--yes", options_.Yes, "Answer every question with yes (All for the overwrite question)");
  app.add_flag("-q,--quiet", options_.Quiet, "Show errors only");
  out->excludes(check)->excludes(tokens);
  check->excludes(tokens);
  dumpSettings->excludes(out)->excludes(check)->excludes(tokens);
  app.footer(
      "Settings come from the user's settings store ($XDG_CONFIG_HOME/VeskPlexor/settings.reg, else\n"
      "~/.config/VeskPlexor/settings.reg) unless --settings names a file; the command line never\n"
      "writes them. --mode and --backup apply before --set.\n\n"
      "Exit status: 0 done; 1 --check found changes; 2 bad usage, a missing file or directory,\n"
      "unreadable settings; 3 a unit could not be converted.");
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
  if (options_.DumpSettings && !options_.Paths.empty()) {
    Error("--dump-settings takes no PATH");
    return ExitUsage;
  }
  return -1;
}

int TCommandLine::LoadSettings() {
  try {
    if (!options_.SettingsFile.empty()) {
      std::error_code ec;
      if (!fs::is_regular_file(options_.SettingsFile, ec)) {
        Error("cannot read the settings file " + options_.SettingsFile + ": no such file");
        return ExitUsage;
      }
      settings_ = std::make_unique<TSettings>(options_.SettingsFile);
    } else {
      settings_ = std::make_unique<TSettings>();
    }
  } catch (const std::exception& e) {
    Error(std::string("cannot read the settings: ") + e.what());
    return ExitUsage;
  }
  settings_->WriteOnDestroy = false;
  if (!settings_->LoadError().empty()) {
    Error(settings_->LoadError());
    return ExitUsage;
  }
  if (options_.Mode == "clarify") settings_->Obfuscate().Enabled = false;
  if (options_.Mode == "obfuscate") settings_->Obfuscate().Enabled = true;
  if (options_.Backup == "inplace") settings_->File().BackupMode = cmInPlace;
  if (options_.Backup == "backup") settings_->File().BackupMode = cmInPlaceWithBackup;
  if (options_.Backup == "output") settings_->File().BackupMode = cmSeperateOutput;
  for (const std::string& set : options_.Sets) {
    const auto eq = set.find('=');
    const auto dot = set.find('.');
    if (eq == std::string::npos || dot == std::string::npos || dot > eq) {
      Error("--set expects SECTION.KEY=VALUE, not \"" + set + "\"");
      return ExitUsage;
    }
    std::string error;
    if (!SetKeyFromText(*settings_, set.substr(0, dot), set.substr(dot + 1, eq - dot - 1), set.substr(eq + 1),
                        error)) {
      Error("--set " + set + ": " + error);
      return ExitUsage;
    }
  }
  settings_->Log().Viewer = [this](const std::string& name) { std::cerr << "Log file: " << name << '\n'; };
  settings_->Log().OnMessage = [this](const std::string& text) { Error(text); };
  return ExitDone;
}

void TCommandLine::SetUpConverter() {
  converter_ = std::make_unique<TFileConverter>();
  converter_->SetSettings(settings_.get());
  converter_->Jobs = options_.Jobs > 0 ? options_.Jobs : CoreCount();
  converter_->OnStatusMessage = [this](const std::string& text) { Status(text); };
  converter_->OnErrorMessage = [this](const std::string& text) { Error(text); };
  converter_->OnShowMessage = [this](const std::string& text) {
    Error(text);
    requestFailed_ = true;
  };
  // A block level below zero is a remark on the source, not a fault of the request.
  if (auto* context = dynamic_cast<TTokenContext*>(converter_->Pipeline->Get_Item(0)))
    context->SetOnShowMessage([this](const std::string& text) { Status(text); });
  converter_->OnOverwriteQuestion = [this](const std::string& question) {
    if (options_.Yes) return TOverwriteAnswer::All;
    if (HaveTerminal()) return AskOverwrite(question);
    return TOverwriteAnswer::No;
  };
}

int TCommandLine::Run() {
  if (options_.Paths.empty()) options_.Paths.push_back("-");
  bool missing = false;
  for (const std::string& path : options_.Paths) {
    if (path == "-") continue;
    std::error_code ec;
    const auto status = fs::status(path, ec);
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

  SetUpConverter();
  int failedUnits = 0;
  bool runFailed = false;
  for (const std::string& path : options_.Paths) {
    try {
      if (path == "-") {
        failedUnits += RunStandardInput();
      } else {
        failedUnits += RunPath(path);
      }
    } catch (const std::exception& e) {
      Error(e.what());
      runFailed = true;
    }
    if (outputFailed_) break;
  }
  if (runFailed || failedUnits > 0 || outputFailed_) return ExitFailed;
  if (requestFailed_) return ExitUsage;
  if (changed_) return ExitChanges;
  return ExitDone;
}

// Returns the number of units that could not be converted.
int TCommandLine::RunStandardInput() {
  const std::string text = ReadStandardInput();
  if (options_.DumpTokens) {
    DumpTokens(text, kStdinName, *settings_, stdout, [this](const std::string& m) { Status(m); });
    return 0;
  }
  TStringConverter converter;
  converter.FileName = kStdinName;
  converter.SetSettings(settings_.get());
  converter.OnStatusMessage = [this](const std::string& s) { Status(s); };
  converter.OnErrorMessage = [this](const std::string& s) { Error(s); };
  converter.OnShowMessage = [this](const std::string& s) { Status(s); };
  const auto result = converter.ConvertText(text);
  if (!result) return 1;
  if (options_.Check) {
    if (*result != text) {
      changed_ = true;
      WriteOut(std::string(kStdinName) + "\n");
    }
  } else {
    WriteOut(*result);
  }
  return 0;
}

int TCommandLine::RunPath(const std::string& path) {
  const bool directory = fs::is_directory(path);
  if (options_.DumpTokens) {
    std::string text;
    if (!ReadFileBytes(path, text)) {
      Error("cannot read " + path);
      return 1;
    }
    DumpTokens(text, path, *settings_, stdout, [this](const std::string& m) { Status(m); });
    return 0;
  }
  TSetFile& file = settings_->File();
  file.SourceMode = !directory ? fmSingleFile : options_.Recursive ? fmDirectoryRecursive : fmDirectory;
  file.Input = path;
  converter_->OnResult = nullptr;
  if (options_.Stdout) {
    converter_->OnResult = [this](const std::string&, const std::string& text) { WriteOut(text); };
  } else if (options_.Check) {
    converter_->OnResult = [this](const std::string& name, const std::string& text) {
      std::string original;
      if (!ReadFileBytes(name, original) || original != text) {
        changed_ = true;
        WriteOut(name + "\n");
      }
    };
  } else if (!Confirmed(path, directory)) {
    return 0;
  }
  converter_->Convert();
  if (directory && converter_->FileCount == 0 && !converter_->Aborted)
    Status("No .pas or .dpr file was formatted in " + path);
  return converter_->FailedCount;
}

// The desktop program's confirmations before changing files in place or obfuscating.
bool TCommandLine::Confirmed(const std::string& path, bool directory) {
  const bool inPlace = settings_->File().BackupMode == cmInPlace;
  const std::string phrase =
      directory ? "the files in " + path : "the file " + fs::path(path).filename().string();
  std::string question;
  if (settings_->Obfuscate().Enabled)
    question = "Are you sure that you want to obfuscate " + phrase + (inPlace ? " without backup" : "") + "?";
  else if (inPlace)
    question = "Are you sure you want to convert " + phrase + " without backup?";
  else
    return true;
  if (options_.Yes) return true;
  if (HaveTerminal() && AskYesNo(question)) return true;
  Error("skipped " + path + ", not confirmed: " + question + (HaveTerminal() ? "" : " (no terminal; use --yes)"));
  return false;
}

}  // namespace plexor::cli
