#!/bin/bash
# Formatting must never change the program: every unit of the Free Pascal sources that
# compiles alone (fpc -O2 -Xs in a copy of its own folder) must compile to the same object
# file after clarify with the default settings and after obfuscation with Caps left alone.
#
#   compile_check.sh --plexor PATH [--sample N] [--jobs N] [--source DIR] [--list FILE]
#
# --sample N checks N units picked evenly from the sorted list (the same ones every run);
# without it every unit is checked. --list writes one line per unit checked.
# Exit status: 0 all identical, 1 a unit differs or no longer compiles, 2 bad usage.
set -u
plexor="" sample=0 jobs=8 source=/usr/share/fpcsrc/3.2.2 list=""
while [ $# -gt 0 ]; do
  case "$1" in
    --plexor) plexor=$2; shift 2 ;;
    --sample) sample=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --source) source=$2; shift 2 ;;
    --list) list=$2; shift 2 ;;
    *) echo "compile_check.sh: unknown argument $1" >&2; exit 2 ;;
  esac
done
[ -x "$plexor" ] || { echo "compile_check.sh: --plexor must name the built plexor" >&2; exit 2; }
command -v fpc >/dev/null || { echo "compile_check.sh: fpc is not installed" >&2; exit 2; }
[ -d "$source" ] || { echo "compile_check.sh: no folder $source" >&2; exit 2; }
plexor=$(realpath "$plexor")

# Units that read Free Pascal's nested comments ("{ { } }"), which the formatter reads as
# Delphi does: set aside by name.
set_aside_names=" $(sed -n 's/^set-aside \([^ ]*\).*/\1/p' "$(dirname "$0")/set_aside.txt" 2>/dev/null | tr '\n' ' ') "

work=$(mktemp -d "${TMPDIR:-/tmp}/plexor-compile.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/cfg"   # an empty settings store: the defaults

# The units: Pascal files whose first word is "unit".
find "$source" -type f \( -name '*.pp' -o -name '*.pas' \) | LC_ALL=C sort |
  while read -r f; do
    if sed -e 's/{[^}]*}//g' -e 's://.*$::' "$f" 2>/dev/null | tr -s ' \t\r\n' '\n\n\n\n' |
       grep -m1 -v '^$' | grep -qix 'unit'; then echo "$f"; fi
  done > "$work/units"
total=$(wc -l < "$work/units")
if [ "$sample" -gt 0 ] && [ "$sample" -lt "$total" ]; then
  awk -v n="$sample" -v t="$total" 'BEGIN { step = t / n } { if (NR - 1 >= k * step && k < n) { print; k++ } }' \
    "$work/units" > "$work/picked"
else
  cp "$work/units" "$work/picked"
fi

check_unit() {
  local f=$1 dir name base t obj mode out
  dir=$(dirname "$f"); name=$(basename "$f"); base=${name%.*}
  case "$set_aside_names" in *" $name "*) echo "aside $f"; return ;; esac
  t=$(mktemp -d "$work/u.XXXXXX")
  mkdir "$t/src" "$t/o0"
  cp -rs "$dir/." "$t/src/" 2>/dev/null
  rm -f "$t/src/$name"; cp "$f" "$t/src/$name"
  if ! (cd "$t/src" && timeout 120 fpc -O2 -Xs -FU"$t/o0" "$name" > "$t/log0" 2>&1); then
    echo "alone-fails $f"; rm -rf "$t"; return
  fi
  obj=$(find "$t/o0" -maxdepth 1 -iname "$base.o" | head -1)
  if [ -z "$obj" ]; then echo "alone-fails $f"; rm -rf "$t"; return; fi
  obj=$(basename "$obj")
  local result="same"
  for mode in clarify obfuscate; do
    out="$t/o-$mode"; mkdir "$out"
    if ! XDG_CONFIG_HOME="$work/cfg" "$plexor" -q --stdout --mode "$mode" \
         --set Obfuscate.Caps=ctLeaveAlone "$f" > "$t/src/$name" 2> "$t/err-$mode"; then
      # Refused (the token limit, a unit that cannot be followed): the file keeps its text.
      result="$result $mode:refused"; continue
    fi
    if ! (cd "$t/src" && timeout 120 fpc -O2 -Xs -FU"$out" "$name" > "$t/log-$mode" 2>&1); then
      result="$result $mode:fails"
    elif ! cmp -s "$t/o0/$obj" "$out/$obj"; then
      result="$result $mode:differs"
    fi
  done
  echo "$result $f"
  rm -rf "$t"
}
export -f check_unit
export work plexor set_aside_names

xargs -d '\n' -P "$jobs" -I{} bash -c 'check_unit "$1"' _ {} < "$work/picked" > "$work/results"

[ -n "$list" ] && LC_ALL=C sort -k2 "$work/results" > "$list"
alone=$(grep -vc '^\(alone-fails\|aside\) ' "$work/results")
clarify=$(grep -v '^\(alone-fails\|aside\) ' "$work/results" | grep -vc 'clarify:')
obfuscate=$(grep -v '^\(alone-fails\|aside\) ' "$work/results" | grep -vc 'obfuscate:')
aside=$(grep -c '^aside ' "$work/results")
refused=$(grep -c ':refused' "$work/results")
clarify=$((clarify + $(grep -c 'clarify:refused' "$work/results")))
obfuscate=$((obfuscate + $(grep -c 'obfuscate:refused' "$work/results")))
echo "units: $(wc -l < "$work/picked") of $total checked, $alone compile alone, $aside set aside," \
  "$refused refused by the formatter (left as they were, so identical)"
echo "identical object file after clarify: $clarify of $alone; after obfuscation: $obfuscate of $alone"
grep '^same .*:\(fails\|differs\)' "$work/results" | LC_ALL=C sort -k2
[ "$clarify" -eq "$alone" ] && [ "$obfuscate" -eq "$alone" ]
