#!/usr/bin/env bash
# The screenshot check's steps, run inside the virtual display.
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$(dirname "$out")"
source "$(dirname "$0")/startGame.sh"

dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
import -window "$dialog" "${out%.png}-name.png"
name_player "$dialog"

main=$(window_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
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
import -window "$main" -crop "409x17+8+$((24 + menu))" "$work/time1.png"
sleep 1
import -window "$main" -crop "409x17+8+$((24 + menu))" "$work/time2.png"
changed=$(compare -metric AE "$work/time1.png" "$work/time2.png" null: 2>&1 || true)
[ "${changed%%.*}" -gt 0 ] 2>/dev/null || fail "the time line did not change ($changed)"
echo "main window $size, clock running"
