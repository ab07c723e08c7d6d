#!/usr/bin/env bash
# The install check's steps inside the virtual display: the installed game,
# started through its launcher from an empty folder that is not its own, by
# the runner command given (setpriv to run it as another user), if any.
# Usage: runInstalled.sh PREFIX WORK_DIR [RUNNER...]
set -euo pipefail
prefix="$1"
work="$2"
shift 2
source "$(dirname "$0")/../screenshot/gameWindows.sh"
game_runner=("$@")
trap stop_game EXIT

cd "$work/cwd"
# The data folder that the install check gave the player, where his save must land.
start_game "$prefix/bin/quillmoret" XDG_DATA_HOME="$XDG_DATA_HOME"
dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
name_player "$dialog"
main=$(window_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
echo "the installed game's main window is up"
[ "$(readlink -f "/proc/$game/exe")" = "$(readlink -f "$prefix/lib/quillmoret/quillmoret")" ] ||
    fail "the launcher did not run the program in $prefix/lib/quillmoret"

# "Файл", "Сохранить игру...": the second item, the separator is skipped.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window did not take the focus"
xdotool mousemove --window "$main" 15 8 click 1
sleep 0.5
xdotool key Down Down Return
save=$(window_named '^Сохранение игры$') || fail "the save dialog did not open"
sleep 0.3
# The name box and "Сохранить", where the dialog's layout puts them.
xdotool mousemove --window "$save" 100 161 click 1
xdotool type --delay 40 "Tester"
xdotool mousemove --window "$save" 160 188 click 1
for _ in $(seq 50); do
    xwininfo -id "$save" 2>/dev/null | grep -q IsViewable || break
    sleep 0.1
done
xwininfo -id "$save" 2>/dev/null | grep -q IsViewable && fail "the save dialog did not close"
echo "the game was saved"

# "Справка" is the last menu: open the first menu with the mouse, step left
# onto the last one and take its first item, the player's guide.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window did not take the focus"
xdotool mousemove --window "$main" 15 8 click 1
sleep 0.5
xdotool key Left
sleep 0.5
xdotool key Return
window_named '^Readme\.txt$' >/dev/null || fail "the guide did not open from the program's folder"
echo "the guide opened from the program's folder"
