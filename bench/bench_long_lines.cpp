// Very long source lines: the clarify chain splits them again and again, and the time per
// token must stay flat as the line grows. Full chain through the string converter, and the
// line breaker alone behind the token context and the positions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench_support.h"
#include "engine/convert/string_converter.h"
#include "engine/framework/pipeline.h"
#include "engine/framework/token_context.h"
#include "engine/log/log.h"
#include "engine/processes/lines/line_breaker.h"
#include "engine/processes/lines/position.h"
#include "engine/tokens/string_reader.h"
#include "engine/tokens/token.h"
#include "engine/tokens/tokeniser.h"

namespace {

using namespace plexor;
using plexor::bench::TBenchSettings;

// One call with n arguments, all on the first line of a program.
std::string ArgumentLine(int n) {
  std::string s = "program p; begin x := f(";
  for (int i = 0; i < n; ++i) s += i ? ",a" : "a";
  return s + "); end.";
}

// One statement of n terms mixing operators, brackets and calls, on one line.
std::string ExpressionLine(int n) {
  std::string s = "program p;\nbegin\n  total := ";
  for (int i = 0; i < n; ++i) {
    const std::string k = std::to_string(i);
    if (i) s += i % 3 ? " + " : " * ";
    s += i % 5 == 4 ? "Max(b" + k + ", (c" + k + " - 1))" : "a" + k;
  }
  return s + ";\nend.\n";
}

void RunConverter(benchmark::State& state, const std::string& text) {
  TBenchSettings settings;
  TStringConverter converter;
  converter.FileName = "long.pas";
  converter.SetSettings(settings.get());
  std::int64_t tokens = 0;
  for (auto _ : state) {
    if (!converter.ConvertText(text)) state.SkipWithError("could not convert the long line");
    tokens = static_cast<std::int64_t>(converter.Writer->TokenCount);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(static_cast<std::int64_t>(text.size()));
  state.counters["tokens"] = static_cast<double>(tokens);
}

void BM_ClarifyLongArgumentList(benchmark::State& state) {
  RunConverter(state, ArgumentLine(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ClarifyLongArgumentList)
    ->RangeMultiplier(2)
    ->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_ClarifyLongExpression(benchmark::State& state) {
  RunConverter(state, ExpressionLine(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ClarifyLongExpression)
    ->RangeMultiplier(2)
    ->Range(500, 8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// The breaker with only what it reads in front of it: no spacing, so the argument list is
// one solid run of names and commas.
void BM_LineBreakerAlone(benchmark::State& state) {
  const std::string text = ArgumentLine(static_cast<int>(state.range(0)));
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
  pipeline.Add(std::make_unique<TPosition>());
  pipeline.Add(std::make_unique<TLineBreaker>());
  pipeline.SetSettings(settings.get());
  pipeline.SetLog(&log);
  pipeline.SetGetFileName([] { return std::string("long.pas"); });
  pipeline.SetTokenSource(&tokeniser);
  pipeline.OnRunStart();
  pipeline.SetIsEnabled();
  // The first line of a unit is never broken: start the long line on the second.
  const std::string unit = "program p;\n" + text.substr(11);
  std::int64_t tokens = 0;
  for (auto _ : state) {
    reader.SetText(unit);
    SetUnitLineBreak(DetectLineBreak(unit));
    tokeniser.OnFileStart();
    pipeline.OnFileStart();
    tokens = 0;
    while (pipeline.GetNextToken()->TokenType != ttEOF) ++tokens;
    pipeline.Flush();
    tokeniser.OnFileEnd();
    pipeline.OnFileEnd();
  }
  log.CloseLog();
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * tokens);
  state.SetComplexityN(tokens);
  state.counters["tokens"] = static_cast<double>(tokens);
}
BENCHMARK(BM_LineBreakerAlone)
    ->RangeMultiplier(2)
    ->Range(2000, 32000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
