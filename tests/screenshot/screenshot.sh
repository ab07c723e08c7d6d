#!/usr/bin/env bash
# Starts the real game under Xvfb, names the player and saves PNGs of the name
# dialog, the main window and the pause window. Fails when a window does not
# appear, when a title the window manager is given is not exactly the window's
# own text, when the main window's size is not the fixed one or it does not
# snap back after a resize, when its clock stands still, or when the pause
# window loses its engraved look or its focus on "Продолжить".
# Usage: screenshot.sh QUILLMORET_EXECUTABLE OUTPUT.png
set -euo pipefail
for tool in xvfb-run xdotool import xwininfo xprop compare convert; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/underXvfb.sh" "$@"
