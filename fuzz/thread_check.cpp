// Several converters on several threads, one converter each, sharing one settings object as
// a parallel directory run would; built with ThreadSanitizer, which reports any data race.
//   cmake --build build-fuzz --target thread_check && build-fuzz/thread_check [FOLDER] [THREADS]
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/convert/string_converter.h"
#include "engine/settings/settings.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const fs::path root = argc > 1 ? argv[1] : "/usr/share/fpcsrc/3.2.2/packages/fcl-passrc";
  const int threads = argc > 2 ? std::max(2, std::atoi(argv[2])) : 4;
  std::vector<std::string> texts;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const auto ext = it->path().extension();
    if (!it->is_regular_file(ec) || (ext != ".pas" && ext != ".pp")) continue;
    std::ifstream in(it->path(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const fs::path logs = fs::temp_directory_path() / ("plexor-threads-" + std::to_string(::getpid()));
  fs::create_directories(logs);
  for (const bool obfuscate : {false, true}) {
    plexor::TSettings shared("");
    shared.WriteOnDestroy = false;
    shared.Obfuscate().Enabled = obfuscate;
    shared.Log().LogPlace = plexor::eLogSpecifiedDir;
    std::atomic<std::size_t> next{0};
    std::atomic<int> converted{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
      pool.emplace_back([&, t] {
        // One log folder per worker: the log file's name comes from the settings.
        plexor::TSettings own("");
        own.WriteOnDestroy = false;
        own.Obfuscate().Enabled = obfuscate;
        own.Log().LogPlace = plexor::eLogSpecifiedDir;
        own.Log().SpecifiedDirectory = (logs / std::to_string(t)).string();
        fs::create_directories(own.Log().SpecifiedDirectory);
        plexor::TStringConverter converter;
        // The shared settings for every process of the chain; the converter's log its own.
        converter.SetSettings(&shared);
        converter.Log->SetSettings(&own);
        converter.FileName = "unit.pas";
        for (std::size_t i; (i = next++) < texts.size();)
          if (converter.ConvertText(texts[i])) ++converted;
      });
    for (auto& t : pool) t.join();
    std::printf("%s: %d of %zu units converted on %d threads\n", obfuscate ? "obfuscate" : "clarify",
                converted.load(), texts.size(), threads);
  }
  fs::remove_all(logs, ec);
  return 0;
}
