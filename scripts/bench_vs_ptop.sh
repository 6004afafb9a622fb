#!/usr/bin/env bash
# Times `plexor` against Free Pascal's `ptop` on the same files in one run, both ways:
#   - one process per file for both (as editors and scripts call a formatter);
#   - one `plexor` directory run on one worker against a `ptop` loop, one process per file.
# Each repetition times the four in turn, so that the machine's drift hits them alike; the
# best of the repetitions counts. Prints the times and the ratios (ptop's time / plexor's).
#
# The files: the first COUNT (default 120) .pas and .pp files of 20 to 200 KB of the Free
# Pascal sources, in byte order of their path, so that every run takes the same ones.
#
#   scripts/bench_vs_ptop.sh
#
# Environment: PLEXOR_BIN (default build/src/cli/plexor), PTOP_BIN (default ptop on PATH),
# CORPUS (default /usr/share/fpcsrc/3.2.2), COUNT (default 120), REPEAT (default 5),
# MODE (clarify or obfuscate; default clarify).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${PLEXOR_BIN:-build/src/cli/plexor}
ptop=${PTOP_BIN:-$(command -v ptop || true)}
corpus=${CORPUS:-/usr/share/fpcsrc/3.2.2}
count=${COUNT:-120}
repeat=${REPEAT:-5}
mode=${MODE:-clarify}
[[ -x $bin ]] || { echo "bench_vs_ptop: no plexor binary at $bin (build first, or set PLEXOR_BIN)" >&2; exit 2; }
[[ -n $ptop && -x $ptop ]] || { echo "bench_vs_ptop: no ptop (install fpc, or set PTOP_BIN)" >&2; exit 2; }
[[ -d $corpus ]] || { echo "bench_vs_ptop: no corpus at $corpus" >&2; exit 2; }
bin=$(realpath "$bin")

work=$(mktemp -d "${TMPDIR:-/tmp}/plexor-bench-ptop.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/out" "$work/config" "$work/log"
export XDG_CONFIG_HOME=$work/config  # the defaults, whatever the user's settings are

# The files, flat, numbered in the chosen order; .pp renamed to .pas so a directory run takes
# them.
n=0
while IFS= read -r -d '' f && ((n < count)); do
  cp "$f" "$work/src/$(printf '%03d' "$n")_$(basename "${f%.*}").pas"
  n=$((n + 1))
done < <(find "$corpus" -type f \( -name '*.pas' -o -name '*.pp' \) -size +20k -size -201k -print0 | LC_ALL=C sort -z)
((n > 0)) || { echo "bench_vs_ptop: no files of 20 to 200 KB in $corpus" >&2; exit 2; }
bytes=$(cat "$work"/src/*.pas | wc -c)
files=("$work"/src/*.pas)
echo "files: ${#files[@]} of 20 to 200 KB, $((bytes / 1024)) KB; $mode mode; best of $repeat runs"

log=(--set Log.LogPlace=eLogSpecifiedDir --set "Log.SpecifiedDirectory=$work/log")
plexor_per_file() {
  for f in "${files[@]}"; do
    "$bin" --stdout --mode "$mode" "${log[@]}" "$f" >"$work/out/${f##*/}" 2>/dev/null || true
  done
}
plexor_directory() {
  rm -f "$work"/src/*.out
  "$bin" -q -y --jobs 1 --backup output --mode "$mode" "${log[@]}" "$work/src" 2>/dev/null || true
}
ptop_per_file() {
  for f in "${files[@]}"; do
    "$ptop" "$f" "$work/out/${f##*/}.ptop" >/dev/null 2>&1 || true
  done
}
seconds() {  # command -> wall seconds
  local TIMEFORMAT=%R
  { time "$@"; } 2>&1
}

best_pf="" best_dir="" best_ptop=""
for ((r = 0; r < repeat; r++)); do
  t=$(seconds ptop_per_file)
  [[ -n $best_ptop ]] && (($(echo "$t >= $best_ptop" | bc -l))) || best_ptop=$t
  t=$(seconds plexor_directory)
  [[ -n $best_dir ]] && (($(echo "$t >= $best_dir" | bc -l))) || best_dir=$t
  t=$(seconds plexor_per_file)
  [[ -n $best_pf ]] && (($(echo "$t >= $best_pf" | bc -l))) || best_pf=$t
done

# A run that failed would look fast: check that plexor wrote every file both ways.
made_dir=$(find "$work/src" -name '*.out' | wc -l)
made_pf=$(find "$work/out" -name '*.pas' -size +0 | wc -l)
made_ptop=$(find "$work/out" -name '*.ptop' -size +0 | wc -l)
((made_dir == ${#files[@]} && made_pf == ${#files[@]})) ||
  echo "bench_vs_ptop: plexor wrote $made_dir files in the directory run and $made_pf one per file, of ${#files[@]}" >&2
((made_ptop == ${#files[@]})) || echo "bench_vs_ptop: ptop wrote $made_ptop of ${#files[@]} files" >&2

printf '%-34s %9s %12s %s\n' run seconds ms/file "ptop once per file / this"
row() { printf '%-34s %9.3f %12.2f %8.2fx%s\n' "$1" "$2" "$(echo "1000 * $2 / ${#files[@]}" | bc -l)" \
  "$(echo "$best_ptop / $2" | bc -l)" "$3"; }
row "ptop, once per file" "$best_ptop" ""
row "plexor, once per file" "$best_pf" "  (target 1.5x)"
row "plexor, one directory run, 1 job" "$best_dir" "  (target 2.5x)"
