#!/bin/bash
# Fails when a test of the rules loads a library of the toolkit that draws:
# the rules run without a window, and their tests prove it.
set -u
if [ $# -eq 0 ]; then
    echo "no tests of the rules were named" >&2
    exit 1
fi
status=0
for program in "$@"; do
    drawing=$(readelf -d "$program" | grep -Eo 'libQt6(Gui|Widgets|OpenGL)[^]]*' | sort -u)
    if [ -n "$drawing" ]; then
        echo "$(basename "$program") loads: $drawing" >&2
        status=1
    fi
done
exit $status
