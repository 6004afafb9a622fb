#!/usr/bin/env bash
# The layers' rules the build cannot see: which of our headers each folder of src/ may
# include, and every source file named in a build list. Usage: check_layers.sh [SRC_DIR]
set -uo pipefail
src=${1:-$(dirname "$0")/../src}
cd "$src" || exit 2
status=0

# folder: the include prefixes of ours it may use; the first folder that matches decides.
# Upward from the bottom: base, store, settings, log, the rest of the engine, front ends.
rules=(
  "base: base/"
  "store: base/ store/"
  "engine/log: base/ store/ engine/settings/ engine/log/"
  "engine/settings: base/ store/ engine/settings/"
  "engine: base/ store/ engine/"
  "controls: base/ store/ controls/"
  "cli: base/ store/ engine/ cli/"
  "ide: base/ store/ engine/ ide/"
  "desktop: base/ store/ engine/ controls/ desktop/"
)

# One pass over every include of ours that names a folder (files of the same folder, and
# .inc tables, are included by bare name).
rule_text=$(printf '%s\n' "${rules[@]}")
if ! grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' --include='*.h' --include='*.cpp' \
  --include='*.inc' . | sed 's#^\./##' | awk -v rules="$rule_text" '
  BEGIN {
    n = split(rules, lines, "\n")
    for (i = 1; i <= n; i++) {
      split(lines[i], parts, ": ")
      folder[i] = parts[1]
      allowed[i] = parts[2]
    }
  }
  {
    file = $0; sub(/:.*/, "", file)
    inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
    rule = 0
    for (i = 1; i <= n; i++)
      if (index(file, folder[i] "/") == 1) { rule = i; break }
    if (!rule) { print file ": a folder with no layer rule" > "/dev/stderr"; bad = 1; next }
    m = split(allowed[rule], prefixes, " ")
    ok = 0
    for (k = 1; k <= m; k++)
      if (index(inc, prefixes[k]) == 1) ok = 1
    if (!ok) { print file ": includes " inc ", which its layer may not" > "/dev/stderr"; bad = 1 }
  }
  END { exit bad }'; then
  status=1
fi

# Every source file is in a list: src/sources.cmake for the libraries, else the nearest
# CMakeLists.txt above it.
while IFS= read -r file; do
  case $file in
    base/* | store/* | engine/*)
      grep -qE "^[[:space:]]*$file([[:space:]]|\$)" sources.cmake ||
        { echo "$file: not in src/sources.cmake" >&2; status=1; }
      continue
      ;;
  esac
  dir=$(dirname "$file")
  while [[ ! -f $dir/CMakeLists.txt && $dir != . ]]; do dir=$(dirname "$dir"); done
  rel=${file#"$dir"/}
  grep -qE "(^|[[:space:]/])$rel([[:space:]]|\)|\$)" "$dir/CMakeLists.txt" ||
    { echo "$file: not in $dir/CMakeLists.txt" >&2; status=1; }
done < <(find . -name '*.cpp' | sed 's#^\./##' | sort)

exit $status
