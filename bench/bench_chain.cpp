// Speed of the engine's stages over the Free Pascal sources (or generated units when they
// are missing): the tokeniser alone, the tokeniser and the token context, and the full
// chain through the writer in clarify and in obfuscate mode (all units in one run, as a
// directory run converts them), in bytes per second.
//
// Every benchmark runs over the same units: those that both modes can convert (the few
// beyond the writer's token limit are left out, as a conversion of them stops part way).
// The chain benchmarks also report their speed as a share of the tokeniser's, measured in
// the same run.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "engine/convert/string_converter.h"
#include "engine/framework/buffered_token_processor.h"
#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"

namespace {

using namespace plexor;
using plexor::bench::TBenchSettings;
using plexor::bench::TUnit;

struct TCorpus {
  std::vector<TUnit> units;
  std::int64_t bytes = 0;
  std::size_t skipped = 0;
};

// Converts every unit once in each mode and keeps those both modes convert. On a thread
// of its own: what the engine keeps per thread (the lexeme rule's answers, freed tokens)
// then starts empty on the thread that is timed, as it does in a run of the program.
const TCorpus& Corpus() {
  static const TCorpus corpus = [] {
    TCorpus c;
    std::thread([&c] {
      TBenchSettings clarify, obfuscate;
      obfuscate->Obfuscate().Enabled = true;
      TStringConverter toClarify, toObfuscate;
      toClarify.SetSettings(clarify.get());
      toObfuscate.SetSettings(obfuscate.get());
      for (auto& unit : plexor::bench::LoadUnits()) {
        toClarify.FileName = toObfuscate.FileName = unit.name;
        if (toClarify.ConvertText(unit.text) && toObfuscate.ConvertText(unit.text))
          c.units.push_back(std::move(unit));
        else
          ++c.skipped;
      }
    }).join();
    c.bytes = plexor::bench::TotalBytes(c.units);
    std::fprintf(stderr, "%zu units, %lld bytes; %zu left out (beyond the token limit)\n",
                 c.units.size(), static_cast<long long>(c.bytes), c.skipped);
    return c;
  }();
  return corpus;
}

// Bytes per second of the tokeniser in this run, for the chains' comparison.
double tokeniserSpeed = 0;

// The processor time of this thread, the clock Google Benchmark's rates use as well.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Sets the counters every benchmark here reports and returns its bytes per second.
double Report(benchmark::State& state, const TCorpus& corpus, std::int64_t tokens, double seconds) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * corpus.bytes);
  state.counters["files"] = static_cast<double>(corpus.units.size());
  state.counters["tokens"] = static_cast<double>(tokens);
  return seconds > 0 ? static_cast<double>(state.iterations()) * static_cast<double>(corpus.bytes) / seconds : 0;
}

// Times the loop body itself, so that the comparison uses the same clock for every stage.
template <typename Body>
void RunOverCorpus(benchmark::State& state, Body body, double* speed, bool compare) {
  const TCorpus& corpus = Corpus();
  std::int64_t tokens = 0;
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    tokens = 0;
    for (const auto& unit : corpus.units) tokens += body(unit);
    seconds += ThreadSeconds() - start;
    benchmark::DoNotOptimize(tokens);
  }
  const double rate = Report(state, corpus, tokens, seconds);
  if (speed) *speed = rate;
  if (compare && tokeniserSpeed > 0) state.counters["share_of_tokeniser"] = rate / tokeniserSpeed;
}

void BM_Tokeniser(benchmark::State& state) {
  TBenchSettings settings;
  TLog log;
  log.SetSettings(settings.get());
  TStringReader reader;
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(&log);
  tokeniser.SetSettings(settings.get());
  RunOverCorpus(
      state,
      [&](const TUnit& unit) {
        reader.SetText(unit.text);
        tokeniser.OnFileStart();
        std::int64_t n = 0;
        while (tokeniser.GetNextToken()->TokenType != ttEOF) ++n;
        tokeniser.OnFileEnd();
        return n;
      },
      &tokeniserSpeed, false);
  log.CloseLog();
}
BENCHMARK(BM_Tokeniser)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TokeniserAndContext(benchmark::State& state) {
  TBenchSettings settings;
  TLog log;
  log.SetSettings(settings.get());
  TStringReader reader;
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(&log);
  tokeniser.SetSettings(settings.get());
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TTokenContext>());
  pipeline.SetSettings(settings.get());
  pipeline.SetLog(&log);
  pipeline.SetGetFileName([] { return std::string("bench.pas"); });
  pipeline.SetTokenSource(&tokeniser);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  RunOverCorpus(
      state,
      [&](const TUnit& unit) {
        reader.SetText(unit.text);
        SetUnitLineBreak(DetectLineBreak(unit.text));
        tokeniser.OnFileStart();
        pipeline.OnFileStart();
        std::int64_t n = 0;
        while (pipeline.GetNextToken()->TokenType != ttEOF) ++n;
        pipeline.Flush();
        tokeniser.OnFileEnd();
        pipeline.OnFileEnd();
        return n;
      },
      nullptr, true);
  log.CloseLog();
}
BENCHMARK(BM_TokeniserAndContext)->Unit(benchmark::kMillisecond)->Iterations(2);

// The framework's own share: as many look-ahead stages as the chain has members, each
// passing every token on unchanged.
void BM_PassThroughChain(benchmark::State& state) {
  TBenchSettings settings;
  TLog log;
  log.SetSettings(settings.get());
  TStringReader reader;
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(&log);
  tokeniser.SetSettings(settings.get());
  TPipeline pipeline;
  pipeline.Add(std::make_unique<TTokenContext>());
  for (int i = 1; i < 59; ++i) pipeline.Add(std::make_unique<TBufferedTokenProcessor>());
  pipeline.SetSettings(settings.get());
  pipeline.SetLog(&log);
  pipeline.SetGetFileName([] { return std::string("bench.pas"); });
  pipeline.SetTokenSource(&tokeniser);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  RunOverCorpus(
      state,
      [&](const TUnit& unit) {
        reader.SetText(unit.text);
        SetUnitLineBreak(DetectLineBreak(unit.text));
        tokeniser.OnFileStart();
        pipeline.OnFileStart();
        std::int64_t n = 0;
        while (pipeline.GetNextToken()->TokenType != ttEOF) ++n;
        pipeline.Flush();
        tokeniser.OnFileEnd();
        pipeline.OnFileEnd();
        return n;
      },
      nullptr, true);
  log.CloseLog();
}
BENCHMARK(BM_PassThroughChain)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every unit through the converter in one run, as a directory run converts them: the
// settings are read and the log opened once for the run, not once per unit.
//
// The speed of this machine drifts by a quarter from one second to the next, so the chain's
// share of the tokeniser's speed is also measured unit by unit: right before each unit is
// converted, the tokeniser reads it twice and its second, warm pass is timed. Both then
// run on the same machine state ("share_unit_by_unit"); "share_of_tokeniser" compares with
// the tokeniser benchmark of this run.
void RunChain(benchmark::State& state, bool obfuscate, int maxPasses = TConverter::kDefaultMaxPasses) {
  const TCorpus& corpus = Corpus();
  TBenchSettings settings;
  settings->Obfuscate().Enabled = obfuscate;
  TStringConverter converter;
  converter.SetSettings(settings.get());
  converter.MaxPasses = maxPasses;
  TStringReader reader;
  TTokeniser tokeniser;
  tokeniser.SetReader(&reader);
  tokeniser.SetLog(converter.Log.get());
  tokeniser.SetSettings(settings.get());
  auto tokenise = [&](const TUnit& unit) {
    reader.SetText(unit.text);
    tokeniser.OnFileStart();
    while (tokeniser.GetNextToken()->TokenType != ttEOF) {
    }
    tokeniser.OnFileEnd();
  };
  converter.OnRunStart();
  converter.Pipeline->SetIsEnabled();
  std::int64_t tokens = 0;
  double chainSeconds = 0;
  double tokeniserSeconds = 0;
  for (auto _ : state) {
    tokens = 0;
    double seconds = 0;
    for (const auto& unit : corpus.units) {
      tokenise(unit);
      const double start = ThreadSeconds();
      tokenise(unit);
      const double converting = ThreadSeconds();
      converter.FileName = unit.name;
      converter.StringReader().SetText(unit.text);
      converter.StringWriter().Reset();
      if (!converter.DoConvertUnit()) state.SkipWithError(("could not convert " + unit.name).c_str());
      tokens += converter.Writer->TokenCount;
      const double done = ThreadSeconds();
      tokeniserSeconds += converting - start;
      seconds += done - converting;
    }
    chainSeconds += seconds;
    state.SetIterationTime(seconds);
    benchmark::DoNotOptimize(tokens);
  }
  converter.FinalSummary();
  converter.Log->CloseLog();
  const double rate = Report(state, corpus, tokens, chainSeconds);
  if (tokeniserSpeed > 0) state.counters["share_of_tokeniser"] = rate / tokeniserSpeed;
  if (chainSeconds > 0) state.counters["share_unit_by_unit"] = tokeniserSeconds / chainSeconds;
}

void BM_ClarifyChain(benchmark::State& state) { RunChain(state, false); }
BENCHMARK(BM_ClarifyChain)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ObfuscateChain(benchmark::State& state) { RunChain(state, true); }
BENCHMARK(BM_ObfuscateChain)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// The first pass alone, without the passes that settle the layout: what settling costs.
void BM_ClarifyChainFirstPassOnly(benchmark::State& state) { RunChain(state, false, 1); }
BENCHMARK(BM_ClarifyChainFirstPassOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

void BM_ObfuscateChainFirstPassOnly(benchmark::State& state) { RunChain(state, true, 1); }
BENCHMARK(BM_ObfuscateChainFirstPassOnly)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Generated units of growing size through the clarify chain: time per byte must stay flat.
void BM_ClarifyGeneratedUnit(benchmark::State& state) {
  const std::string unit = plexor::bench::MakeUnit(static_cast<int>(state.range(0)));
  TBenchSettings settings;
  TStringConverter converter;
  converter.FileName = "generated.pas";
  converter.SetSettings(settings.get());
  for (auto _ : state) {
    if (!converter.ConvertText(unit)) state.SkipWithError("could not convert the generated unit");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(unit.size()));
  state.SetComplexityN(static_cast<std::int64_t>(unit.size()));
}
BENCHMARK(BM_ClarifyGeneratedUnit)
    ->RangeMultiplier(4)
    ->Range(4, 256)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
