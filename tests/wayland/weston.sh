#!/usr/bin/env bash
# The real game on a headless weston, natively and through weston's XWayland.
# Natively: the name dialog, the main window and the pause window each stay
# their size after a request to maximise, and the program lives on; the
# titles the compositor is given are the windows' own, the pause window's
# empty; "Свернуть игру" takes the main window and the pause window away, and
# bringing the game back brings both; the pause window is the main window's
# child. By default, with both XWayland and Wayland there, the game goes
# through XWayland; without an X11 display it is native. The closing
# question's close button, which the toolkit's title bar shows whatever the
# window asks, withdraws the question. Skips (77) where
# weston is not installed or cannot start.
# Usage: weston.sh COMPOSITOR_GAME
set -euo pipefail
exe="$1"
skip() {
    echo "SKIP: $*"
    exit 77
}
for tool in weston weston-debug; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (Debian: weston)"
done
runtime="$(mktemp -d)"
chmod 700 "$runtime"
weston_pid=
recorder=
cleanup() {
    [ -z "$recorder" ] || kill "$recorder" 2>/dev/null || true
    [ -z "$weston_pid" ] || kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$runtime"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    for log in game.log weston.log; do
        if [ -s "$runtime/$log" ]; then
            echo "-- $log:"
            tail -n 40 "$runtime/$log"
        fi
    done
    exit 1
}

# The compositor's socket and its XWayland's display are this run's own.
export XDG_RUNTIME_DIR="$runtime"
xwayland=(--xwayland)
command -v Xwayland >/dev/null || xwayland=()
weston --backend=headless-backend.so --socket=quillmoret --width=1024 --height=768 \
    --idle-time=0 --no-config --debug "${xwayland[@]}" >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/quillmoret" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
[ -S "$runtime/quillmoret" ] || skip "weston could not start: $(tail -n 3 "$runtime/weston.log" | tr '\n' ' ')"
export WAYLAND_DISPLAY=quillmoret
x11_display=$(grep -o 'xserver listening on display :[0-9]*' "$runtime/weston.log" | grep -o ':[0-9]*$' || true)

# Every request the game sends, as weston's protocol debug stream records it.
weston-debug proto >"$runtime/proto.log" 2>&1 &
recorder=$!
sleep 0.2

run_game() {
    local output="$1"
    shift
    # No input method of the compositor's: the focus the run hands the
    # toolkit comes without a keyboard.
    env -u QT_QPA_PLATFORM QT_IM_MODULE=compose "$@" "$exe" ${start_only:+--start-only} \
        >"$runtime/$output" 2>"$runtime/game.log" || fail "the game ended with $?: $(cat "$runtime/$output")"
}
line() { grep -x "$1" "$runtime/$2" >/dev/null; }

# Natively, the whole round.
start_only= run_game native.txt DISPLAY= QT_QPA_PLATFORM=wayland
cat "$runtime/native.txt"
line 'platform wayland' native.txt || fail "the game did not run natively"
for window in "name dialog" "main window" "pause window"; do
    before=$(grep "^$window [0-9]" "$runtime/native.txt" | awk '{print $3}')
    after=$(grep "^$window after maximise " "$runtime/native.txt" | awk '{print $NF}')
    [ -n "$before" ] && [ "$before" = "$after" ] ||
        fail "the $window is $after after a request to maximise, $before before"
done
line 'restored main shown pause shown' native.txt ||
    fail "the game did not come back whole after \"Свернуть игру\""
line 'resumed, clock running' native.txt || fail "\"Продолжить\" did not go on with the game"
line 'question withdrawn, main window shown' native.txt ||
    fail "the closing question's close button did not withdraw it"
kill "$recorder" 2>/dev/null || true
wait "$recorder" 2>/dev/null || true
recorder=

requests="$runtime/requests.txt"
sed -n 's/.*\[proto\] client [^ ]* rq //p' "$runtime/proto.log" >"$requests"
grep -q 'wl_display@1.error' "$runtime/proto.log" && fail "weston raised a protocol error: $(grep 'wl_display@1.error' "$runtime/proto.log")"
maximise=$(grep -c '\.set_maximized()' "$requests" || true)
unmaximise=$(grep -c '\.unset_maximized()' "$requests" || true)
[ "$maximise" -eq 3 ] && [ "$unmaximise" -eq 3 ] ||
    fail "$maximise requests to maximise, $unmaximise taken back; 3 of each expected"
echo "each request to maximise was taken back"

# Each toplevel's last title, in the order they were made (an object's number
# is used again once it is gone).
titles=$(awk '
    /get_toplevel\(new id xdg_toplevel@/ {
        id = $0; sub(/.*xdg_toplevel@/, "", id); sub(/\).*/, "", id); made[id] = ++count; next }
    /^xdg_toplevel@[0-9]+\.set_title\(/ {
        id = $0; sub(/^xdg_toplevel@/, "", id); sub(/\..*/, "", id)
        text = $0; sub(/^[^(]*\(/, "", text); sub(/\)$/, "", text); title[made[id]] = text }
    END { for (i = 1; i <= count; ++i) print title[i] }' "$requests")
echo "the titles the compositor was given, window by window:"
echo "$titles"
expected='"Имя игрока"
"Tarnovel Quillmoret 1.5 - Tester"
""
"Tarnovel Quillmoret 1.5 - Tester"
""
"Вопрос"'
[ "$titles" = "$expected" ] || fail "the windows' titles are not the design's"
# The main window is minimised; the pause window, which has an owner and which
# some compositors minimise never, leaves the screen with its surface: its
# toplevel goes before any window is made anew.
minimised=$(grep -c '\.set_minimized()' "$requests" || true)
[ "$minimised" -eq 1 ] || fail "\"Свернуть игру\" minimised $minimised windows, not the main window alone"
awk '/\.set_minimized\(\)/ { after = 1; next }
     after && /^xdg_toplevel@[0-9]+\.destroy\(\)/ { gone = 1; exit }
     after && /get_toplevel\(/ { exit }
     END { exit !gone }' "$requests" ||
    fail "\"Свернуть игру\" left the pause window on the screen"
parents=$(grep -c '\.set_parent(xdg_toplevel@' "$requests" || true)
[ "$parents" -eq 3 ] || fail "$parents of the pause windows and the question were the main window's children, of 3"
echo "\"Свернуть игру\" took both windows, and both came back; the pause window is the main window's"

# The player who has not chosen: through XWayland where it is there.
if [ -n "$x11_display" ]; then
    start_only=1 run_game default.txt DISPLAY="$x11_display"
    cat "$runtime/default.txt"
    line 'platform xcb' default.txt || fail "with XWayland there, the game did not go through it"
    line 'main window 434x484 Tarnovel Quillmoret 1.5 - Tester' default.txt ||
        fail "the main window through XWayland is not the design's"
else
    echo "weston has no XWayland here (Debian: xwayland): the default through it is not checked"
fi
# Without an X11 display, natively.
start_only=1 run_game alone.txt DISPLAY=
line 'platform wayland' alone.txt || fail "without an X11 display the game did not run natively"
echo "natively without an X11 display"
echo "the game runs on weston natively and through XWayland"
