// Arbitrary bytes and arbitrary settings through the whole engine, in both modes. A finding
// is a crash, a sanitizer report, a conversion that fails, a result that loses what it must
// keep (tests/corpus/invariants.h) or one that grows beyond what indentation can explain.
// The input is a header of settings bytes and then the source (tests/corpus/fuzz_input.h).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "corpus/fuzz_input.h"
#include "corpus/invariants.h"
#include "engine/convert/string_converter.h"
#include "engine/log/log.h"
#include "engine/settings/settings.h"

namespace {

using namespace plexor;

std::string logDirectory;

// Removes this process's log folder when it ends.
struct TLogFolder {
  ~TLogFolder() {
    std::error_code ec;
    if (!logDirectory.empty()) std::filesystem::remove_all(logDirectory, ec);
  }
} logFolder;

[[noreturn]] void Finding(const char* mode, const std::string& what) {
  std::fprintf(stderr, "FINDING (%s): %s\n", mode, what.c_str());
  std::fflush(stderr);
  std::abort();
}

void RunMode(const fuzz::TFuzzInput& input, bool obfuscate) {
  const char* mode = obfuscate ? "obfuscate" : "clarify";
  TSettings settings("");
  settings.WriteOnDestroy = false;
  fuzz::ApplyHeader(input.header, settings);
  settings.Obfuscate().Enabled = obfuscate;
  settings.Log().LogPlace = eLogSpecifiedDir;
  settings.Log().SpecifiedDirectory = logDirectory;

  std::string failure;
  TStringConverter converter;
  converter.FileName = "fuzz.pas";
  converter.GuiMessages = false;
  converter.SetSettings(&settings);
  auto note = [&failure](const std::string& text) {
    if (text.rfind("Could not convert the unit: ", 0) == 0) failure = text;
  };
  converter.OnStatusMessage = note;
  converter.OnErrorMessage = note;
  const auto result = converter.ConvertText(input.source);
  if (!result) {
    // Inputs are far below the token limit, so every failure is a fault.
    Finding(mode, failure.empty() ? "no result and no message" : failure);
  }

  const double n = static_cast<double>(input.source.size());
  if (static_cast<double>(result->size()) > 1024 * (n + 64) + 16 * n * n)
    Finding(mode, "the result has " + std::to_string(result->size()) + " bytes");

  TLog log;
  log.SetSettings(&settings);
  const std::string problem = invariants::Check(input.source, *result, settings, log);
  log.CloseLog();
  if (!problem.empty()) Finding(mode, problem);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/plexor-fuzz-XXXXXX";
  if (char* dir = ::mkdtemp(pattern)) logDirectory = dir;
  else logDirectory = std::filesystem::temp_directory_path().string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input =
      fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  RunMode(input, false);
  RunMode(input, true);
  return 0;
}
