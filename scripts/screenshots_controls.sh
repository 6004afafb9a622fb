#!/usr/bin/env bash
# Saves a picture of every control of the controls pack as a PNG file, rendered on a virtual
# X server. Usage: screenshots_controls.sh SCREENSHOT_PROGRAM OUTPUT_DIRECTORY
set -euo pipefail
if (($# != 2)); then
  echo "usage: $0 SCREENSHOT_PROGRAM OUTPUT_DIRECTORY" >&2
  exit 2
fi
program=$1
out=$2
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing (Debian package xvfb): no screenshots" >&2
  exit 77
fi
mkdir -p "$out"
# Nothing of the user's own configuration is read or written.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out"
