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

# The compositor of a Wayland session finds the windows' icon and name through
# the menu entry that their application id names: the build gets one in the
# player's own data folder, as an install would, unless an installed game's
# entry is already there.
app_id=io.github.quillmoret.Quillmoret
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
entry="$data_home/applications/$app_id.desktop"
if [ ! -e "$entry" ] || grep -qx 'X-Quillmoret-Build=play.sh' "$entry"; then
    echo "== The menu entry and the icon in $data_home"
    mkdir -p "$data_home/applications"
    sed -e "s|^Exec=.*|Exec=\"$PWD/build/release/quillmoret\"|" \
        -e '$a X-Quillmoret-Build=play.sh' data/desktop/$app_id.desktop >"$entry.new"
    mv "$entry.new" "$entry"
    for icon in resources/icons/quillmoret-*.png; do
        size=${icon##*-}
        size=${size%.png}
        mkdir -p "$data_home/icons/hicolor/${size}x$size/apps"
        cp "$icon" "$data_home/icons/hicolor/${size}x$size/apps/$app_id.png"
    done
fi

echo "== Starting Quillmoret 1.5"
exec build/release/quillmoret
