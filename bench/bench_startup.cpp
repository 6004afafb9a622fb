// Start of the whole `plexor` process on a small unit, as an editor or a script that formats
// one file on save calls it: spawn, format to standard output, exit. Each run is timed on its
// own and the benchmark reports the median and the 10th and 90th percentiles of many runs
// (a mean would follow the machine's noise). `/bin/true` is timed the same way in the same
// run: the floor that creating any process costs here.
//
// PLEXOR_BIN names another plexor executable; STARTUP_RUNS sets the runs (default 400);
// STARTUP_ARGS adds options (split at spaces) before the file, e.g. to move the log.
// PLEXOR_BEFORE_BIN names an earlier build: BM_Startup_BeforeAndAfter then starts both in
// turn, run for run, so that the machine's drift falls on both alike, and reports both
// medians and their ratio.
// The settings store is an empty private folder, so the defaults apply whatever the user has;
// BM_Startup_PlexorSettingsFile gives it a full settings file (every key, as
// `plexor --dump-settings` writes them), as a user of the desktop program has.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

#ifndef PLEXOR_CLI_PATH
#define PLEXOR_CLI_PATH "plexor"  // built without the command-line program: the one on PATH
#endif

namespace {

namespace fs = std::filesystem;

const char* const kSmallUnit =
    "unit Small;\n\ninterface\n\nuses SysUtils;\n\n"
    "type\n  TPoint2 = record\n    X, Y: Integer;\n  end;\n\n"
    "function Add(const A, B: TPoint2): TPoint2;\nfunction Describe(P: TPoint2): string;\n\n"
    "implementation\n\n"
    "function Add(const A, B: TPoint2): TPoint2;\nbegin\n"
    "  Result.X := A.X + B.X; // component-wise\n  Result.Y := A.Y + B.Y;\nend;\n\n"
    "function Describe(P: TPoint2): string;\nbegin\n"
    "  if (P.X = 0) and (P.Y = 0) then\n    Result := 'origin'\n  else\n"
    "    Result := '(' + IntToStr(P.X) + ', ' + IntToStr(P.Y) + ')';\nend;\n\nend.\n";

struct TScratch {
  fs::path dir;
  std::string unit;
  TScratch() {
    char pattern[] = "/tmp/plexor-bench-startup.XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    dir = pattern;
    fs::create_directory(dir / "config");
    fs::create_directories(dir / "full" / "VeskPlexor");
    unit = (dir / "small.pas").string();
    std::ofstream(unit, std::ios::binary) << kSmallUnit;
  }
  ~TScratch() {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

const TScratch& Scratch() {
  static const TScratch scratch;
  return scratch;
}

std::string PlexorPath() {
  const char* chosen = std::getenv("PLEXOR_BIN");
  return chosen && *chosen ? chosen : PLEXOR_CLI_PATH;
}

int Runs() {
  const char* chosen = std::getenv("STARTUP_RUNS");
  const int runs = chosen ? std::atoi(chosen) : 0;
  return runs > 0 ? runs : 400;
}

// Spawns argv with standard output and error on /dev/null and waits for it; seconds taken,
// or a negative number when it could not run or failed.
double TimeOneRun(const std::vector<std::string>& args, char** env) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env);
  int status = 0;
  if (err == 0) waitpid(pid, &status, 0);
  const auto stop = std::chrono::steady_clock::now();
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return std::chrono::duration<double>(stop - start).count();
}

std::vector<char*> StoreEnvironment(std::vector<std::string>& envStrings, const char* config) {
  // The user's own settings store must not change what is measured.
  for (char** e = environ; *e; ++e)
    if (std::string_view(*e).substr(0, 16) != "XDG_CONFIG_HOME=") envStrings.push_back(*e);
  envStrings.push_back("XDG_CONFIG_HOME=" + (Scratch().dir / config).string());
  std::vector<char*> env;
  for (auto& s : envStrings) env.push_back(s.data());
  env.push_back(nullptr);
  return env;
}

double Quantile(const std::vector<double>& sorted, double q) {
  return sorted[static_cast<std::size_t>(q * (sorted.size() - 1))] * 1e3;
}

void TimeRuns(benchmark::State& state, const std::vector<std::string>& args, const char* config = "config") {
  std::vector<std::string> envStrings;
  std::vector<char*> env = StoreEnvironment(envStrings, config);

  const int runs = Runs();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int i = 0; i < 5; ++i) TimeOneRun(args, env.data());  // warm the page cache
    for (int i = 0; i < runs; ++i) {
      const double t = TimeOneRun(args, env.data());
      if (t < 0) {
        state.SkipWithError(("could not run " + args[0]).c_str());
        return;
      }
      times.push_back(t);
    }
  }
  std::sort(times.begin(), times.end());
  state.counters["median_ms"] = Quantile(times, 0.5);
  state.counters["p10_ms"] = Quantile(times, 0.1);
  state.counters["p90_ms"] = Quantile(times, 0.9);
  state.counters["runs"] = static_cast<double>(times.size());
}

std::vector<std::string> PlexorArgs(std::vector<std::string> options) {
  std::vector<std::string> args{PlexorPath(), "--stdout"};
  args.insert(args.end(), options.begin(), options.end());
  if (const char* extra = std::getenv("STARTUP_ARGS")) {
    std::string word;
    for (const char* c = extra;; ++c) {
      if (*c && *c != ' ') {
        word += *c;
        continue;
      }
      if (!word.empty()) args.push_back(word);
      word.clear();
      if (!*c) break;
    }
  }
  args.push_back(Scratch().unit);
  return args;
}

void BM_Startup_Plexor(benchmark::State& state) { TimeRuns(state, PlexorArgs({})); }
BENCHMARK(BM_Startup_Plexor)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Startup_PlexorObfuscate(benchmark::State& state) {
  TimeRuns(state, PlexorArgs({"--mode", "obfuscate"}));
}
BENCHMARK(BM_Startup_PlexorObfuscate)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Startup_PlexorSettingsFile(benchmark::State& state) {
  const fs::path file = Scratch().dir / "full" / "VeskPlexor" / "settings.reg";
  if (!fs::exists(file)) {
    // The defaults as the program itself writes them: every key of every section.
    const std::string command = "XDG_CONFIG_HOME='" + (Scratch().dir / "config").string() + "' '" + PlexorPath() +
                                "' --dump-settings > '" + file.string() + "'";
    if (std::system(command.c_str()) != 0 || fs::file_size(file) == 0) {
      state.SkipWithError("could not write a settings file with --dump-settings");
      return;
    }
  }
  TimeRuns(state, PlexorArgs({}), "full");
}
BENCHMARK(BM_Startup_PlexorSettingsFile)->Iterations(1)->Unit(benchmark::kMillisecond);

// The earlier build and this one (or PLEXOR_BIN) in turn, each run of the one followed by a
// run of the other.
void BM_Startup_BeforeAndAfter(benchmark::State& state) {
  const char* before = std::getenv("PLEXOR_BEFORE_BIN");
  if (!before || !*before) {
    state.SkipWithError("set PLEXOR_BEFORE_BIN to an earlier plexor to compare with");
    return;
  }
  std::vector<std::string> afterArgs = PlexorArgs({});
  std::vector<std::string> beforeArgs = afterArgs;
  beforeArgs[0] = before;
  std::vector<std::string> envStrings;
  std::vector<char*> env = StoreEnvironment(envStrings, "config");
  const int runs = Runs();
  std::vector<double> beforeTimes, afterTimes;
  for (auto _ : state) {
    for (int i = 0; i < 5; ++i) {  // warm the page cache
      TimeOneRun(beforeArgs, env.data());
      TimeOneRun(afterArgs, env.data());
    }
    for (int i = 0; i < runs; ++i) {
      const double b = TimeOneRun(beforeArgs, env.data());
      const double a = TimeOneRun(afterArgs, env.data());
      if (a < 0 || b < 0) {
        state.SkipWithError("could not run both builds");
        return;
      }
      beforeTimes.push_back(b);
      afterTimes.push_back(a);
    }
  }
  std::sort(beforeTimes.begin(), beforeTimes.end());
  std::sort(afterTimes.begin(), afterTimes.end());
  state.counters["before_median_ms"] = Quantile(beforeTimes, 0.5);
  state.counters["after_median_ms"] = Quantile(afterTimes, 0.5);
  state.counters["before_p10_ms"] = Quantile(beforeTimes, 0.1);
  state.counters["after_p10_ms"] = Quantile(afterTimes, 0.1);
  state.counters["after_over_before"] = Quantile(afterTimes, 0.5) / Quantile(beforeTimes, 0.5);
}
BENCHMARK(BM_Startup_BeforeAndAfter)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Startup_ProcessFloor(benchmark::State& state) {
  TimeRuns(state, {"/bin/true"});
}
BENCHMARK(BM_Startup_ProcessFloor)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
