#!/usr/bin/env bash
# Starts Qt Designer itself under Xvfb with the README's line (QT_PLUGIN_PATH naming the
# package's folder, the plug-in in its designer/ folder) and checks the "Vesk" page of its
# widget box: every control of the package, in order, each with an icon.
# Usage: designer_run.sh PACKAGE_DIR PROBE_LIBRARY EXPECTED_ENTRIES...
set -euo pipefail
package=$1 probe=$2
shift 2
designer=/usr/lib/qt6/bin/designer
if [[ ! -x $designer ]] || ! command -v xvfb-run >/dev/null; then
  echo "Qt Designer or xvfb-run is missing: skipped" >&2
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Nothing of the user's Designer settings is read or written.
HOME=$tmp XDG_CONFIG_HOME=$tmp/config QT_PLUGIN_PATH=$package LD_PRELOAD=$probe VK_PROBE_OUT=$tmp/entries \
  timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" "$designer" >"$tmp/designer.out" 2>&1 || true
if [[ ! -s $tmp/entries ]]; then
  echo "Designer reported no widget box" >&2
  cat "$tmp/designer.out" >&2
  exit 1
fi
printf '%s\n' "$@" > "$tmp/expected"
if ! diff -u "$tmp/expected" "$tmp/entries"; then
  echo "the Vesk page of Designer's widget box differs (above)" >&2
  exit 1
fi
echo "Designer shows $# controls on the Vesk page"
