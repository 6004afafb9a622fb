// Arbitrary bytes and arbitrary settings through the whole engine, in both modes. A finding
// is a crash, a sanitizer report, a conversion that fails, a result that loses what it must
// keep (tests/corpus/invariants.h) or one that grows beyond what indentation explains.
// The input is a header of settings bytes and then the source (tests/corpus/fuzz_input.h);
// tests/engine/regressions replays the findings.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "corpus/replay.h"

namespace {

std::string logDirectory;

// Removes this process's log folder when it ends.
struct TLogFolder {
  ~TLogFolder() {
    std::error_code ec;
    if (!logDirectory.empty()) std::filesystem::remove_all(logDirectory, ec);
  }
} logFolder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char pattern[] = "/tmp/plexor-fuzz-XXXXXX";
  if (char* dir = ::mkdtemp(pattern))
    logDirectory = dir;
  else
    logDirectory = std::filesystem::temp_directory_path().string();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto input =
      plexor::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size));
  for (const bool obfuscate : {false, true}) {
    const std::string problem = plexor::fuzz::Replay(input, obfuscate, logDirectory);
    if (!problem.empty()) {
      std::fprintf(stderr, "FINDING (%s): %s\n", obfuscate ? "obfuscate" : "clarify", problem.c_str());
      std::fflush(stderr);
      std::abort();
    }
  }
  return 0;
}
