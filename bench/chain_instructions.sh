#!/usr/bin/env bash
# The chains' share of the tokeniser's speed in instructions rather than seconds: stable on
# a busy machine, where the timed share drifts by a third. Runs bench_chain under callgrind
# on ten Free Pascal units (every 12th of the first 120 of 20 to 200 KB in path order, the
# files scripts/bench_vs_ptop.sh times) and prints, per mode, the instructions of the
# conversions, of one tokeniser pass over the same units, and their ratio (the tokeniser's
# instructions over the chain's: the share of its speed the chain would have at equal speed
# per instruction).
#
#   bench/chain_instructions.sh [clarify|obfuscate ...]   (default: both)
#
# Environment: BENCH_CHAIN (default build/bench/bench_chain), CORPUS (default
# /usr/share/fpcsrc/3.2.2). Needs valgrind; takes about a minute per mode.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${BENCH_CHAIN:-build/bench/bench_chain}
corpus=${CORPUS:-/usr/share/fpcsrc/3.2.2}
[[ -x $bench ]] || { echo "chain_instructions: no bench_chain at $bench (build first)" >&2; exit 2; }
command -v valgrind >/dev/null || { echo "chain_instructions: valgrind is missing" >&2; exit 2; }
if (($# > 0)); then modes=("$@"); else modes=(clarify obfuscate); fi

work=$(mktemp -d "${TMPDIR:-/tmp}/plexor-chain-ir.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src"
n=0
while IFS= read -r -d '' f && ((n < 120)); do
  ((n % 12 == 11)) && cp "$f" "$work/src/$(printf '%03d' "$n")_$(basename "${f%.*}").pas"
  n=$((n + 1))
done < <(find "$corpus" -type f \( -name '*.pas' -o -name '*.pp' \) -size +20k -size -201k -print0 | LC_ALL=C sort -z)
units=$(find "$work/src" -name '*.pas' | wc -l)
((units > 0)) || { echo "chain_instructions: no units in $corpus" >&2; exit 2; }

printf '%-10s %16s %16s %8s\n' mode chain tokeniser share
for mode in "${modes[@]}"; do
  case $mode in
    clarify) filter=BM_ClarifyChain ;;
    obfuscate) filter=BM_ObfuscateChain ;;
    *) echo "chain_instructions: unknown mode $mode" >&2; exit 2 ;;
  esac
  PLEXOR_BENCH_SOURCES=$work/src valgrind --tool=callgrind --toggle-collect='*RunChain*' \
    --callgrind-out-file="$work/cg.$mode" "$bench" --benchmark_filter="$filter" >/dev/null 2>&1
  callgrind_annotate --inclusive=yes "$work/cg.$mode" >"$work/ann.$mode" 2>/dev/null
  # In RunChain's own lines: the call that converts every unit once, and the tokeniser
  # passes timed right before (two per unit) just above it.
  line=$(grep -n "=> .*TConverter::DoConvertUnit() (${units}x)" "$work/ann.$mode" | head -1 | cut -d: -f1)
  [[ -n $line ]] || { echo "chain_instructions: no conversion calls found for $mode" >&2; exit 1; }
  chain=$(sed -n "${line}p" "$work/ann.$mode" | awk '{print $1}' | tr -d ,)
  tok2=$(head -n "$line" "$work/ann.$mode" | grep "=> .*TTokeniser::GetNextToken() (" | tail -1 | awk '{print $1}' | tr -d ,)
  printf '%-10s %16d %16d %8.3f\n' "$mode" "$chain" "$((tok2 / 2))" "$(echo "$tok2 / 2 / $chain" | bc -l)"
done
