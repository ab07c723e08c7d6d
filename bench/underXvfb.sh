#!/usr/bin/env bash
# Runs quillmoret_bench on a display of its own, Xvfb with openbox on it: the
# windows go through a real X server, and the minimised figure has a window
# manager to minimise them to. A second Xvfb beside it has no window manager,
# for the figures against floor-design: the X server's stopwatch sees a
# window's own drawing only where no window manager has framed the window.
# Exits as the benchmark does.
# Usage: bench/underXvfb.sh [--two-cores] QUILLMORET_BENCH [ROUNDS [SECONDS]]
#   --two-cores: everything, the X servers and the window manager included, on
#   the processors 0 and 1 alone (taskset -c 0,1), as on a machine of two cores.
set -euo pipefail
if [ "${1:-}" = --two-cores ]; then
    shift
    command -v taskset >/dev/null || { echo "missing tool: taskset"; exit 1; }
    exec taskset -c 0,1 bash "$0" "$@"
fi
for tool in xvfb-run Xvfb openbox xprop; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
if [ -z "${QUILLMORET_UNDER_XVFB:-}" ]; then
    exec env QUILLMORET_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
bench="$1"
shift
work="$(mktemp -d)"
source "$(dirname "$0")/../tests/screenshot/gameWindows.sh"

# The display without a window manager: Xvfb picks a free number and writes it
# to the descriptor it is given once it takes connections.
start_plain_display() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/plain-display" \
        >"$work/plain-xvfb.log" 2>&1 &
    plain_xvfb=$!
    for _ in $(seq 100); do
        if [ -s "$work/plain-display" ]; then
            QUILLMORET_BENCH_PLAIN_DISPLAY=":$(head -n 1 "$work/plain-display")"
            export QUILLMORET_BENCH_PLAIN_DISPLAY
            return 0
        fi
        sleep 0.1
    done
    fail "the display without a window manager did not start"
}

trap 'stop_openbox; stop_background "${plain_xvfb:-}"; rm -rf "$work"' EXIT
start_openbox
start_plain_display
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bench" "$@" || status=$?
exit "$status"
