# Steps shared by the checks that run the real game under a virtual display:
# starting and stopping it, naming the player, the size of a window. Sourced;
# the caller sets $work to a private folder for the game's log.

fail() {
    echo "FAIL: $*"
    if [ -s "$work/game.log" ]; then
        echo "-- the game's output:"
        cat "$work/game.log"
    fi
    exit 1
}

size_of() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# A command that the game is started through, such as setpriv to run it as
# another user; none by default.
game_runner=()

# start_game EXECUTABLE [NAME=VALUE...]: starts the game in the background with
# the extra environment given and sets $game; forgets the last game's windows.
# The game goes onto this display whatever platform the caller's environment
# names.
start_game() {
    local exe="$1"
    shift
    "${game_runner[@]}" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$@" "$exe" \
        >"$work/game.log" 2>&1 &
    game=$!
    dialog=""
    main=""
}

# Ends the game and waits until its windows are gone.
stop_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
}

# Waits for the name dialog; sets $dialog to its id.
find_name_dialog() {
    dialog=$(timeout 20 xdotool search --sync --name '^Имя игрока$' | head -n 1) ||
        fail "the name dialog did not appear"
}

# name_player NAME: types the name into the name dialog and presses Enter; sets
# $dialog and $main to the two windows' ids.
name_player() {
    local name="$1"
    [ -n "${dialog:-}" ] || find_name_dialog
    timeout 10 xdotool windowfocus --sync "$dialog" || fail "the name dialog did not take the focus"
    # The prompt text is selected, so typing replaces it.
    xdotool type --delay 40 "$name"
    xdotool key Return
    main=$(timeout 20 xdotool search --sync --name "^Tarnovel Quillmoret 1\\.5 - $name\$" | head -n 1) ||
        fail "the main window did not appear"
}
