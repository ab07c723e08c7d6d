#!/usr/bin/env bash
# The online screenshot check's steps, run inside the virtual display.
set -euo pipefail
exe="$1"
out="$2"
mkdir -p "$out"
source "$(dirname "$0")/startGame.sh"

dialog=$(window_named '^Имя игрока$') || fail "the name dialog did not appear"
name_player "$dialog"

net=$(window_named '^Выход в свет') || fail "the online window did not appear"
title=$(xprop -id "$net" WM_NAME | sed 's/^[^"]*"//; s/"$//')
[ "$title" = "Выход в свет" ] || fail "the online window is titled '$title'"
size=$(size_of "$net")
[ "$size" = "313x289" ] || fail "the online window is $size, not 313x289"

# Clicks at a point of the window given in twips, as the layout is written.
click() {
    xdotool mousemove --window "$net" $(($1 / 15)) $(($2 / 15)) click 1
}
# Saves the window as the stage's picture. With an earlier stage named, the
# window must come to look different from it: on a busy machine the repaint
# after a click can take a while, so it is given up to ten seconds.
shot() {
    local tries=20
    while :; do
        sleep 0.5
        import -window "$net" "$out/$1.png"
        [ -n "${2:-}" ] || break
        changed=$(compare -metric AE "$out/$2.png" "$out/$1.png" null: 2>&1 || true)
        [ "${changed%%.*}" -gt 0 ] 2>/dev/null && break
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || fail "$1 looks the same as $2"
    done
    echo "saved $out/$1.png"
}

shot design
click 3000 800 # "Звонить ($1/час)": eight seconds of dialing
sleep 13
shot connected design
click 2000 1740 # the software site's button
shot software connected
click 2000 1800 # Command6, the download
sleep 1
shot downloading software
sleep 6
click 2000 2600 # "<<< HomePage >>>"
click 2000 1260 # the joke site's button
click 3500 1800 # "Next Random Anecdot"
shot joke downloading
click 3000 800 # hang up the internet
sleep 2
click 3700 3080 # "Звонить" of the BBS
sleep 10
click 800 3500 # "Download Soft"
shot bbs joke
