#!/usr/bin/env bash
# Starts the real game under Xvfb, names the player and saves a PNG of the main
# window. Fails when the window does not appear, when its size is not the fixed
# one, when it does not snap back after a resize, or when its clock stands still.
# Usage: screenshot.sh QUILLMORET_EXECUTABLE OUTPUT.png
set -euo pipefail
for tool in xvfb-run xdotool import xwininfo compare; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/underXvfb.sh" "$@"
