#!/usr/bin/env bash
# The chronicle window check's steps, run inside the virtual display.
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
work="$(mktemp -d)"
source "$(dirname "$0")/gameWindows.sh"
trap 'stop_game; rm -rf "$work"' EXIT

# shoot SCALE: from a new game, Ctrl+L in the main window, the window's PNG,
# its place on the screen, then Esc.
shoot() {
    local scale="$1" shot="$out/chronicle-real-$(($1 * 100)).png"
    start_game "$exe" QT_SCALE_FACTOR="$scale"
    local dialog main chronicle
    dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
    name_player "$dialog"
    main=$(window_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
    sleep 1
    timeout 10 xdotool windowfocus --sync "$main" || fail "the main window did not take the focus"
    xdotool key ctrl+l
    chronicle=$(window_named '^Летопись$') || fail "Ctrl+L did not open the chronicle at scale $scale"
    sleep 1
    import -window "$chronicle" "$shot"
    shot_fits "$chronicle" "$shot" "the chronicle at scale $scale"
    echo "chronicle at scale $scale: $(size_of "$chronicle"), saved $shot"
    timeout 10 xdotool windowfocus --sync "$chronicle" || fail "the chronicle did not take the focus"
    xdotool key Escape
    for _ in $(seq 50); do
        xwininfo -id "$chronicle" 2>/dev/null | grep -q 'IsViewable' || break
        sleep 0.1
    done
    xwininfo -id "$chronicle" 2>/dev/null | grep -q 'IsViewable' &&
        fail "Esc did not close the chronicle at scale $scale"
    stop_game
}

shoot 1
shoot 2
