#!/usr/bin/env bash
# The screenshot check's steps, run inside the virtual display.
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/startGame.sh"

# The title the window manager shows: the window's own text and nothing
# appended, such as the program's name.
expect_title() {
    local window="$1" expected="$2" actual
    actual=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
    [ "$actual" = "$expected" ] || fail "title is \"$actual\", not \"$expected\""
    echo "title \"$actual\""
}

# A window of fixed size offers no maximise: its size hints pin the size and
# its Motif hints name neither the maximise function nor its button.
expect_fixed() {
    local window="$1" hints functions decorations
    hints=$(xprop -id "$window" WM_NORMAL_HINTS)
    local minimum maximum
    minimum=$(sed -n 's/.*minimum size: \(.*\)$/\1/p' <<<"$hints")
    maximum=$(sed -n 's/.*maximum size: \(.*\)$/\1/p' <<<"$hints")
    [ -n "$minimum" ] && [ "$minimum" = "$maximum" ] ||
        fail "window $window is not fixed (minimum \"$minimum\", maximum \"$maximum\")"
    read -r functions decorations < <(xprop -id "$window" _MOTIF_WM_HINTS |
        sed -n 's/.* = \(0x[0-9a-f]*\), \(0x[0-9a-f]*\), \(0x[0-9a-f]*\).*/\2 \3/p')
    [ -n "$functions" ] || fail "window $window has no Motif hints"
    (( (functions & 0x10) == 0 && (decorations & 0x40) == 0 )) ||
        fail "window $window offers maximise (Motif functions $functions, decorations $decorations)"
}

dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
expect_title "$dialog" "Имя игрока"
expect_fixed "$dialog"
import -window "$dialog" "${out%.png}-name.png"
name_player "$dialog"

main=$(window_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
expect_title "$main" "Tarnovel Quillmoret 1.5 - Tester"
sleep 1
import -window "$main" "$out"
echo "saved $out"

size=$(size_of "$main")
width=${size%x*}
height=${size#*x}
# The client area is 434 x 465 pixels; the menu bar sits above it.
[ "$width" -eq 434 ] || fail "main window is $size, not 434 pixels wide"
[ "$height" -ge 480 ] && [ "$height" -le 520 ] || fail "main window is $size, not the fixed height"
picture=$(identify -format '%wx%h' "$out")
[ "$picture" = "$size" ] || fail "screenshot is $picture, window is $size"

xdotool windowsize "$main" 600 700
sleep 0.5
[ "$(size_of "$main")" = "$size" ] || fail "window did not snap back to $size after a resize"

# The date-and-time line, 24 pixels below the client area's top, must move on.
menu=$((height - 465))
# True when the line changes within a second.
clock_runs() {
    local crop="409x17+8+$((24 + menu))" changed
    import -window "$main" -crop "$crop" "$work/time1.png"
    sleep 1
    import -window "$main" -crop "$crop" "$work/time2.png"
    changed=$(compare -metric AE "$work/time1.png" "$work/time2.png" null: 2>&1 || true)
    [ "${changed%%.*}" -gt 0 ] 2>/dev/null
}
clock_runs || fail "the time line did not change"
echo "main window $size, clock running"

# "p" pauses. The pause window's heading is engraved: a white copy over a grey
# shadow on the grey face of a classic dialog.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window did not take the focus"
xdotool key p
pause=""
for _ in $(seq 50); do
    pause=$(xdotool search --onlyvisible --classname '^quillmoret$' 2>/dev/null | grep -vx "$main" | head -n 1 || true)
    [ -n "$pause" ] && break
    sleep 0.1
done
[ -n "$pause" ] || fail "the pause window did not appear"
sleep 0.5
import -window "$pause" "${out%.png}-pause.png"
colours=$(convert "${out%.png}-pause.png" -format %c histogram:info:-)
count_of() {
    awk -v want="$1" '$0 ~ want {sum += $1} END {print sum + 0}' <<<"$colours"
}
face=$(count_of '#C0C0C0')
shadow=$(count_of '#808080')
highlight=$(count_of '#FFFFFF')
pixels=$(identify -format '%[fx:w*h]' "${out%.png}-pause.png")
(( face * 2 > pixels )) || fail "the pause window's face is not grey ($face of $pixels pixels)"
(( shadow > 100 && highlight > 100 )) ||
    fail "the pause heading is not engraved ($shadow shadow, $highlight highlight pixels)"
echo "pause window engraved: $face face, $shadow shadow, $highlight highlight pixels"

# The focus starts on "Продолжить": Enter goes on with the game.
xdotool key Return
for _ in $(seq 50); do
    xwininfo -id "$pause" | grep -q 'IsViewable' || break
    sleep 0.1
done
xwininfo -id "$pause" | grep -q 'IsViewable' && fail "Enter did not close the pause window"
xwininfo -id "$main" | grep -q 'IsViewable' || fail "Enter did not leave the main window open"
clock_runs || fail "the clock did not go on after the pause"
echo "Enter in the pause window goes on with the game"
