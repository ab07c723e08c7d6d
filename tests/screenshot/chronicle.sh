#!/usr/bin/env bash
# Opens the chronicle window in the real game under Xvfb with its key, at
# 100 % and at 200 % (QT_SCALE_FACTOR=2), and saves a PNG of it at each scale.
# Fails when Ctrl+L does not open "Летопись", when the window does not fit on
# the screen, or when Esc does not close it.
# Usage: chronicle.sh QUILLMORET_EXECUTABLE OUTPUT_DIR
set -euo pipefail
for tool in xvfb-run xdotool import xwininfo identify; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
# Large enough for the main window at twice its size.
exec xvfb-run -a -s "-screen 0 1600x1200x24" bash "$(dirname "$0")/chronicleUnderXvfb.sh" "$@"
