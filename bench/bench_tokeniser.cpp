// The tokeniser alone: time per byte over generated units of growing size, and over the
// Free Pascal sources when they are installed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/log.h"
#include "engine/settings/settings.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/tokeniser.h"

namespace {

using namespace plexor;

// A unit with the given number of routines, each using every kind of token.
std::string MakeUnit(int routines) {
  // The head and tail are fixed and each pass of the loop adds one routine, so the text grows
  // almost in step with the count. Only the digits of the routine numbers change a block's length.
  std::string s = "unit Generated;\r\n\r\ninterface\r\n\r\nuses SysUtils, Classes;\r\n\r\n"
                  "implementation\r\n\r\n";
  for (int i = 0; i < routines; ++i) {
    const std::string n = std::to_string(i);
    // Between them these lines hold the three comment forms, a real with an exponent, a
    // hexadecimal number, a doubled quote inside a string and the character codes #13#10, so a
    // slowdown in reading one of them shows in the time.
    s += "{ Routine " + n + " adds, compares and formats. }\r\n"
         "function Routine" + n + "(const AValue: Integer; var AText: string): Boolean;\r\n"
         "var\r\n  i, j: Integer;\r\n  r: Double;\r\n"
         "begin\r\n"
         "  (* a block comment\r\n     over two lines *)\r\n"
         "  r := 1.5e-3 * AValue + $FF; // trailing comment\r\n"
         "  for i := 0 to 10 do\r\n"
         "    if (i mod 2 = 0) and (AText <> '') then\r\n"
         "      AText := AText + 'it''s ' + IntToStr(i) + #13#10;\r\n"
         "  j := Length(AText) div 2;\r\n"
         "  Result := (j >= 0) or (r <= 0.5);\r\n"
         "end;\r\n\r\n";
  }
  s += "end.\r\n";
  return s;
}

// One reader, tokeniser, settings and log for a benchmark, with the log in a private folder.
struct TBench {
  TBench() : settings("") {
    // The process id keeps two benchmark programs running at once from sharing a folder that one
    // of them would delete under the other.
    dir = std::filesystem::temp_directory_path() /
          ("plexor-bench-" + std::to_string(static_cast<long>(::getpid())));
    std::filesystem::create_directories(dir);
    settings.Log().LogPlace = eLogSpecifiedDir;
    settings.Log().SpecifiedDirectory = dir.string();
    // The log needs its settings, and the settings their folder, before OpenLog; the tokeniser is
    // wired up once the log is open.
    log.SetSettings(&settings);
    log.OpenLog();
    tokeniser.SetReader(&reader);
    tokeniser.SetLog(&log);
    tokeniser.SetSettings(&settings);
  }
  ~TBench() {
    log.CloseLog();
    // With an error code a failed removal is ignored; the throwing form could end the program from
    // inside a destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  // Tokenises the text; returns the number of tokens.
  std::size_t Run(const std::string& text) {
    reader.SetText(text);
    // The ttEOF token ends the loop before it is counted, so a text without tokens gives 0.
    std::size_t count = 0;
    while (tokeniser.GetNextToken()->TokenType != ttEOF) ++count;
    // The same tokeniser goes on to the next text, so each text is closed here before the next
    // SetText.
    tokeniser.OnFileEnd();
    return count;
  }
  // Members are destroyed in reverse order, so the tokeniser goes before the reader, log and
  // settings whose addresses it was given.
  std::filesystem::path dir;
  TSettings settings;
  TLog log;
  TStringReader reader;
  TTokeniser tokeniser;
};

void BM_TokeniseGeneratedUnit(benchmark::State& state) {
  const std::string unit = MakeUnit(static_cast<int>(state.range(0)));
  TBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run(unit));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(unit.size()));
  // The complexity fit takes bytes, not routines, as N, because later routines are slightly longer
  // than early ones.
  state.SetComplexityN(static_cast<std::int64_t>(unit.size()));
  state.counters["bytes"] = static_cast<double>(unit.size());
}
BENCHMARK(BM_TokeniseGeneratedUnit)->RangeMultiplier(4)->Range(4, 16384)->Complexity(benchmark::oN);

// One long comment and one long string: the window-widening tries must stay linear too.
void BM_TokeniseLongComment(benchmark::State& state) {
  const auto n = static_cast<std::size_t>(state.range(0));
  // Ten bytes surround the three runs, so n = 1024 gives 3 * 1024 + 10 = 3082 bytes.
  const std::string text = "{" + std::string(n, 'x') + "}\r\n'" + std::string(n, 'y') + "'\r\n//" +
                           std::string(n, 'z');
  TBench bench;
  for (auto _ : state) benchmark::DoNotOptimize(bench.Run(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
}
// The sizes are 1024, 8192, 65536, 524288 and 4194304, so the longest text is about 12 MB.
BENCHMARK(BM_TokeniseLongComment)
    ->RangeMultiplier(8)
    ->Range(1 << 10, 1 << 22)
    ->Complexity(benchmark::oN);

void BM_TokeniseFreePascalSources(benchmark::State& state) {
  const std::filesystem::path root = "/usr/share/fpcsrc/3.2.2";
  std::error_code ec;
  if (!std::filesystem::is_directory(root, ec)) {
    state.SkipWithError("the Free Pascal sources are not installed");
    // After SkipWithError the library does not enter the body; the empty loop just completes the
    // benchmark's protocol.
    for (auto _ : state) {
    }
    return;
  }
  std::vector<std::string> texts;
  std::int64_t bytes = 0;
  // An error while opening or advancing ends the walk without an exception, and the texts read so
  // far are still measured. All reading happens before the timed loop, so disk time is not
  // counted.
  for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end;
       it.increment(ec)) {
    // The comparison is case-sensitive: a file ending in .PAS is passed over.
    const auto ext = it->path().extension();
    if (!it->is_regular_file(ec) || (ext != ".pas" && ext != ".pp")) continue;
    std::ifstream in(it->path(), std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    bytes += static_cast<std::int64_t>(texts.back().size());
  }
  TBench bench;
  std::size_t tokens = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter reports the tokens of one pass and not the sum of both.
    tokens = 0;
    for (const auto& t : texts) tokens += bench.Run(t);
    benchmark::DoNotOptimize(tokens);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
  state.counters["files"] = static_cast<double>(texts.size());
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_TokeniseFreePascalSources)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
