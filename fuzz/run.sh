#!/usr/bin/env bash
# Builds the fuzzer with clang in build-fuzz (configured once) and runs it from the committed
# seed corpus for a bounded time.
#   fuzz/run.sh [SECONDS]           default 60
#   fuzz/run.sh --fixed [RUNS]      the test suite's run: every committed seed once and nothing
#                                   else (RUNS 0, the default), so the suite's answer is the same on
#                                   every run; RUNS > 0 adds that many mutated inputs (seed 1),
#                                   whose choices vary a little from run to run
#   PLEXOR_FUZZ_FLAGS="-fork=4"     further libFuzzer flags, e.g. several workers
# New inputs go to build-fuzz/corpus, findings to build-fuzz/findings; a finding makes the
# script fail. Exits 77 (skipped) when clang or its fuzzer runtime is missing.
set -euo pipefail
cd "$(dirname "$0")/.."
fixed=0
if [[ ${1:-} == --fixed ]]; then
  fixed=1
  runs=${2:-0}
else
  seconds=${1:-60}
fi
build=${PLEXOR_FUZZ_BUILD_DIR:-build-fuzz}
if ! command -v clang++ >/dev/null; then
  echo "fuzz/run.sh: clang++ is not installed; skipped" >&2
  exit 77
fi
if [[ ! -f $build/CMakeCache.txt ]]; then
  generator=()
  command -v ninja >/dev/null && generator=(-G Ninja)
  CXX=clang++ cmake -S fuzz -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null
mkdir -p "$build/corpus" "$build/findings"
if ((fixed)); then
  # New inputs go to a fresh folder, so every run starts from the same seeds.
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/corpus" "$scratch/findings"
  status=0
  "$build/fuzz_engine" -seed=1 -runs="$runs" -max_len=4096 -timeout=25 \
    -rss_limit_mb=2048 -malloc_limit_mb=512 -artifact_prefix="$scratch/findings/" \
    -print_final_stats=1 -error_exitcode=1 "$scratch/corpus" fuzz/corpus 2>"$scratch/log" || status=$?
  if ((status == 0)); then
    tail -n 6 "$scratch/log"
    exit 0
  fi
  # Where the suite runs unattended only the end of its output may be seen: the finding goes
  # last, with the input itself, so it can be kept as a fixture from that output alone.
  grep -v '^#[0-9]' "$scratch/log" | tail -n 40
  grep -h '^FINDING\|^SUMMARY' "$scratch/log" || true
  for f in "$scratch"/findings/*; do
    [[ -f $f ]] || continue
    cp "$f" "$build/findings/"
    echo "input $(basename "$f") ($(stat -c %s "$f") bytes), base64:"
    base64 -w 0 "$f"
    echo
  done
  exit "$status"
fi
# shellcheck disable=SC2086
exec "$build/fuzz_engine" -max_total_time="$seconds" -max_len=4096 -timeout=25 \
  -rss_limit_mb=2048 -malloc_limit_mb=512 -artifact_prefix="$build/findings/" \
  -print_final_stats=1 -error_exitcode=1 ${PLEXOR_FUZZ_FLAGS:-} "$build/corpus" fuzz/corpus
