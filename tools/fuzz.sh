#!/usr/bin/env bash
# Fuzzes the save reader for as long as one asks, in its own build tree:
#   tools/fuzz.sh [SECONDS] [WORKERS] [INPUTS]
# e.g. tools/fuzz.sh 3600 8 runs eight fuzzing processes for an hour, and
# tools/fuzz.sh 86400 12 10000000 has twelve of them read ten million inputs
# between them, stopping early only after a day. New inputs collect in
# build/fuzz/corpus and each process logs to build/fuzz/fuzz-N.log; a crash
# or a broken invariant leaves its input as build/fuzz/crash-* and stops.
# Replay one with
#   build/fuzz/fuzz_saveFile build/fuzz/crash-...
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
workers="${2:-1}"
inputs="${3:-}"
runs=()
if [[ -n "$inputs" ]]; then
    runs=(-runs=$(((inputs + workers - 1) / workers)))
fi
build=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
mkdir -p "$build/corpus"
eval "$(cmake -P tools/presetEnvironment.cmake fuzz)"
cd "$build"
exec ./fuzz_saveFile -max_total_time="$seconds" "${runs[@]}" -workers="$workers" -jobs="$workers" \
    -detect_leaks=0 -dict=../../tests/hardening/fuzz/saveFile.dict \
    corpus ../../tests/hardening/saves
