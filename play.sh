#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"

# The game is a desktop program: without a display to put its windows on
# there is nothing to play, so say so before installing and building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    cat >&2 <<'MESSAGE'
Quillmoret needs a graphical session: neither DISPLAY nor WAYLAND_DISPLAY is set,
so there is no screen to show the game's windows on.

Start play.sh from a terminal inside an X11 or Wayland desktop session
(or over "ssh -X" with X forwarding).

To build the game and run all its tests without a graphical session:

    bash check.sh
MESSAGE
    exit 1
fi
source tools/deps.sh
install_missing "${game_packages[@]}"

echo "== Building the game in build/release"
cmake --preset release
cmake --build --preset release -j"$(nproc)"

echo "== Starting Quillmoret 1.5"
exec build/release/quillmoret
