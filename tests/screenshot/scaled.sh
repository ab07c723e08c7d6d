#!/usr/bin/env bash
# Starts the real game under Xvfb at 100 % and at 200 % (QT_SCALE_FACTOR=2) and
# saves a PNG of the main window at each scale. Fails when a window at 200 % is
# not exactly twice its size at 100 %, does not fit on the screen, or when the
# halved 200 % picture differs from the 100 % one anywhere (a control cut off,
# missing or out of place), or when the street picture behind the main window
# is not the one drawn for the scale.
# Usage: scaled.sh QUILLMORET_EXECUTABLE OUTPUT_DIR PICTURES_DIR
set -euo pipefail
for tool in xvfb-run xdotool import xwininfo convert identify compare; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
# Large enough for the main window at twice its size.
exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$(dirname "$0")/scaledUnderXvfb.sh" "$@"
