#!/usr/bin/env bash
# Runs quillmoret_bench on a display of its own, Xvfb with openbox on it: the
# windows go through a real X server, and the minimised figure has a window
# manager to minimise them to. Exits as the benchmark does.
# Usage: bench/underXvfb.sh QUILLMORET_BENCH [ROUNDS [SECONDS]]
set -euo pipefail
for tool in xvfb-run openbox xprop; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool"; exit 1; }
done
if [ -z "${QUILLMORET_UNDER_XVFB:-}" ]; then
    exec env QUILLMORET_UNDER_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi
bench="$1"
shift
work="$(mktemp -d)"
source "$(dirname "$0")/../tests/screenshot/gameWindows.sh"
trap 'stop_openbox; rm -rf "$work"' EXIT
start_openbox
status=0
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bench" "$@" || status=$?
exit "$status"
