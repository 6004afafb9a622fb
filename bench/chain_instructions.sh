#!/usr/bin/env bash
# The chains' share of the tokeniser's speed in instructions rather than seconds: stable on
# a busy machine, where the timed share drifts by a third. Runs bench_chain under callgrind
# on ten Free Pascal units (every 12th of the first 120 of 20 to 200 KB in path order, the
# files scripts/bench_vs_ptop.sh times) and prints, per mode, the instructions of the
# conversions, of one tokeniser pass over the same units, and their ratio (the tokeniser's
# instructions over the chain's: the share of its speed the chain would have at equal speed
# per instruction).
#
#   bench/chain_instructions.sh [clarify|obfuscate|clarify-first|obfuscate-first ...]
#                                          (default: clarify and obfuscate, settled)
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

printf '%-16s %16s %16s %8s\n' mode chain tokeniser share
for mode in "${modes[@]}"; do
  case $mode in
    clarify) filter='BM_ClarifyChain/' ;;
    obfuscate) filter='BM_ObfuscateChain/' ;;
    clarify-first) filter='BM_ClarifyChainFirstPassOnly' ;;
    obfuscate-first) filter='BM_ObfuscateChainFirstPassOnly' ;;
    *) echo "chain_instructions: unknown mode $mode" >&2; exit 2 ;;
  esac
  PLEXOR_BENCH_SOURCES=$work/src valgrind --tool=callgrind --toggle-collect='*RunChain*' \
    --callgrind-out-file="$work/cg.$mode" "$bench" --benchmark_filter="$filter" >/dev/null 2>&1
  # Callers with their inclusive costs; of the function named by the block's "*" line, the
  # cost of the calls from RunChain itself: the conversions of every unit once, and the two
  # tokeniser passes per unit timed right before them. (Read from the call graph rather
  # than from annotated source, which needs the sources at the paths the build recorded.)
  callgrind_annotate --tree=caller --inclusive=yes --auto=no --threshold=100 "$work/cg.$mode" >"$work/ann.$mode" 2>/dev/null
  from_run_chain() {
    awk -v callee="$1" '
      /^$/ { n = 0; next }
      { block[++n] = $0 }
      /^ *[0-9,]+ .*\*  / && (p = index($0, callee)) {
        rest = substr($0, p + length(callee))
        if (rest != "" && substr(rest, 1, 1) != " ") next
        for (i = 1; i < n; i++)
          if (block[i] ~ /< .*RunChain\(/) { split(block[i], f, " "); gsub(",", "", f[1]); print f[1]; exit }
      }' "$work/ann.$mode"
  }
  chain=$(from_run_chain 'plexor::TConverter::DoConvertUnit()')
  tok2=$(from_run_chain 'plexor::TTokeniser::GetNextToken()')
  if [[ -z $chain || -z $tok2 ]]; then
    echo "chain_instructions: no conversion or tokeniser calls found for $mode; the call graph has:" >&2
    grep -B4 'DoConvertUnit() \[\|TTokeniser::GetNextToken() \[' "$work/ann.$mode" | cut -c1-160 >&2
    exit 1
  fi
  printf '%-16s %16d %16d %8.3f\n' "$mode" "$chain" "$((tok2 / 2))" "$(echo "$tok2 / 2 / $chain" | bc -l)"
done
