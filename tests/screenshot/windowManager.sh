#!/usr/bin/env bash
# The real game under a real window manager (openbox) in Xvfb, driven from
# outside as a player and a task bar would drive it. Fails when a window that
# has no title shows anything in its title bar, when a new game after
# "Свернуть игру" and a restore from the task bar opens minimised, when the
# name or the load dialog opens elsewhere the second time, when Enter does
# not press the focused button of the main window, when a double-click on a
# priced item buys it twice, or when Esc or the window manager's close
# answers the closing question.
# Usage: windowManager.sh QUILLMORET_EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/gameWindows.sh"
on_own_display "$0" "$@" -- openbox xdotool xwininfo xprop
exe="$1"
work="$(mktemp -d)"

game=
trap 'stop_game; stop_openbox; rm -rf "$work"' EXIT
start_openbox

# Saves and settings stay in the private folder.
start_game "$exe" HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"

# A window manager maps a window some time after the toolkit creates it: a
# window counts once it is viewable.
shown_named() {
    search_window --onlyvisible --name "$1"
}
is_viewable() {
    xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'
}
# until_true SECONDS COMMAND...: polls the command ten times a second.
until_true() {
    local tries=$(($1 * 10))
    shift
    for _ in $(seq "$tries"); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# The top-left corner of a window's client area on the screen.
place_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x "," y}'
}
# Any other visible window of the game than those given.
other_window() {
    xdotool search --onlyvisible --classname '^quillmoret$' 2>/dev/null |
        grep -vxF -f <(printf '%s\n' "$@") | head -n 1 || true
}
# The title bar's text, as the window manager reads it: both properties are
# there and empty (xprop shows an empty text as nothing after the "=").
expect_empty_title() {
    local window="$1" what="$2" property value
    for property in _NET_WM_NAME WM_NAME; do
        value=$(xprop -id "$window" "$property")
        [[ "$value" =~ ^$property\([A-Z0-9_]+\)\ =\ ?$ ]] ||
            fail "$what: the title bar reads $value"
    done
    echo "$what: empty title bar"
}
not_hidden() {
    is_viewable "$1" && ! xprop -id "$1" _NET_WM_STATE | grep -q '_NET_WM_STATE_HIDDEN'
}
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Opens the menu "Файл" of the main window with a click on its title, and
# waits until it is there.
open_file_menu() {
    local menu=""
    find_menu() {
        menu=$(other_window "$main")
        [ -n "$menu" ]
    }
    for _ in 1 2 3; do
        click_at "$main" 15 10
        until_true 2 find_menu && return 0
    done
    return 1
}

dialog=$(shown_named '^Имя игрока$') || fail "the name dialog did not appear"
first_place=$(place_of "$dialog")
name_player "$dialog"
main=$(shown_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
until_true 5 not_hidden "$main" || fail "the main window is not shown"

# The pause window has no title.
timeout 10 xdotool windowactivate --sync "$main" || fail "the main window did not take the focus"
xdotool key p
pause=""
find_pause() {
    pause=$(other_window "$main")
    [ -n "$pause" ]
}
until_true 5 find_pause || fail "the pause window did not appear"
expect_empty_title "$pause" "the pause window"

# "Свернуть игру", the left button, minimises the game; the task bar brings
# it back, and "Продолжить" goes on.
click_at "$pause" 64 76
minimised() { xprop -id "$main" _NET_WM_STATE | grep -q '_NET_WM_STATE_HIDDEN'; }
until_true 5 minimised || fail "\"Свернуть игру\" did not minimise the game"
xdotool windowactivate "$main"
until_true 5 not_hidden "$main" || fail "the task bar did not bring the game back"
until_true 5 is_viewable "$pause" || fail "the pause window did not come back with the game"
timeout 10 xdotool windowactivate --sync "$pause" || fail "the pause window did not take the focus"
xdotool key Return
until_true 5 eval '! is_viewable "$pause"' || fail "\"Продолжить\" did not close the pause window"
echo "minimised from the pause window and restored from the task bar"

# "Файл", "Новая игра", and the new player's name: the game is on the
# screen, neither minimised nor hidden.
timeout 10 xdotool windowactivate --sync "$main" || fail "the main window did not take the focus"
open_file_menu || fail "the menu \"Файл\" did not open"
xdotool key Down Return
dialog=$(shown_named '^Имя игрока$') || fail "the name dialog of the new game did not appear"
second_place=$(place_of "$dialog")
[ "$second_place" = "$first_place" ] ||
    fail "the name dialog opened at $second_place the second time, at $first_place the first"
echo "the name dialog opens at $first_place each time"
name_player "$dialog" Second
until_true 5 is_viewable "$main" || fail "the new game's main window is not shown"
sleep 0.5
not_hidden "$main" || fail "the new game opened minimised: $(xprop -id "$main" _NET_WM_STATE)"
echo "the new game is on the screen"

# Enter presses the focused button: "Больница" takes the focus from a press
# of the mouse that is let go outside it, which does not click, and Enter
# opens the hospital.
size=$(size_of "$main")
menu_height=$((${size#*x} - 465))
timeout 10 xdotool windowactivate --sync "$main" || fail "the main window did not take the focus"
xdotool mousemove --window "$main" 372 $((menu_height + 404)) mousedown 1
xdotool mousemove --window "$main" 372 $((menu_height + 300)) mouseup 1
sleep 0.3
other_window "$main" | grep -q . && fail "letting the mouse go outside the button pressed it"
xdotool key Return
hospital=$(shown_named '^Госпиталь$') || fail "Enter on the focused \"Больница\" did not open the hospital"
echo "Enter pressed the focused button"
xdotool key Escape
until_true 5 eval '! is_viewable "$hospital"' || fail "Esc did not close the hospital"

# A double-click on a priced item buys it once. The new game has $15; in
# "Развлечения", "5 мин. отдых" costs $5 and is refused unless there is more
# than its price: after a double-click one more click buys and the next is
# refused. A double-click that bought twice leaves $5, and the first click
# after it is refused.
# "Развлечения", the third button of the first row (216, 392, 105 x 25 in the client area).
click_at "$main" 268 $((404 + menu_height))
happy=$(shown_named '^Развлечения$') || fail "the entertainment window did not open"
sleep 0.5
refused() {
    xdotool search --onlyvisible --name '^Тонкий кошелёк$' >/dev/null 2>&1
}
# "5 мин. отдых" (24, 120, 185 x 17): two presses quicker than a double-click's interval.
xdotool mousemove --window "$happy" 116 128 click --repeat 2 --delay 80 1
until_true 1 refused && fail "the double-click was refused: there was not \$15 to spend"
sleep 0.6
xdotool click 1
until_true 1 refused && fail "the click after the double-click was refused: the double-click bought twice"
sleep 0.6
xdotool click 1
until_true 2 refused || fail "the third purchase was not refused: the clicks did not buy"
echo "a double-click bought once, the next click once, and the one after was refused"

# The refusal's box and the entertainment window are closed.
timeout 10 xdotool windowactivate --sync "$(xdotool search --onlyvisible --name '^Тонкий кошелёк$' | head -n 1)" ||
    fail "the refusal did not take the focus"
xdotool key Return
until_true 5 eval '! refused' || fail "the refusal did not close"
timeout 10 xdotool windowactivate --sync "$happy" || fail "the entertainment window did not take the focus"
xdotool key Escape
until_true 5 eval '! is_viewable "$happy"' || fail "Esc did not close the entertainment window"

# The load dialog opens at the same place each time; Esc cancels it.
load_place=""
for opening in first second; do
    timeout 10 xdotool windowactivate --sync "$main" || fail "the main window did not take the focus"
    open_file_menu || fail "the menu \"Файл\" did not open"
    xdotool key Down Down Down Return
    load=$(shown_named '^Загрузка игры$') || fail "the load dialog did not open the $opening time"
    place=$(place_of "$load")
    [ -z "$load_place" ] || [ "$place" = "$load_place" ] ||
        fail "the load dialog opened at $place the second time, at $load_place the first"
    load_place=$place
    xdotool key Escape
    until_true 5 eval '! is_viewable "$load"' || fail "Esc did not close the load dialog"
done
echo "the load dialog opens at $load_place each time"

# "Выход" asks "Сохранить игру сейчас???"; neither Esc nor the window
# manager's close (Alt+F4) answers it, and "Нет" ends the game.
timeout 10 xdotool windowactivate --sync "$main" || fail "the main window did not take the focus"
open_file_menu || fail "the menu \"Файл\" did not open"
xdotool key Up Return
question=$(shown_named '^Вопрос$') || fail "the closing question did not appear"
timeout 10 xdotool windowactivate --sync "$question" || fail "the question did not take the focus"
xdotool key Escape
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "Esc in the closing question ended the game"
is_viewable "$question" || fail "Esc closed the closing question"
xdotool key alt+F4
sleep 0.5
kill -0 "$game" 2>/dev/null || fail "closing the closing question ended the game"
is_viewable "$question" || fail "the window manager closed the closing question"
echo "the closing question waits for its answer"
# "Нет", the button with the focus after "Да", ends the game.
xdotool key Tab Return
game_ended() { ! kill -0 "$game" 2>/dev/null; }
until_true 5 game_ended || fail "\"Нет\" did not end the game"
echo "\"Нет\" ends the game"
# The life played ends with the program, and the lives before keep it.
lives="$work/data/Quillmoret/lives.txt"
tail -n 1 "$lives" 2>/dev/null | grep -q $'\tquit\t' ||
    fail "quitting left no row of its life in $lives"
echo "quitting keeps the life: $(tail -n 1 "$lives")"

# At three times the size the main window is larger than the screen: its
# top-left corner, with the menu bar, stays on the screen.
start_game "$exe" HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
    QT_SCALE_FACTOR=3
dialog=$(shown_named '^Имя игрока$') || fail "the name dialog did not appear at three times the size"
name_player "$dialog" Large
main=$(shown_named '^Tarnovel Quillmoret 1\.5 - Large$') ||
    fail "the main window did not appear at three times the size"
sleep 0.5
# The title bar stays on the screen, and the client area with the menu bar
# from its left edge on. (The frame's border of a native pixel is a third of
# the game's pixel at this scale and may fall just outside.)
client=$(place_of "$main")
read -r _ _ top _ < <(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
(( ${client%,*} >= 0 && ${client#*,} - top >= 0 )) ||
    fail "the main window at three times the size is off the screen: its client area is at $client, its title bar $top pixels higher"
echo "at three times the size the main window's client area is at $client, its title bar on the screen"
