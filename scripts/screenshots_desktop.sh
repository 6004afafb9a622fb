#!/usr/bin/env bash
# Saves the desktop program's main window (idle, during a run, and the run's summary), every
# settings page, and the settings dialog at two sizes and at 120 DPI as PNG files, rendered on
# a virtual X server. Usage: screenshots_desktop.sh SCREENSHOT_PROGRAM OUTPUT_DIRECTORY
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
# A 120 DPI screen: the fonts grow and the layouts must follow. The factor is rounded (to one),
# since a grab at a fractional factor drops frame lines that a screen shows.
XDG_CONFIG_HOME=$config QT_QPA_PLATFORM=xcb QT_FONT_DPI=120 QT_SCALE_FACTOR_ROUNDING_POLICY=Round \
  xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$out" --dialog-only "dpi120_dialog_"
