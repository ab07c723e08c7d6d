# Steps shared by the checks that run the real game under a virtual display:
# starting and stopping it, finding its windows, naming the player, the size
# of a window. Sourced; the caller sets $work to a private folder for the
# game's log.

# on_own_display SCRIPT ARGS... [-- TOOL...]: checks that the tools are there,
# then runs the script again, once, on a virtual display of its own; the run
# under it goes on past this call.
on_own_display() {
    local script="$1" tool
    shift
    local args=()
    while [ $# -gt 0 ] && [ "$1" != -- ]; do
        args+=("$1")
        shift
    done
    [ $# -gt 0 ] && shift
    for tool in xvfb-run "$@"; do
        command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
    done
    if [ -z "${QUILLMORET_UNDER_XVFB:-}" ]; then
        exec env QUILLMORET_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" \
            bash "$script" "${args[@]}"
    fi
}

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

# shot_fits WINDOW SHOT WHAT: fails unless the window lies wholly on the screen
# and its screenshot is the window's size.
shot_fits() {
    local window="$1" shot="$2" what="$3" size x y screen_width screen_height
    size=$(size_of "$window")
    read -r screen_width screen_height < <(xwininfo -root |
        awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w, h}')
    read -r x y < <(xwininfo -id "$window" |
        awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
    ((x >= 0 && y >= 0 && x + ${size%x*} <= screen_width && y + ${size#*x} <= screen_height)) ||
        fail "$what ($size at $x,$y) does not fit on the screen"
    [ "$(identify -format '%wx%h' "$shot")" = "$size" ] ||
        fail "the screenshot of $what is not the window's size $size"
}

# A command that the game is started through, such as setpriv to run it as
# another user; none by default.
game_runner=()

# start_game EXECUTABLE [NAME=VALUE...]: starts the game in the background with
# the extra environment given and sets $game. The game goes onto this display
# whatever platform the caller's environment names: QT_QPA_PLATFORM=offscreen,
# or a Wayland session, would otherwise take its windows away from the display.
# The lives that its games end are kept in $work, unless the caller says where.
start_game() {
    local exe="$1"
    shift
    "${game_runner[@]}" env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb XDG_DATA_HOME="$work/data" \
        "$@" "$exe" >"$work/game.log" 2>&1 &
    game=$!
}

# Ends the game and waits until its windows are gone.
stop_game() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
}

# search_window OPTION... PATTERN: the first window that xdotool's search
# finds, once it is there; fails after twenty seconds. A window destroyed
# while the search walks the tree makes xdotool end with an X error, so each
# search is tried again rather than waited on.
search_window() {
    local deadline=$((SECONDS + 20)) found
    while :; do
        found=$(xdotool search "$@" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# The first window whose title matches the pattern, once it is there.
window_named() {
    search_window --name "$1"
}

# name_player DIALOG [NAME]: the player names himself in the name dialog,
# "Tester" unless told. The prompt text is selected, so typing replaces it.
name_player() {
    timeout 10 xdotool windowfocus --sync "$1" || fail "the name dialog did not take the focus"
    xdotool type --delay 40 "${2:-Tester}"
    xdotool key Return
}

# Starts openbox on this display and waits until it manages the screen; sets
# $openbox. Its log goes to the private folder.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    openbox=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start"
}

# stop_background PID: ends a process started in the background here and
# waits for it; nothing when PID is empty.
stop_background() {
    [ -n "${1:-}" ] || return 0
    kill "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

stop_openbox() {
    stop_background "${openbox:-}"
}
