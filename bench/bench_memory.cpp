// Peak memory of one conversion: the largest unit that the writer's token limit lets through,
// in clarify and in obfuscate mode. Every allocation of this program is counted, so the peak
// is the heap the conversion itself needed above what was in use before it started (the
// source text, read beforehand, is not part of it).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/convert/string_converter.h"

namespace {

// Heap in use right now, in usable block sizes. Allocate raises it and Release lowers it;
// peakBytes follows its highest value until PeakMemory resets that to start a new measurement.
// Both are atomic because any thread may allocate.
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};

void Count(void* p) {
  if (!p) return;
  const long long now = liveBytes += static_cast<long long>(malloc_usable_size(p));
  long long peak = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this thread has stored its value or
  // another has stored one at least as high.
  while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
  }
}

void* Allocate(std::size_t n) {
  // malloc(0) may return null, which the next line would take for exhausted memory.
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  Count(p);
  return p;
}

void Release(void* p) noexcept {
  if (!p) return;
  // The size has to be read before the block is freed. It is the same measure Count added, so the
  // two cancel out.
  liveBytes -= static_cast<long long>(malloc_usable_size(p));
  std::free(p);
}

}  // namespace

// Replacements for the global operators must stand outside any namespace.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return Allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
// The size passed in is ignored: it is the requested size, which can be smaller than the usable
// size that was counted.
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using namespace plexor;
using plexor::bench::TBenchSettings;

struct TLargest {
  std::string name;
  std::string text;
};

// The largest unit that converts in both modes.
const TLargest& Largest() {
  // Built once, on the first call, so both benchmarks measure the same unit.
  static const TLargest largest = [] {
    auto units = plexor::bench::LoadUnits();
    std::sort(units.begin(), units.end(),
              [](const auto& a, const auto& b) { return a.text.size() > b.text.size(); });
    TBenchSettings clarify, obfuscate;
    obfuscate->Obfuscate().Enabled = true;
    TStringConverter c, o;
    c.SetSettings(clarify.get());
    o.SetSettings(obfuscate.get());
    // Sorted largest first, so the first unit to pass both modes is the answer. Its text is moved
    // only after both conversions have read it.
    for (auto& u : units)
      if (c.ConvertText(u.text) && o.ConvertText(u.text)) return TLargest{u.name, std::move(u.text)};
    return TLargest{};
  }();
  return largest;
}

void PeakMemory(benchmark::State& state, bool obfuscate) {
  const TLargest& unit = Largest();
  // Also keeps the division by the text size below from dividing by zero.
  if (unit.text.empty()) {
    state.SkipWithError("no unit converts");
    for (auto _ : state) {
    }
    return;
  }
  long long peak = 0;
  for (auto _ : state) {
    TBenchSettings settings;
    settings->Obfuscate().Enabled = obfuscate;
    TStringConverter converter;
    converter.FileName = unit.name;
    converter.SetSettings(settings.get());
    const long long before = liveBytes.load();
    // Drops the peak left by earlier conversions, such as those in Largest(). With 5 MB in use
    // here and a later peak of 45 MB, 40 MB is reported.
    peakBytes = before;
    const auto result = converter.ConvertText(unit.text);
    peak = peakBytes.load() - before;
    if (!result) state.SkipWithError("the unit did not convert");
    benchmark::DoNotOptimize(result);
  }
  // The resident maximum covers the whole life of the process, including the search in Largest(),
  // so it never falls between benchmarks.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["unit_bytes"] = static_cast<double>(unit.text.size());
  state.counters["peak_heap_bytes"] = static_cast<double>(peak);
  state.counters["peak_per_source_byte"] = static_cast<double>(peak) / static_cast<double>(unit.text.size());
  state.counters["process_max_rss_kb"] = static_cast<double>(usage.ru_maxrss);
  // Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  state.SetLabel(unit.name.substr(unit.name.find_last_of('/') + 1));
}

void BM_PeakMemoryClarify(benchmark::State& state) { PeakMemory(state, false); }
BENCHMARK(BM_PeakMemoryClarify)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PeakMemoryObfuscate(benchmark::State& state) { PeakMemory(state, true); }
BENCHMARK(BM_PeakMemoryObfuscate)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
