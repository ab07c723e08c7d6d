#!/usr/bin/env bash
# The 200 % check's steps, run inside the virtual display.
set -euo pipefail
exe="$1"
out="$2"
pictures="$3"
mkdir -p "$out"
work="$(mktemp -d)"
source "$(dirname "$0")/gameWindows.sh"
trap 'stop_game; rm -rf "$work"' EXIT

# shoot SCALE: the name dialog's size, then the main window's PNG, size and place.
shoot() {
    local scale="$1"
    start_game "$exe" QT_SCALE_FACTOR="$scale"
    local dialog main
    dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
    dialog_size[$scale]=$(size_of "$dialog")
    name_player "$dialog"
    main=$(window_named '^Tarnovel Quillmoret 1\.5 - Tester$') || fail "the main window did not appear"
    sleep 1
    import -window "$main" "$out/main-$((scale * 100)).png"
    main_size[$scale]=$(size_of "$main")
    shot_fits "$main" "$out/main-$((scale * 100)).png" "the main window at scale $scale"
    stop_game
}

twice() {
    echo "$((2 * ${1%x*}))x$((2 * ${1#*x}))"
}

declare -A dialog_size main_size
shoot 1
shoot 2
for window in dialog main; do
    declare -n sizes="${window}_size"
    [ "${sizes[2]}" = "$(twice "${sizes[1]}")" ] ||
        fail "the $window window at 200 % is ${sizes[2]}, not twice ${sizes[1]}"
    echo "$window window: ${sizes[1]} at 100 %, ${sizes[2]} at 200 %"
done

# Halved and blurred, the 200 % window must look like the 100 % one in every
# small tile: the blur evens out the finer glyphs and the other rasterisation,
# a control that is cut off, missing or moved is left over. The date-and-time
# line moves on between the two runs and is blanked in both.
size=${main_size[1]}
menu=$((${size#*x} - 465))
blank="rectangle 8,$((24 + menu)) 417,$((41 + menu))"
convert "$out/main-100.png" -fill black -draw "$blank" -blur 0x3 "$work/at100.png"
convert "$out/main-200.png" -filter box -resize "$size!" -fill black -draw "$blank" -blur 0x3 \
    "$work/at200.png"
# Each pixel of the scaled-down difference is the mean of a 5 x 5 tile.
worst=$(convert "$work/at100.png" "$work/at200.png" -compose difference -composite \
    -colorspace gray -scale 20% -format '%[fx:round(maxima * 100)]' info:)
echo "largest difference of a tile between 100 % and halved 200 %: $worst %"
((worst <= 15)) || fail "the main window at 200 % differs from 100 % by $worst % in a tile"

# The street picture at each scale is the picture drawn for it, pixel for
# pixel: at 200 % the one drawn at twice the size, not the small one scaled up.
# The patch of sky and houses between the computer's rows and the player's
# panel has no text over it.
for scale in 1 2; do
    picture="$pictures/MAIN.jpg"
    ((scale == 1)) || picture="$pictures/MAIN@${scale}x.jpg"
    patch="$((130 * scale))x$((150 * scale))+$((200 * scale))+$((80 * scale))"
    convert "$out/main-$((scale * 100)).png" -crop "${main_size[$scale]%x*}x$((465 * scale))+0+$((menu * scale))" \
        +repage -crop "$patch" +repage "$work/shown.png"
    convert "$picture" -crop "$patch" +repage "$work/drawn.png"
    # compare exits with 1 when the pictures differ at all.
    distance=$({ compare -metric RMSE "$work/shown.png" "$work/drawn.png" null: 2>&1 || true; } |
        sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="$distance" 'BEGIN {exit !(d < 0.005)}' ||
        fail "the street at $((scale * 100)) % is not $(basename "$picture") (distance $distance)"
    echo "the street at $((scale * 100)) % is $(basename "$picture")"
done
