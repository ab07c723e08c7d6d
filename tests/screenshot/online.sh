#!/usr/bin/env bash
# Goes online in the real window under Xvfb and saves a PNG at each stage:
# the window as designed, connected, a web page, a download, a joke and the BBS.
# Fails when the window does not appear with its title and size, or when a
# stage leaves the window unchanged.
# Usage: online.sh ONLINE_GAME_EXECUTABLE OUTPUT_FOLDER
set -euo pipefail
for tool in xvfb-run xdotool import xwininfo xprop compare; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$(dirname "$0")/onlineUnderXvfb.sh" "$@"
