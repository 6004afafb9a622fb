#!/usr/bin/env bash
# Measures `plexor --jobs N` against one worker on a copy of the Free Pascal sources:
# a recursive directory run in output mode, best wall time of a few runs for each N, and a
# check that every N gives the same output files and log as one worker.
#
#   scripts/bench_jobs.sh [N...]   (default: 1 2 4 8 and the number of cores; the first N is
#                                   the base the speed-ups are measured against)
#
# Environment: PLEXOR_BIN (default build/src/cli/plexor), CORPUS (default
# /usr/share/fpcsrc/3.2.2), SAMPLE (copy every SAMPLE-th source; default 1, all of them),
# REPEAT (runs per N; default 3), WAIT_IDLE (before each run, wait up to a minute for the
# machine to be at least this many per cent idle; default 0, no wait).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${PLEXOR_BIN:-build/src/cli/plexor}
corpus=${CORPUS:-/usr/share/fpcsrc/3.2.2}
sample=${SAMPLE:-1}
repeat=${REPEAT:-3}
wait_idle=${WAIT_IDLE:-0}
cores=$(nproc)
[[ -x $bin ]] || { echo "bench_jobs: no plexor binary at $bin (build first, or set PLEXOR_BIN)" >&2; exit 2; }
[[ -d $corpus ]] || { echo "bench_jobs: no corpus at $corpus" >&2; exit 2; }
if (($# > 0)); then jobs=("$@"); else jobs=(1 2 4 8 "$cores"); fi
bin=$(realpath "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/plexor-bench-jobs.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/log"

# The sources, .pp renamed to .pas so that a directory run takes them.
i=0
while IFS= read -r -d '' f; do
  if ((i++ % sample == 0)); then
    rel=${f#"$corpus"/}
    case $rel in *.pp) rel=${rel%.pp}_pp.pas ;; esac
    mkdir -p "$work/src/$(dirname "$rel")"
    cp "$f" "$work/src/$rel"
  fi
done < <(find "$corpus" -type f \( -name '*.pas' -o -name '*.pp' \) -print0 | sort -z)
files=$(find "$work/src" -name '*.pas' | wc -l)
bytes=$(find "$work/src" -name '*.pas' -print0 | du -cb --files0-from=- | tail -1 | cut -f1)
echo "corpus: $files files, $((bytes / 1024 / 1024)) MB; $cores cores; best of $repeat runs"

idle() {  # per cent of the machine idle over one second
  local a b c d e f g h t1 i1
  read -r _ a b c d e f g h _ </proc/stat
  t1=$((a + b + c + d + e + f + g + h)) i1=$d
  sleep 1
  read -r _ a b c d e f g h _ </proc/stat
  echo $((100 * (d - i1) / (a + b + c + d + e + f + g + h - t1)))
}

run() {  # N -> "wall user+sys" in seconds, leaves the outputs and log
  find "$work/src" -name '*.out' -delete
  if ((wait_idle > 0)); then
    for ((w = 0; w < 60; w++)); do (($(idle) >= wait_idle)) && break; done
  fi
  local TIMEFORMAT='%R %U %S' t
  t=$({ time (cd "$work" && "$bin" -q -r --jobs "$1" --set Log.LogPlace=eLogSpecifiedDir \
    --set "Log.SpecifiedDirectory=$work/log" src 2>"$work/stderr" || true); } 2>&1)
  read -r wall user sys <<<"$t"
  echo "$wall $(echo "$user + $sys" | bc -l)"
}

digest() {  # every output file and the log after its first line
  (cd "$work/src" && find . -name '*.out' -print0 | sort -z | xargs -0 sha256sum; tail -n +2 "$work/log/Plexor.log") |
    sha256sum | cut -d' ' -f1
}

printf '%6s %9s %10s %9s %9s %s\n' jobs seconds cpu-seconds speedup target result
base=""
reference=""
for n in "${jobs[@]}"; do
  best="" cpu=""
  for ((r = 0; r < repeat; r++)); do
    read -r t c <<<"$(run "$n")"
    if [[ -z $best ]] || (($(echo "$t < $best" | bc -l))); then best=$t cpu=$c; fi
  done
  d=$(digest)
  [[ -n $reference ]] || reference=$d
  same=$([[ $d == "$reference" ]] && echo "same output and log" || echo "OUTPUT OR LOG DIFFERS")
  [[ -n $base ]] || base=$best
  speedup=$(echo "$base / $best" | bc -l)
  m=$((n < cores ? n : cores))
  target=$(echo "0.7 * $m" | bc -l)
  ok=$( (($(echo "$speedup >= $target" | bc -l))) && echo met || echo "NOT MET")
  printf '%6s %9.2f %10.2f %8.2fx %8.2fx %s, %s\n' "$n" "$best" "$cpu" "$speedup" "$target" "$ok" "$same"
done
