#!/usr/bin/env bash
# The real game under Xvfb in the C locale: WM_NAME, which older X11 clients
# read, is COMPOUND_TEXT for a Cyrillic title and STRING for a Latin one,
# in the bytes those types mean, and _NET_WM_NAME stays UTF-8.
# Usage: legacyTitle.sh QUILLMORET_EXECUTABLE
set -euo pipefail
source "$(dirname "$0")/gameWindows.sh"
on_own_display "$0" "$@" -- xdotool xprop
exe="$1"
work="$(mktemp -d)"
game=
trap 'stop_game; rm -rf "$work"' EXIT
start_game "$exe" LANG=C LC_ALL=C HOME="$work" XDG_DATA_HOME="$work/data"

# expect_names WINDOW WM_NAME_TYPE WM_NAME_BYTES NET_WM_NAME_BYTES: the
# properties' bytes in hex, as xprop prints them.
expect_names() {
    local window="$1" type="$2" legacy="$3" utf8="$4" actual
    actual=$(xprop -id "$window" -f WM_NAME 8x WM_NAME)
    [ "$actual" = "WM_NAME($type) = $legacy" ] || fail "WM_NAME is \"$actual\", not $type $legacy"
    actual=$(xprop -id "$window" -f _NET_WM_NAME 8x _NET_WM_NAME)
    [ "$actual" = "_NET_WM_NAME(UTF8_STRING) = $utf8" ] || fail "_NET_WM_NAME is \"$actual\""
}
# The bytes of a text as xprop lists them: "0xd0, 0x98, ...".
hex() { printf '%s' "$1" | od -An -v -tx1 | xargs printf '0x%s\n' | paste -sd, - | sed 's/,/, /g'; }

dialog=$(search_window --onlyvisible --classname '^quillmoret$') || fail "the name dialog did not appear"
# "Имя игрока": ESC - L brings in ISO 8859-5, in which the letters follow.
expect_names "$dialog" COMPOUND_TEXT \
    "0x1b, 0x2d, 0x4c, 0xb8, 0xdc, 0xef, 0x20, 0xd8, 0xd3, 0xe0, 0xde, 0xda, 0xd0" \
    "$(hex 'Имя игрока')"
echo "the name dialog: WM_NAME in compound text, _NET_WM_NAME in UTF-8"
name_player "$dialog"
main=$(search_window --onlyvisible --name '^Tarnovel Quillmoret 1\.5 - Tester$') ||
    fail "the main window did not appear"
title='Tarnovel Quillmoret 1.5 - Tester'
expect_names "$main" STRING "$(hex "$title")" "$(hex "$title")"
echo "the main window: WM_NAME in Latin-1"

# A new game's name dialog is a window of its own, built anew: its title is
# written as the first one's was.
timeout 10 xdotool windowfocus --sync "$main" || fail "the main window did not take the focus"
xdotool key ctrl+n
again=
for _ in $(seq 100); do
    again=$(xdotool search --onlyvisible --classname '^quillmoret$' 2>/dev/null | grep -vx "$main" | head -n 1) || true
    [ -n "$again" ] && break
    sleep 0.1
done
[ -n "$again" ] || fail "the next game's name dialog did not appear"
expect_names "$again" COMPOUND_TEXT \
    "0x1b, 0x2d, 0x4c, 0xb8, 0xdc, 0xef, 0x20, 0xd8, 0xd3, 0xe0, 0xde, 0xda, 0xd0" \
    "$(hex 'Имя игрока')"
echo "the next game's name dialog: WM_NAME in compound text again"
