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

allowed_for() {
  local file=$1 rule folder
  for rule in "${rules[@]}"; do
    folder=${rule%%:*}
    if [[ $file == "$folder"/* ]]; then
      echo "${rule#*: }"
      return
    fi
  done
  echo "?"
}

while IFS= read -r file; do
  allowed=$(allowed_for "$file")
  if [[ $allowed == "?" ]]; then
    echo "$file: a folder with no layer rule" >&2
    status=1
    continue
  fi
  while IFS= read -r line; do
    inc=${line#*\"}
    inc=${inc%%\"*}
    # Files of the same folder, and .inc tables, are included by bare name.
    [[ $inc != */* ]] && continue
    ok=0
    for prefix in $allowed; do
      [[ $inc == "$prefix"* ]] && ok=1
    done
    ((ok)) || { echo "$file: includes $inc, which its layer may not" >&2; status=1; }
  done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find . -name '*.h' -o -name '*.cpp' -o -name '*.inc' | sed 's#^\./##' | sort)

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
