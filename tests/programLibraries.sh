#!/bin/bash
# The libraries the game's program names, in their order: the C and C++
# runtimes and the toolkit first, since the dynamic linker looks every symbol
# up in that order and nearly every look-up at start is theirs; the Wayland
# client library not at all, since the game finds its calls in the copy the
# toolkit's Wayland platform loads, and an X11 desktop never loads it.
# Usage: programLibraries.sh PROGRAM
set -u
needed=$(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if [ -z "$needed" ]; then
    echo "no libraries named by $1" >&2
    exit 1
fi
first=$(echo "$needed" | head -n 5 | tr '\n' ' ')
expected="libc.so.6 libstdc++.so.6 libQt6Core.so.6 libQt6Gui.so.6 libQt6Widgets.so.6 "
status=0
if [ "$first" != "$expected" ]; then
    echo "the first libraries named: $first; expected: $expected" >&2
    status=1
fi
if echo "$needed" | grep -q '^libwayland-client'; then
    echo "the program names the Wayland client library" >&2
    status=1
fi
exit $status
