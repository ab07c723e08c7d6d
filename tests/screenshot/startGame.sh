# Sourced by the screenshot checks inside the virtual display: starts the game
# given as $exe in the background, logging into $work, and ends it on exit.
# Defines fail, which shows the game's log, and size_of a window.
work="$(mktemp -d)"

# The game goes onto this display whatever platform the caller's environment
# names: QT_QPA_PLATFORM=offscreen, or a Wayland session, would otherwise take
# its windows away from the display.
env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$exe" >"$work/game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*"
    cat "$work/game.log"
    exit 1
}

size_of() {
    xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'
}

# The first window whose title matches the pattern, once it is there; fails
# after twenty seconds.
window_named() {
    timeout 20 xdotool search --sync --name "$1" | head -n 1
}

# The player names himself "Tester" in the name dialog. The prompt text is
# selected, so typing replaces it.
name_player() {
    timeout 10 xdotool windowfocus --sync "$1" || fail "the name dialog did not take the focus"
    xdotool type --delay 40 "Tester"
    xdotool key Return
}
